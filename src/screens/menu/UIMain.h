#pragma once

#include <map>

#include "core/ui/UIPanelBase.h"

namespace engine {
class GridLayout;
class Image;
class Rect;
class Slider;
class Text;
}  // namespace engine

namespace game {

class BackGroundMove;
class EventArgs;
class TickData;
class UIMap;
class UIMenuBase;
class UIStore;
class UITalent;

// The main menu: the profile along the top, and three pages side by side over a tab bar. Back from a match, it turns
// the result into gems.
class UIMain : public UIPanelBase {
public:
    enum Page { StorePage = 0, MapPage = 1, TalentPage = 2 };

    // `levelGem` is the match's reward; `newLevel` the player level just reached, or 0, and `reward` its gems.
    static void Show(int levelGem, int newLevel, int reward, bool fromBattle);
    static void Hide();
    float SetData(int levelGem, int newLevel, int reward, bool fromBattle);
    void OnHide() override;

    void SetCurrentView(int index);
    int CurrentPage() const { return curPage; }
    // Flies gems into the counter, then calls back.
    void FlyGems(Callback<> onArrived) const;

    Handle<Rect> uiRewardAnchor;
    // In page order.
    std::vector<Handle<SceneObject>> tabs;
    std::vector<Handle<Rect>> menus;
    Handle<GridLayout> tabGrid;
    Handle<Rect> menuRoot;
    Handle<UIMap> uiMap;
    Handle<UIStore> uiStore;
    Handle<UITalent> uiTalent;
    Handle<Text> uiNickName;
    Handle<Image> uiAvatar;
    Handle<Rect> uiGemIcon;
    Handle<Text> uiGemCount;
    Handle<SceneObject> uiAddGem;
    Handle<SceneObject> uiSetting;
    Handle<Slider> uiSlider;
    Handle<Text> uiLevel;
    Handle<BackGroundMove> _backGroundMove;

private:
    void StartMusic(bool fromBattle);
    void Listen(bool on);
    void InitFragment();
    void InitPlayerInfo();
    void InitMenu();
    void SelectIndex(int index);
    void ShowMatchResult(int levelGem, int newLevel, int reward);
    void GemChange() { InitPlayerInfo(); }
    void ChangePage(const EventArgs& args);

    std::shared_ptr<TickData> delayPlayBgm;
    std::map<int, Handle<UIMenuBase>> _scriptDic;  // Page index to page.
    Handle<GridLayout> menuGrid;                   // Of menuRoot.
    std::vector<float> posX;
    int curPage = StorePage;
};

}  // namespace game
