#pragma once

namespace game {

// The game's guides. Max only marks the end of the list.
enum class GuideDefine { Guide1 = 0, Max = 1 };

// A guide is "fit" from when its moment has come until it is finished.
enum class GuideStateDefine { Unbegin = 0, Fit = 1, Finished = 2 };

}  // namespace game
