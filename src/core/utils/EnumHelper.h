#pragma once

#include <any>
#include <optional>
#include <string>
#include <vector>

namespace game {

// A second name for a member of an enumeration, such as an asset path.
struct EnumExtentionAttribute {
    std::string ententionName;
    std::string description;
};

template <class Enum>
struct EnumMember {
    Enum value;
    std::string name;
    std::vector<std::any> attributes;
};

// Reads what an enumeration says about its members in a function beside it:
//
//     inline std::vector<EnumMember<Fruit>> MembersOf(Fruit) {
//         return {{Fruit::Pear, "Pear", {EnumExtentionAttribute{"pear.png"}}}};
//     }
namespace EnumHelper {

// A value that is no member goes by its number.
template <class Enum>
EnumMember<Enum> GetMember(Enum value) {
    for (const EnumMember<Enum>& member : MembersOf(value)) {
        if (member.value == value) return member;
    }
    return {value, std::to_string(static_cast<int>(value))};
}

template <class T, class Enum>
std::optional<T> GetEnumAttribute(Enum value) {
    const EnumMember<Enum> member = GetMember(value);
    for (const std::any& attribute : member.attributes) {
        if (const T* found = std::any_cast<T>(&attribute)) return *found;
    }
    return std::nullopt;
}

template <class Enum>
std::optional<EnumExtentionAttribute> GetExtention(Enum value) {
    return GetEnumAttribute<EnumExtentionAttribute>(value);
}

// These two fall back on the member's name.
template <class Enum>
std::string ToExtentionName(Enum value) {
    const auto extention = GetExtention(value);
    return extention ? extention->ententionName : GetMember(value).name;
}

template <class Enum>
std::string ToDescription(Enum value) {
    const auto extention = GetExtention(value);
    return extention ? extention->description : GetMember(value).name;
}

}  // namespace EnumHelper
}  // namespace game
