#pragma once

#include <any>

#include "core/files/JsonMembers.h"
#include "engine/system/JsonField.h"
#include "net/server/RpKey.h"

namespace game {

// Which record each reply key holds. A few keys hold none.
struct RpKeyTypeMap {
    struct Converted {
        std::any record;
        std::string json;  // the record written back, for the log
    };
    struct RecordType {
        std::string_view name;
        // Throws a JsonError, naming the member's path, when the value has another shape.
        Converted (*convert)(const engine::JsonField& value);
    };

    static const std::map<RpKey, RecordType> type_map;

    static std::optional<RpKey> KeyNamed(std::string_view name);
};

}  // namespace game
