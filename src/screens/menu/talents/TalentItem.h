#pragma once

#include "core/Prelude.h"
#include "data/profile/TalentInfo.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

// A row of the talent tree: a normal talent on the left and perhaps a high one on the right, each on its track. What
// lies beyond the last normal talent bought is shaded.
class TalentItem : public Component {
public:
    // The widgets of one side.
    struct Side {
        // Its parent takes the taps.
        Handle<Image> uiDeviceImage;
        Handle<Image> uiBgImage;
        Handle<Image> uiTagImage;
        Handle<SceneObject> uiLineTop, uiLineBottom;
        // Says that the talent can be bought now.
        Handle<SceneObject> uiReminder;
    };

    // Without data it is the cap above the last talent.
    void SetTalentItemData(const std::optional<TalentItemData>& data);
    void UpdateUI();
    Vec2 GetLeftImgPosition() const;
    Vec2 GetRightImgPosition() const;

    Side left, right;
    Handle<SceneObject> uiBgTop, uiBgBottom, uiLineMiddle;
    // Its parent is the level's badge.
    Handle<Text> uiLevelNum;
    Handle<Image> uiLevelNumBg;
    Callback<> OnLeftClick, OnRightClick;

private:
    void ShowAsCap();
    void Fill(const Side& side, const TalentInfo& talent, Callback<> TalentItem::*onClick);
    void TrimTracks();

    std::optional<TalentItemData> _talentItemData;
    std::pair<int, int> _flNormalId;
};

}  // namespace game
