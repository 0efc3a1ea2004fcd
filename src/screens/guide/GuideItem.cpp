/*
 * Shows the arrow before its clip plays and hides it on stopping; m_animation must be set.
 */
#include "screens/guide/GuideItem.h"

#include "engine/animation/ClipPlayer.h"

namespace game {

void GuideItem::PlayAnimation() {
    Object().SetActive(true);
    m_animation->Play();
}

void GuideItem::StopAnimation() {
    Object().SetActive(false);
    m_animation->Stop();
}

}  // namespace game
