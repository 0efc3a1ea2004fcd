#pragma once

#include "core/ui/UIPanelBase.h"
#include "data/profile/TalentInfo.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace game {

enum class BobbleType { Left = 0, Right = 1 };

// Describes one talent and, when it is the next of its side, offers it. The gems are taken and the talent is granted
// only once the server has accepted the report; until it answers no other talent can be bought.
class UITalentBubble : public UIPanelBase {
public:
    // `callBack` runs after the server's answer, whichever it is.
    static void Show(const TalentInfo& talent, Vec2 position, BobbleType bobbleType, Callback<> callBack);
    static void Hide();
    float SetData(const TalentInfo& talent, Vec2 position, BobbleType bobbleType, Callback<> callBack);
    static std::string GetAttributeDesc(const TalentInfo& talent);

    Handle<SceneObject> uiBg;
    Handle<Text> uiTitle, uiDesc, uiPrice;
    Handle<SceneObject> uiBtn;
    Handle<SceneObject> uiParent;
    Handle<Image> uiBobbleBg;
    // By BobbleType.
    std::array<Asset<Sprite>, 2> uiBobbleBgArr;
};

}  // namespace game
