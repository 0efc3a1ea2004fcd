#pragma once

#include <nlohmann/json.hpp>

#include "core/Prelude.h"
#include "engine/system/Settings.h"

// JSON text for any value or list that the JSON library can convert. None is "null".
namespace game::JSONUtils {

template <class T>
std::optional<T> fromJson(const std::string& text) {
    const Json json = Json::parse(text);
    return json.is_null() ? std::nullopt : std::optional(json.get<T>());
}

template <class T>
std::string toJson(const std::optional<T>& value) {
    return value ? Json(*value).dump() : "null";
}

}  // namespace game::JSONUtils

// The same with a line in the log, which shows a list inside the record {"data":…}.
namespace game::QuvJsonUtils {

inline std::string Packed(const std::string& text) {
    return text.starts_with('[') ? "{\"data\":" + text + "}" : text;
}

template <class T>
std::optional<T> FromJson(const std::string& text) {
    if (text != "null") Log::Info("YornIAPLog" + Packed(text));
    return JSONUtils::fromJson<T>(text);
}

template <class T>
std::string ToJson(const std::optional<T>& value) {
    const std::string text = JSONUtils::toJson(value);
    if (value) Log::Info("QuvJsonUtils json:" + Packed(text));
    return text;
}

}  // namespace game::QuvJsonUtils
