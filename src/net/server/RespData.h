#pragma once

#include <nlohmann/json.hpp>

#include "core/files/JsonMembers.h"

namespace game {

// The envelope of every reply of the game server: its code (0 for success), its message, its clock in milliseconds
// and the reply data by reply key.
struct RespData {
    int code = 0;
    std::string message;
    int64_t timeStamp = 0;
    JsonValue data;
    JSON_MEMBERS(code, message, timeStamp, data);

    // Throws a JsonError for a text that is no envelope, naming the member at fault; it never quotes the text.
    static RespData Decode(const std::string& text);
};

}  // namespace game
