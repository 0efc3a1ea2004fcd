#include "towers/support/TrapTower.h"

#include "battle/feedback/SpineController.h"
#include "engine/render/world/ParticleEmitter.h"
#include "engine/render/world/SpriteRenderer.h"

namespace game {

void TrapTower::PlayShootAnim() {
    ShowSprung(true);
    spineController->SetComplete({this, [this](const std::string& animation) {
                                      if (animation == "up") ShowSprung(false);
                                  }});
    spineController->PlayAnim("up", false, 1);
    trapEffect->Play();
}

void TrapTower::ShowSprung(bool sprung) {
    trapRender->SetEnabled(!sprung);
    spineController->Object().SetActive(sprung);
}

}  // namespace game
