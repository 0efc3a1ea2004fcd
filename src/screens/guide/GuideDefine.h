#pragma once

#include "core/utils/EnumHelper.h"

namespace game {

// The game's guides. Max only marks the end of the list.
enum class GuideDefine { Guide1 = 0, Max = 1 };

// Of two guides that are due, the higher one is shown first.
struct GuidePriorityAttribute {
    int priority;
};

inline std::vector<EnumMember<GuideDefine>> MembersOf(GuideDefine) {
    return {{GuideDefine::Guide1, "Guide1", {GuidePriorityAttribute{1}, EnumExtentionAttribute{"新手游戏内引导"}}}};
}

// A guide is "fit" from when its moment has come until it is finished.
enum class GuideStateDefine { Unbegin = 0, Fit = 1, Finished = 2 };

}  // namespace game
