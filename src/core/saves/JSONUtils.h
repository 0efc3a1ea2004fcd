#pragma once

#include <nlohmann/json.hpp>

#include "core/Prelude.h"
#include "core/files/JsonRecord.h"
#include "engine/system/Json.h"
#include "engine/system/Settings.h"

// JSON text for any value or list that the JSON library can write and JsonRecord can read. None is "null". A list
// travels inside the record {"data":…} and comes out of it bare. Text is read within the limits of a save record.
namespace game::JSONUtils {

// The record that carries a list.
template <class T>
struct Pack {
    T data;
};

template <class T>
concept List = requires(const T& list) {
    typename T::value_type;
    list.begin();
}
&&!std::is_convertible_v<T, std::string>;

// Throws a JsonError that names the member at fault, as "[2] is null, not true or false". A list is read as it
// stands: wrapped, a text that is no list could pass for one.
template <class T>
std::optional<T> fromJson(const std::string& text) {
    const Json json = engine::ReadJson(text, engine::JsonLimit::SaveRecord);
    if (json.is_null()) return std::nullopt;
    T value{};
    JsonRecord::Read(json, value);
    return value;
}

template <class T>
std::string toJson(const std::optional<T>& value) {
    if (!value) return "null";
    if constexpr (List<T>) {
        const Pack<T> pack{*value};
        const std::string text = Json{{"data", pack.data}}.dump();
        return text.substr(8, text.size() - 9);
    } else {
        return Json(*value).dump();
    }
}

}  // namespace game::JSONUtils

// The same with a line in the log, which shows a list inside its record.
namespace game::QuvJsonUtils {

template <class T>
using Pack = JSONUtils::Pack<T>;

inline std::string Packed(const std::string& text) {
    return text.starts_with('[') ? "{\"data\":" + text + "}" : text;
}

template <class T>
std::optional<T> FromJson(const std::string& text) {
    if (text != "null") Log::Info("YornIAPLog" + Log::Excerpt(Packed(text)));
    return JSONUtils::fromJson<T>(text);
}

template <class T>
std::string ToJson(const std::optional<T>& value) {
    const std::string text = JSONUtils::toJson(value);
    if (value) Log::Info("QuvJsonUtils json:" + Log::Excerpt(Packed(text)));
    return text;
}

}  // namespace game::QuvJsonUtils
