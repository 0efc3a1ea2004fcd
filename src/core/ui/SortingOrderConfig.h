#pragma once

// Sorting orders for canvases of their own.
namespace game::SortingOrderConfig {

inline constexpr int UI_ORDER_START = 10000;
inline constexpr int UI_HUD_START = 20000;
// From one screen to the next.
inline constexpr int UI_ORDER_INC = 20;

}  // namespace game::SortingOrderConfig
