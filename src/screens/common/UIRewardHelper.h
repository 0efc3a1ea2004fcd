#pragma once

#include "core/Prelude.h"
#include "core/utils/EnumHelper.h"

namespace engine {
class Rect;
}

namespace game {

enum class UIRewardType { Coin, Electricity, Gem };

// A kind's extension name (EnumHelper::ToExtentionName) is the key of its icon's template, and so of its pool.
std::vector<EnumMember<UIRewardType>> MembersOf(UIRewardType);

// Makes a reward visible: pooled icons spring out round `start` and fly to `target`, also while the match is paused.
// `effectFinish` runs when the last has landed, and is where the reward is credited.
namespace UIRewardHelper {

Vec2 GetCanvasSize();

// Unless `multiple`, a running flight of the same icon is finished at once.
void ShowRewardEffects(const std::string& asset_path, Handle<Rect> start, Handle<Rect> target, int effectNum,
                       Callback<> effectFinish = {}, float animScale = 1, bool multiple = false);
// The icons appear where they scatter to, `showHeap` seconds apart, each fading in over `fadeShow` seconds.
void ShowRewardEffects(const std::string& asset_path, Handle<Rect> start, Handle<Rect> target, float fadeShow,
                       float showHeap, int effectNum, Callback<> effectFinish = {}, float animScale = 1);

}  // namespace UIRewardHelper
}  // namespace game
