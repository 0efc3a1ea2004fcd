#pragma once

#include <string>

#include "battle/characters/BodySize.h"
#include "battle/characters/ITriggerable.h"
#include "core/events/EventArgs.h"
#include "data/profile/PlayerInfo.h"
#include "engine/animation/RigAsks.h"

namespace engine {
class Collider;
}

namespace game {

class SpineController;

// What miners and zombies share: blood and level, a skeleton that turns the way they walk and flashes when they are
// hit, the room they are bound to, and the record of whoever plays them.
class BaseCharacter : public ITriggerable {
public:
    // Each kind of character overrides the one that its maker calls. All but the first also start the turning.
    virtual void Init();
    virtual void Init(int mapId);
    virtual void Init(const std::string& name);
    virtual void Init(const std::string& name, int id);
    virtual int GetMaxBlood() const;
    virtual void LevelUp();

    float GetBlood() const { return blood; }
    int GetLevel() const { return level; }
    void ResetBlood();
    void DecreaseBloodValue(int value);
    void AddBloodValue(float value);

    void PlayAnim(const Asked<AnimationAsk>& animation, bool loop, float speed);
    void StopAnim();
    void ChangeSlot(const Asked<AttachmentAsk>& attachment);
    // The action runs whenever that animation completes, or that timeline event fires. Each replaces the last one.
    void SetAnimComplete(const Asked<AnimationAsk>& animation, Callback<> action);
    void SetAnimCustom(const std::string& name, Callback<> action);

    void SetRoom(Handle<SceneObject> roomObject);
    // Null while the character has no room.
    Handle<SceneObject> GetRoom() const;
    Handle<Collider> GetCollider2D() const;
    void SetPlayerInfo(const PlayerInfo& info) { m_playerInfo = info; }
    const PlayerInfo& GetPlayerInfo() const { return m_playerInfo; }

    // Starts and stops turning the skeleton the way the character moves; only with UseRotation.
    void StartRotation();
    void UnRegistRotation();
    // Tints the skeleton red until backWhiteTime after the last hit.
    void BeAttack();
    // Takes the arguments of DigLevelUp, and hands the digger of that room a better pick.
    void LevelUpDigTool(const EventArgs& args);

    float blood = 0;
    int level = 1;
    int attackPower = 0;
    Handle<SpineController> spineController;
    CharacterType characterType = CharacterType::None;
    BodySize bodySize;
    std::string room;
    bool UseRotation = false;
    Handle<SceneObject> spineIcon;  // shows the skeleton, and is mirrored to turn it
    Vec2 lastPos{0, 0};
    std::string RotationName;
    Color nowColor = colors::White;
    float backWhiteTime = 0.2f;
    RoutineHandle colorHandle;
    PlayerInfo m_playerInfo;

protected:
    void OnDestroy() override;
    // After every change of blood through the operations above.
    virtual void OnBloodChanged() {}

    // Skeletons are drawn facing left.
    void FaceRight(bool right);
    bool FacesRight() const;

private:
    void Rotation();
    Routine TimingColor();
    void BeWhite();
};

}  // namespace game
