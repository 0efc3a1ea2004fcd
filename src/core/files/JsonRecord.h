#pragma once

#include <fmt/format.h>

#include <charconv>
#include <limits>
#include <nlohmann/json.hpp>
#include <utility>

#include "core/files/JsonMembers.h"
#include "engine/base/Log.h"
#include "engine/system/JsonField.h"

namespace game {

// Reads and writes records that list their JSON_MEMBERS. A missing member keeps its default and an unknown one is
// ignored; a member of the wrong kind is refused, naming its path. Null suits anything but a plain number or flag, and
// leaves it empty.
class JsonRecord {
public:
    // The value read from the document's top: a refusal names "the document" or a member's path from there.
    template <class T>
    static void Read(const JsonValue& value, T& target) {
        Read(engine::JsonField(value), target);
    }

    template <class T>
    static void Read(const engine::JsonField& field, T& target) {
        if constexpr (std::is_same_v<T, JsonValue>) {
            target = field.Value();
        } else if constexpr (std::is_same_v<T, bool>) {
            target = field.Bool();
        } else if constexpr (std::is_integral_v<T>) {
            static_assert(sizeof(T) <= sizeof(int64_t), "a whole number of more than 64 bits");
            constexpr auto high = std::min<uint64_t>(std::numeric_limits<T>::max(), INT64_MAX);
            target = static_cast<T>(field.Whole(std::numeric_limits<T>::min(), static_cast<int64_t>(high)));
        } else if constexpr (std::is_floating_point_v<T>) {
            if (!field.Value().is_number()) field.Refuse("a number");
            target = static_cast<T>(field.Real(std::numeric_limits<T>::lowest(), std::numeric_limits<T>::max()));
        } else if (!field.IsNull()) {
            ReadPresent(field, target);
        }
    }

    template <class T>
    static JsonValue Write(const T& source) {
        if constexpr (requires { source.Members(); }) {
            JsonValue object = JsonValue::object();
            ForEachMember(source, [&](const std::string& name, const auto& member) { object[name] = Write(member); });
            return object;
        } else if constexpr (requires { *source; }) {
            return source ? Write(*source) : JsonValue();
        } else if constexpr (requires { typename T::mapped_type; }) {
            JsonValue object = JsonValue::object();
            for (const auto& [key, item] : source) object[KeyText(key)] = Write(item);
            return object;
        } else if constexpr (std::is_convertible_v<T, std::string> || std::is_arithmetic_v<T>) {
            return source;
        } else {
            JsonValue array = JsonValue::array();
            for (const auto& item : source) array.push_back(Write(item));
            return array;
        }
    }

    // A map's key from the name of a member of `object`, which is refused when the name means no such key.
    template <class Key>
    static Key KeyFrom(const engine::JsonField& object, const std::string& name) {
        if constexpr (std::is_integral_v<Key>) {
            Key key = 0;
            const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), key);
            if (error != std::errc() || end != name.data() + name.size()) {
                object.RefuseBecause(
                    fmt::format("has a member named {}, not a whole number", engine::Log::Quote(name, LongestName)));
            }
            return key;
        } else {
            return name;
        }
    }

    template <class Record, class Visitor>
    static void ForEachMember(Record& record, Visitor visit) {
        std::string_view names = Record::memberNames;
        const auto nextName = [&names] {
            names.remove_prefix(names.find_first_not_of(", "));
            const std::string name(names.substr(0, names.find(',')));
            names.remove_prefix(name.size());
            return name;
        };
        std::apply([&](auto&... members) { (visit(nextName(), members), ...); }, record.Members());
    }

private:
    // As long as a path shows a name.
    static constexpr std::size_t LongestName = 48;

    static void ReadPresent(const engine::JsonField& field, std::string& text) { text = field.Text(); }

    template <class T>
    static void ReadPresent(const engine::JsonField& field, std::optional<T>& target) {
        Read(field, target.emplace());
    }

    template <class T>
    static void ReadPresent(const engine::JsonField& field, std::shared_ptr<T>& target) {
        target = std::make_shared<T>();
        Read(field, *target);
    }

    template <class T>
    static void ReadPresent(const engine::JsonField& field, std::vector<T>& list) {
        // One element at a time: a long list of small values would otherwise hold a path for each at once.
        for (std::size_t at = 0, size = field.Size(); at < size; ++at) Read(field[at], list.emplace_back());
    }

    template <class Key, class T>
    static void ReadPresent(const engine::JsonField& field, std::map<Key, T>& map) {
        for (const auto& [name, item] : field.Members()) Read(item, map[KeyFrom<Key>(field, name)]);
    }

    template <class Record>
    static void ReadPresent(const engine::JsonField& field, Record& record) {
        if (!field.Value().is_object()) field.Refuse("an object");
        ForEachMember(record, [&](const std::string& name, auto& member) {
            if (const auto found = field.Find(name)) Read(*found, member);
        });
    }

    static std::string KeyText(const std::string& key) { return key; }
    static std::string KeyText(int key) { return std::to_string(key); }
};

}  // namespace game
