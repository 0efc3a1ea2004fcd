/*
 * Dresses a match portrait from a player record and switches its alarm and death looks. SetAvatar
 * can be called again on the same object, as it also clears the death look, the alarm and the
 * materials. The tap listener is added on creation; SetAvatar only changes the callback that a tap
 * ends in.
 */
#include "screens/match/Avatar.h"

#include "battle/match/Brennock.h"
#include "core/assets/AssetPathUtil.h"
#include "core/assets/ImageAssetExtension.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"
#include "screens/common/QuietClick.h"

namespace game {
namespace {

const engine::PictureAsk RobotFrame{"Assets/Asset/ComnRes/Sprites/robot_avatar_bg.png",
                                    "a match frames a robot's avatar with"};
const engine::PictureAsk UserFrame{"Assets/Asset/ComnRes/Sprites/player_avatar_bg.png",
                                   "a match frames the player's avatar with"};
constexpr Color UserNameColor = Color::Hex(0x22E822);
constexpr float PulseScale = 0.9f;
constexpr float PulseSeconds = 0.05f;
// Even, so that a yoyo counted in single legs ends at full size: 0.9, 1, 0.9, 1.
constexpr int Pulses = 4;

const TermAsk You{"Match/you", 0, "the user's avatar shows as its name"};

}  // namespace

void Avatar::SetAvatar(const PlayerInfo& playerInfo, int index, Callback<int> onClick) {
    m_index = index;
    m_onClick = std::move(onClick);
    m_playerInfo = playerInfo;
    ImageAssetExtension::SetSprite(m_avatar, AssetPathUtil::GetRoleAvatar(playerInfo.RoleId));
    // There is no default: a type not listed would leave the frame and the name as they were.
    switch (playerInfo.PlayerType) {
        case PlayerType::GameAI:
            ImageAssetExtension::SetSprite(m_avatarBg, RobotFrame);
            m_nameCanvasGroup->SetShown(false);
            break;
        case PlayerType::GamePlayer:
            ImageAssetExtension::SetSprite(m_avatarBg, UserFrame);
            m_nameCanvasGroup->SetShown(true);
            m_name->SetTerm(You);
            m_name->style.color = UserNameColor;
            break;
    }
    SetDead(false);
    m_avatarBg->material = m_avatar->material = nullptr;
}

void Avatar::ShowSOSSymbol() {
    // A repeated call while the clip runs leaves it alone, so the alarm does not jump back to its
    // start.
    if (m_sosAnimation->IsPlaying()) return;
    m_attackCanvasGroup->SetShown(true);
    m_sosAnimation->Play();
}

void Avatar::HideSOSSymbol() {
    m_attackCanvasGroup->SetShown(false);
    m_sosAnimation->Stop();
}

void Avatar::ShowDeathSymbol() {
    SetDead(true);
}

void Avatar::SetDead(bool dead) {
    m_isDeath = dead;
    // The alarm ends in both directions: a lost room stops calling for help, and a portrait that
    // is filled anew starts quiet.
    HideSOSSymbol();
    m_deathCanvasGroup->SetShown(dead);
    blackImage->SetEnabled(dead);
}

void Avatar::AddClickEvent() {
    OnQuietClick(Object(), {this, &Avatar::Tapped});
}

void Avatar::Tapped() {
    if (!Brennock::Instance()->m_gameStart || m_isDeath) return;
    // A second tap can land in the middle of a pulse. Without going back to scale 1 first, the new
    // pulse would start from, say, 0.95 and return to that.
    Tweens::Kill(Object());
    Object().SetLocalScale(1);
    Tweens::Scale(Object(), PulseScale, PulseSeconds).Loops(Pulses, LoopMode::Yoyo);
    // The boss's overload of SetAvatar does not touch m_index, so its callback gets -1 unless
    // something else has set the field.
    m_onClick(m_index);
}

}  // namespace game
