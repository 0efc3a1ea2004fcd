#pragma once

#include "core/Prelude.h"
#include "engine/animation/ClipPlayer.h"

namespace engine {
class SpriteRenderer;
class WorldText;
}  // namespace engine

namespace game {

// One floating number: a yield with its coin or bolt, or a damage. It hides itself when its clip ends, and is then
// free for the next.
class ProductShowItem : public Component, public ClipListener {
public:
    Handle<SpriteRenderer> m_spriteRender;
    Handle<ClipPlayer> productAnim;
    Handle<WorldText> text;

    void Init(Vec2 position, int number, bool isElectric, bool noIcon = false);
    void ChangeText(int number);
    void PlayOnce() { Play("TowerProduct"); }
    void ShowHarm(int number, Color color, bool raised);
    void PlayHarm() { Play("HarmShow"); }
    void PlayHarmHeigth() { Play("HarmShowHeigth"); }
    void OnAnimationEnd();

    void OnClipEvent(const std::string& name) override;

protected:
    void OnCreate() override;

private:
    void Play(const std::string& clip);
    void SetText(std::string content);
};

}  // namespace game
