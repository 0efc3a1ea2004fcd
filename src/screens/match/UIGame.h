#pragma once

#include <memory>

#include "core/events/EventManager.h"
#include "core/ui/UIPanelBase.h"
#include "data/tables/Tables.h"
#include "engine/tween/TweenSequence.h"

namespace engine {
class Button;
class CanvasGroup;
class ClipPlayer;
class Image;
class Joystick;
class Rect;
class Text;
}  // namespace engine

namespace game {

class Avatar;
class BaseCharacter;
class MiniMap;
class RobotController;
class TickData;

// The screen that stays up for a whole match, and the match's clock: it counts down to the start, then to the boss's
// death. One object serves match after match.
// Life cycle, counters and clocks are in UIGame.cpp; the other headings below each have a file of their own.
class UIGame : public UIPanelBase {
public:
    using Robots = std::vector<Handle<RobotController>>;

    static constexpr const char* Path = "Assets/Asset/GameComn/Prefab/UIGame.prefab";
    static constexpr const char* CountDownName = "CountDown";
    static constexpr const char* LeftTimeName = "LeftTime";

    // `action` starts the match, when the ready countdown ends.
    static void Show(Callback<> action, Robots ais);
    void Hide();
    // Takes the joystick away for the rest of the match.
    void HideMMTouch();

    Handle<Text> coinText, electricText;
    Handle<Rect> coinIcon, electricIcon;
    Handle<Rect> UIRewardAnchor;
    Handle<Rect> noviceGuideCoinAnchor;  // The guide moves it to where its coins start.
    Handle<Text> timeText;
    Handle<CanvasGroup> timeCanvas;
    Handle<CanvasGroup> leftTimePart, smallTimePart, bigTimePart;
    Handle<Text> smallTime, bigTime;
    Handle<ClipPlayer> timeIconAnimation;
    Handle<SceneObject> recoverEffect;
    Handle<Joystick> joystick;
    Handle<CanvasGroup> moveCanvas;
    Handle<MiniMap> miniMap;

    int leftTime = 0;      // Seconds to the start.
    int overLeftTime = 0;  // Seconds to the end.

    // ---- Alarm

    void StopAnimation();
    // Only freezes the overlay; the heart beats on.
    void StopBreathEffect();

    Handle<ClipPlayer> m_animation;
    Handle<Image> m_breathImage;

    // ---- Repair

    static constexpr float MaxCD = 60;
    static constexpr int MaxRepairTime = 5;  // Pulses to a tap.
    static constexpr int repaireCount = 10;  // Percent of the door's health to a pulse.
    static constexpr const char* CDName = "RepaireCD";
    static constexpr const char* RepaireName = "ClickRepaireDoor";

    // Offers the button, if the match has started and the user has a room.
    void ShowRepair();

    Handle<SceneObject> repairBtn;
    Handle<CanvasGroup> repairCanvasGroup, cdCanvasGroup;
    Handle<Image> cdImage;
    bool isRepairing = false;

    // ---- Avatars

    // That of the living character in the room, or null.
    Handle<Avatar> GetAvatar(const std::string& roomName) const;

    std::vector<Handle<Avatar>> m_players;
    Handle<SceneObject> m_avatarContent;
    Handle<Avatar> m_zombie;

    // ---- AirDrop

    void StartAirDrop();
    // Sends one balloon across the screen.
    void ShowAirDropAnim();

    Handle<Button> m_balloonBtn;
    bool canAirDrop = false;
    bool IsFirstAirDrop = true;

private:
    float SetData(Callback<> action, const Robots& robots);
    std::vector<std::pair<GameEventType, EventDelegate>> Listeners();
    void SetUpJoystick();
    void RefreshCoins(const EventArgs& args);
    void RefreshElectric(const EventArgs& args);
    void CheckShowRecover(const EventArgs& args);
    void onShowUIReward(const EventArgs& args);
    void StartReadyCountdown(Callback<> action);
    void CountDown();
    void StartMatchTimer();
    void OverCountdown();
    void OnGameOver();
    // Calls the method once a second of game time, and notes the tick at which it began in `since`.
    void EverySecond(const char* name, int UIGame::*since, void (UIGame::*method)());

    Callback<> onFinished;
    int countDownTimes = 0;
    int overTimes = 0;

    void AttackRoom(const EventArgs& args);
    void StopAttack(const EventArgs& args);
    void DestroyRoom(const EventArgs& args);
    void ValideBossAttackSelf(const std::string& roomName, bool isStop);

    bool m_playHeartBeat = false;

    void SetUpRepair();
    void StartRepair();
    void RepairTime();
    void CoolDown();
    void StopRepair();

    float cd = 0;
    int repairTime = 0;
    int repairTimes = 0;

    void SetAllAvatar(const Robots& robots);
    Routine FillAvatarRow();
    void AddAvatar(SceneObject& object);
    void SetZombieClick();
    void OnClickAvatar(int index);
    void OnLateUpdate() override;
    // Also that of a character that has been destroyed in the room.
    Handle<Avatar> GetLastAvatar(const std::string& roomName) const;

    std::vector<Handle<BaseCharacter>> m_characters;
    std::vector<std::string> lastRooms;  // For each of m_characters.

    void StartGameReward();
    void RandomReward(int index);
    void AwaitNextBalloon();
    Routine WaitForSecond();
    void ResetBalloonBtn();
    void StopAirDrop();

    std::vector<const Airdrop::Row*> airDropDatas;
    TweenSequence airDropAnim;
    std::shared_ptr<TickData> airdropTD;
    RoutineHandle cdCoroutine;
};

}  // namespace game
