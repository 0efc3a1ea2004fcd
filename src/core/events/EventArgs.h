#pragma once

#include <any>
#include <string>
#include <vector>

namespace game {

// The arguments of an event, written as a list: {roomName, harm, 0}. Reading one as another type than it was
// posted with, or past the end, throws.
class EventArgs {
public:
    EventArgs() = default;
    template <class... Values>
    EventArgs(const Values&... posted) {
        values.reserve(sizeof...(Values));
        (Add(posted), ...);
    }

    std::size_t size() const { return values.size(); }
    bool empty() const { return values.empty(); }

    template <class T>
    const T& Get(std::size_t index) const {
        return std::any_cast<const T&>(values.at(index));
    }
    template <class T>
    bool Is(std::size_t index) const {
        return index < values.size() && values[index].type() == typeid(T);
    }
    // Whether the first values have these types, in this order: a listener asks before it reads.
    template <class... T>
    bool Holds() const {
        std::size_t index = 0;
        return (Is<T>(index++) && ...);
    }
    int Int(std::size_t index) const { return Get<int>(index); }
    const std::string& Text(std::size_t index) const { return Get<std::string>(index); }

private:
    template <class T>
    void Add(const T& value) {
        if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            values.emplace_back(std::string(value));
        } else {
            values.emplace_back(value);
        }
    }

    std::vector<std::any> values;
};

}  // namespace game
