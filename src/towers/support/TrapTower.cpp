/*
 * Swaps the trap's still picture for its skeleton while the catch animation runs, then swaps back.
 */
#include "towers/support/TrapTower.h"

#include "battle/feedback/SpineController.h"
#include "engine/render/world/ParticleEmitter.h"
#include "engine/render/world/SpriteRenderer.h"

namespace game {
namespace {

const AnimationAsk Spring{"up", "rigs/towers/trap.json", "a trap plays when it catches the boss"};

}  // namespace

void TrapTower::PlayShootAnim() {
    // The skeleton's object is switched on before it is asked to play.
    ShowSprung(true);
    spineController->SetComplete({this, [this](const std::string& animation) {
                                      // Other animations that complete leave the skeleton showing.
                                      if (animation == Spring.pattern) ShowSprung(false);
                                  }});
    spineController->PlayAnim(Spring, false, 1);
    trapEffect->Play();
}

// Keeps the two opposite, so that exactly one of picture and skeleton is on.
void TrapTower::ShowSprung(bool sprung) {
    trapRender->SetEnabled(!sprung);
    spineController->Object().SetActive(sprung);
}

}  // namespace game
