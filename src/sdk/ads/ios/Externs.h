#pragma once

namespace game::iOS {

// The interface of the native ad library.
struct Externs {
    using QuvAdRevenueListener = void (*)(const char* revenueStr);
};

}  // namespace game::iOS
