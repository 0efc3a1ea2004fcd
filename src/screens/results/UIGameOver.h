#pragma once

#include <map>

#include "core/ui/UIPanelBase.h"
#include "engine/render/PictureAsk.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace game {

enum class GameResult { Failure = 0, Success = 1 };

// The result of a match: passes a won map, shows the rewards, offers a video that triples them, and leads back to
// the main menu. The rewards are claimed once.
class UIGameOver : public UIPanelBase {
public:
    static constexpr const char* Path = "Assets/Asset/GameComn/Prefab/UIGameOver.prefab";

    // Of the match it reads only the map and the time left, so the match may be gone before the screen is there.
    static void Show(bool win);
    static void Hide();
    float SetData(bool win);

    void ShowVideoAd();
    void GotoMainPage();

    Handle<Text> m_title;
    Handle<Image> m_ribbon;
    Handle<Image> m_head;
    Handle<Image> m_detail;
    // Shown after a loss only.
    Handle<CanvasGroup> m_desCanvasGroup;
    Handle<Text> m_result;
    Handle<Text> m_coinAmount;
    Handle<Text> m_expAmount;
    Handle<Text> m_betAmount;
    Handle<SceneObject> m_adGameObject;
    Handle<SceneObject> m_receiveGameObject;

private:
    struct Contents {
        std::string title;
        const engine::PictureAsk* head = nullptr;
        const engine::PictureAsk* town = nullptr;
        Asset<Sprite> ribbon;
    };

    void OnCreate() override;
    void RenderUI(bool isWin);
    void RenderImageSprite(const engine::PictureAsk& picture, Handle<Image> image);
    void SetSurvivalTime();

    std::map<GameResult, Contents> m_data;
    std::map<std::string, Asset<Sprite>> m_spriteMap;
    int m_rewardGem = 0;
    int m_rewardExp = 0;
    bool claimed = true;
};

}  // namespace game
