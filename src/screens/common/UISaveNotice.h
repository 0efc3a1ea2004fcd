#pragma once

#include "core/ui/UIPanelBase.h"

namespace engine {
class Text;
}

namespace game {

// A message about the player's progress on disk, in the toast's style but of a few lines and longer on screen, for it
// names a folder. It goes after a while of real time, or on a tap; it lets play go on around it.
class UISaveNotice : public UIPanelBase {
public:
    static constexpr const char* Path = "Assets/Asset/ComnRes/Prefab/UISaveNotice.prefab";

    static void Show(const std::string& text);
    void Hide();

    Handle<Text> uiText;
    Handle<SceneObject> uiBg;

private:
    float SetData(const std::string& text);
    void OnUpdate() override;

    double startTime = 0;
};

}  // namespace game
