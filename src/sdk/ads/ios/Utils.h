#pragma once

#include <cstdint>
#include <string>

namespace game::iOS {

// What passes between the clients and the native ad library.
struct Utils {
    template <class... Arguments>
    static intptr_t DelegateToPtr(void (*dele)(Arguments...)) {
        return reinterpret_cast<intptr_t>(dele);
    }

    // The library passes null for no text.
    static std::string TextOf(const char* text) { return text ? text : ""; }
};

}  // namespace game::iOS
