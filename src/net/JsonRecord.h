/*
 * Converts between JSON and C++ values by recursion over their types. Read takes flags and whole
 * numbers itself and leaves the rest to the ReadPresent overload for the target's type, which
 * calls Read again for the parts; Write makes the same descent by testing what a type offers.
 * Records join in through ForEachMember, which pairs their listed names with their members.
 * Reading works in place, so a throw part way leaves the target with what was read until then.
 */
#pragma once

#include <charconv>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <utility>

#include "net/JsonMembers.h"

namespace game {

// Reads and writes records that list their JSON_MEMBERS. A missing member keeps its default and an unknown one is
// ignored; a member of the wrong type throws. Null suits anything but a plain number or flag, and leaves it empty.
class JsonRecord {
public:
    template <class T>
    static void Read(const JsonValue& value, T& target) {
        // A bool is an integral type too, so it has to be caught before the range check for
        // numbers.
        if constexpr (std::is_same_v<T, JsonValue> || std::is_same_v<T, bool>) {
            value.get_to(target);
        } else if constexpr (std::is_integral_v<T>) {
            // Checked by hand because the library converts without a range check: for a uint8_t,
            // 300, -1 and 1.5 all throw. Unsigned values are compared as such, since the largest
            // do not fit an int64_t.
            const bool fits = value.is_number_unsigned()
                                  ? std::in_range<T>(value.get<uint64_t>())
                                  : value.is_number_integer() && std::in_range<T>(value.get<int64_t>());
            Expect(fits, "a whole number in range", value);
            value.get_to(target);
        } else if (!value.is_null()) {
            ReadPresent(value, target);
        }
    }

    template <class T>
    static JsonValue Write(const T& source) {
        // The order of the tests matters: maps and strings can be walked like lists, so they must
        // be caught before the last branch.
        if constexpr (requires { source.Members(); }) {
            JsonValue object = JsonValue::object();
            ForEachMember(source, [&](const std::string& name, const auto& member) { object[name] = Write(member); });
            return object;
        } else if constexpr (requires { *source; }) {
            // An empty optional or pointer becomes null, which Read skips.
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

    // A map's key from the name of a member.
    template <class Key>
    static Key KeyFrom(const std::string& name) {
        if constexpr (std::is_integral_v<Key>) {
            Key key = 0;
            const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), key);
            // The whole name must be the number: "12" gives 12, while "12a" and an empty name
            // throw. Reading `*end` is allowed because a string's data ends in a null character.
            if (error != std::errc() || *end != '\0') throw std::invalid_argument("a member's name is not a number");
            return key;
        } else {
            return name;
        }
    }

    template <class Record, class Visitor>
    static void ForEachMember(Record& record, Visitor visit) {
        // The names are one text, separated by commas, in the same order as the tuple from
        // Members. From "id, name" the first call takes "id" and leaves ", name"; the second skips
        // the comma and space and takes "name".
        std::string_view names = Record::memberNames;
        const auto nextName = [&names] {
            names.remove_prefix(names.find_first_not_of(", "));
            const std::string name(names.substr(0, names.find(',')));
            names.remove_prefix(name.size());
            return name;
        };
        // The comma fold runs from left to right, which keeps names and members in step.
        std::apply([&](auto&... members) { (visit(nextName(), members), ...); }, record.Members());
    }

private:
    static void Expect(bool holds, const std::string& wanted, const JsonValue& value) {
        if (!holds) throw std::invalid_argument("expected " + wanted + " but found " + value.type_name());
    }

    static void ReadPresent(const JsonValue& value, std::string& text) { value.get_to(text); }

    template <class T>
    static void ReadPresent(const JsonValue& value, std::optional<T>& target) {
        // Starts from a fresh value, so members missing from the JSON get their defaults, not what
        // the target held before.
        Read(value, target.emplace());
    }

    template <class T>
    static void ReadPresent(const JsonValue& value, std::shared_ptr<T>& target) {
        // A new object is made even if there was one; other owners of the old one see no change.
        target = std::make_shared<T>();
        Read(value, *target);
    }

    template <class T>
    static void ReadPresent(const JsonValue& value, std::vector<T>& list) {
        Expect(value.is_array(), "an array", value);
        // Items are added after those already in the list. A null item still adds an element, left
        // at its default, unless the list holds plain numbers, where it throws.
        for (const JsonValue& item : value) Read(item, list.emplace_back());
    }

    template <class Key, class T>
    static void ReadPresent(const JsonValue& value, std::map<Key, T>& map) {
        Expect(value.is_object(), "an object", value);
        // A key that is already in the map has its entry read over, and other entries stay.
        for (const auto& [name, item] : value.items()) Read(item, map[KeyFrom<Key>(name)]);
    }

    template <class Record>
    static void ReadPresent(const JsonValue& value, Record& record) {
        Expect(value.is_object(), "an object", value);
        ForEachMember(record, [&](const std::string& name, auto& member) {
            if (const auto found = value.find(name); found != value.end()) Read(*found, member);
        });
    }

    static std::string KeyText(const std::string& key) { return key; }
    static std::string KeyText(int key) { return std::to_string(key); }
};

}  // namespace game
