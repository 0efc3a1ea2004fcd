#pragma once

#include <array>

#include "core/Prelude.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class BackGroundMove;
class EventArgs;
class UISpineController;

// Covers start-up, on a canvas of its own above all screens. Its bar is only a show: it fills once loading is done,
// and then the splash hides itself.
class UISplash : public Component {
public:
    static constexpr const char* Path = "Assets/Asset/Menu/Prefabs/UISplash.prefab";
    // The rigs of rigs/cast/ that run along the street: the boss, then the three miners.
    static constexpr std::array<const char*, 4> Runners{"boss_101", "miner_3", "miner_2", "miner_1"};

    void Hide();

    Handle<SceneObject> uiBg;
    Handle<Image> uiProgress;
    Handle<Text> uiPercent;
    Handle<UISpineController> bossController;
    Handle<UISpineController> playerController1;
    Handle<UISpineController> playerController2;
    Handle<UISpineController> playerController3;

private:
    void OnStart() override;
    void OnProgressChange(const EventArgs& args);
    void SetData();
    void DOProgress();
    void ShowPercent();

    Handle<BackGroundMove> _backGroundMove;
    bool loaded = false;
};

}  // namespace game
