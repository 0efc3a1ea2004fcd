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
    // The widgets of one side, as the rules below see them.
    struct Side {
        Handle<Image> uiDeviceImage;
        Handle<Image> uiBgImage;
        Handle<Image> uiTagImage;
        Handle<SceneObject> uiLineTop, uiLineBottom;
        Handle<SceneObject> uiReminder;
    };

    // Without data it is the cap above the last talent.
    void SetTalentItemData(const std::optional<TalentItemData>& data);
    void UpdateUI();
    Vec2 GetLeftImgPosition() const;
    Vec2 GetRightImgPosition() const;

    // The talent pictures; their parents take the taps.
    Handle<Image> uiDeviceImageLeft, uiDeviceImageRight;
    Handle<Image> uiBgImageLeft, uiBgImageRight;
    Handle<Image> uiTagImageLeft, uiTagImageRight;
    // The track below and above each talent.
    Handle<SceneObject> uiLineBottomLeft, uiLineTopLeft, uiLineTopRight, uiLineBottomRight;
    // Say that the talent can be bought now.
    Handle<SceneObject> uiReminderLeft, uiReminderRight;
    Handle<SceneObject> uiBgTop, uiBgBottom, uiLineMiddle;
    // Its parent is the level's badge.
    Handle<Text> uiLevelNum;
    Handle<Image> uiLevelNumBg;
    Callback<> OnLeftClick, OnRightClick;

private:
    Side Left() const;
    Side Right() const;
    void ShowAsCap();
    void Fill(const Side& side, const TalentInfo& talent, Callback<> TalentItem::*onClick);
    void TrimTracks();

    std::optional<TalentItemData> _talentItemData;
    std::pair<int, int> _flNormalId;
};

}  // namespace game
