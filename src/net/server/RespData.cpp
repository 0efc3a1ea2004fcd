/*
 * Turns the text of a reply into its envelope, refusing anything but an object and accepting reply
 * data only as an object or null.
 */
#include "net/server/RespData.h"

#include "core/files/JsonRecord.h"
#include "net/Wire.h"

namespace game {

RespData RespData::Decode(const std::string& text) {
    const JsonValue json = Wire::Parse(text);
    const engine::JsonField envelope(json);
    if (!json.is_object()) envelope.Refuse("an object");
    RespData reply;
    JsonRecord::Read(envelope, reply);
    if (!reply.data.is_object() && !reply.data.is_null()) envelope["data"].Refuse("an object");
    return reply;
}

}  // namespace game
