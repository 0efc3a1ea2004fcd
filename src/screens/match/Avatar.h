#pragma once

#include "core/Prelude.h"
#include "data/profile/PlayerInfo.h"

namespace engine {
class CanvasGroup;
class ClipPlayer;
class Image;
class Text;
}  // namespace engine

namespace game {

class BaseCharacter;

// A portrait on the in-match screen. It calls for help while its room is attacked, goes dark when the room is lost,
// and reports taps once the match has started.
class Avatar : public Component {
public:
    static constexpr const char* Path = "Assets/Asset/ComnRes/Prefab/Avatar.prefab";

    void SetAvatar(const PlayerInfo& playerInfo, int index, Callback<int> onClick);
    // For the boss, who has no player record.
    void SetAvatar(Handle<BaseCharacter>, Callback<int> onClick) { m_onClick = std::move(onClick); }
    void ShowSOSSymbol();
    void HideSOSSymbol();
    void ShowDeathSymbol();

    Handle<Image> m_avatarBg;
    Handle<Image> m_avatar;
    Handle<CanvasGroup> m_attackCanvasGroup;
    Handle<ClipPlayer> m_sosAnimation;
    Handle<CanvasGroup> m_deathCanvasGroup;
    Handle<Image> blackImage;
    Handle<Text> m_name;
    Handle<CanvasGroup> m_nameCanvasGroup;
    int m_index = -1;
    bool m_isDeath = false;
    PlayerInfo m_playerInfo;

private:
    void OnCreate() override { AddClickEvent(); }
    void AddClickEvent();
    void Tapped();
    void SetDead(bool dead);

    Callback<int> m_onClick;
};

}  // namespace game
