#include "net/server/RespData.h"

#include "net/JsonRecord.h"
#include "net/Wire.h"

namespace game {

RespData RespData::Decode(const std::string& text) {
    const JsonValue json = Wire::Parse(text);
    RespData reply;
    JsonRecord::Read(json, reply);
    if (json.is_null() || !(reply.data.is_object() || reply.data.is_null()))
        throw std::invalid_argument("it is no envelope");
    return reply;
}

}  // namespace game
