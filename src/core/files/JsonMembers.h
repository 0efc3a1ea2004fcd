#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

// Lists the fields of a reply record for JsonRecord, which reads and writes them under their own names.
#define JSON_MEMBERS(...)             \
    auto Members() {                  \
        return std::tie(__VA_ARGS__); \
    }                                 \
    auto Members() const {            \
        return std::tie(__VA_ARGS__); \
    }                                 \
    static constexpr std::string_view memberNames = #__VA_ARGS__

namespace game {

// Members keep their order: servers check signs over the text.
using JsonValue = nlohmann::ordered_json;

}  // namespace game
