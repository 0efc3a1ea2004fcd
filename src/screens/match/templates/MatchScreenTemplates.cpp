/*
 * Builds the match screen and the avatar as trees of objects in code, and registers both builders
 * under their paths. `BuildMatchScreen` creates the `UIGame` panel and passes it to the helpers,
 * which add one group of widgets at a time and store the handles in the panel's fields. Where one
 * object plays two roles, such as a group and a clip player, two fields point to it.
 */
#include "core/ui/KeepClear.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/assets/Template.h"
#include "engine/ui/kit/UiBuilder.h"
#include "engine/ui/widgets/Joystick.h"
#include "screens/devices/UIGamingTouch.h"
#include "screens/match/Avatar.h"
#include "screens/match/UIGame.h"
#include "screens/match/minimap/MinMapRoom.h"
#include "screens/match/minimap/MiniMap.h"
#include "screens/widgets/BtnAnim.h"

namespace game {
namespace {

const TermAsk GetReady{"Match/get_ready", 0, "the match screen shows before the match begins"};

// Serves both as the template of `Avatar` and as the body of the boss's avatar in `AddAvatars`, so
// a change here shows in both.
void BuildAvatar(UiBuilder root) {
    auto& avatar = root.Size(112).Add<Avatar>();
    avatar.m_avatarBg = root.Showing("ComnRes/Sprites/robot_avatar_bg");
    avatar.m_avatar = root.Picture("Portrait").Size(104);
    avatar.blackImage = root.Plate("Cover", Skin::Round).Fill(3).Tint(colors::Ink.WithAlpha(0.72f)).PassThrough();
    avatar.blackImage->SetEnabled(false);
    avatar.m_deathCanvasGroup = root.Picture("Death", icons::Cross).Size(84).Group(false);

    const auto name = root.Label("Name", Font::Small).Size(112, 44).Bottom(0, -20).Group(false);
    avatar.m_name = name;
    avatar.m_nameCanvasGroup = name;

    const auto sos = root.Child("SOS").Group(false).With<ClipPlayer>("clips/AvatarSOS.json");
    sos.Plate("Flash", Skin::Outline).Tint(colors::Danger);
    sos.Picture("Bubble", "GameComn/Sprites/avatar_sos").Size(92, 60).Top(0, 0);
    avatar.m_attackCanvasGroup = sos;
    avatar.m_sosAnimation = sos;
}

// The picture reaches beyond the symbol's few pixels, to be seen in a small window too.
void BuildSymbol(UiBuilder root) {
    // The anchors span 1.7 times the symbol: at 9 units the picture is 15.3 wide and sticks out
    // 3.15 on either side.
    root.Size(9).Picture("Dot").Fill().Get<Rect>().SetAnchors({-0.35f, -0.35f}, {1.35f, 1.35f});
}

void BuildRoomMarker(UiBuilder root) {
    auto& room = root.Size(40).Add<MinMapRoom>();
    room.m_roomBg = root.Showing("");
    room.skullImage = root.Picture("Skull", icons::Skull).Size(40);
}

MiniMap& AddMiniMap(UiBuilder root) {
    const auto area =
        root.Plate("MiniMap", Skin::Round).Tint(colors::Ink.WithAlpha(0.9f)).Size(264).Pivot(1, 1).TopRight(30, 44);
    auto& map = area.Add<MiniMap>();
    map.miniMap = area;
    // The symbol and the room marker are built inactive, so neither is seen until it is activated.
    map.point = area.Child("Symbol", BuildSymbol).Inactive();
    map.m_room = area.Child("RoomMarker", BuildRoomMarker).Inactive();
    // A negative inset reaches outwards: the frame is 6 units beyond the map's 264 on every side,
    // 276 in all.
    map.m_mask = area.Picture("Frame", "GameComn/Sprites/minimap_frame").Fill(-6);
    return map;
}

void AddCounters(UiBuilder root, UIGame& screen) {
    // Offsets run to a widget's middle unless a pivot is set. The coins therefore reach from 45 to
    // 295, the electricity from 314 to 530 and the small clock from 548 to 764; widening one means
    // moving its neighbours.
    const auto coins = root.Counter("Coins", icons::Coin).Size(250, 72).TopLeft(170, 80);
    screen.coinText = coins.Part("Text");
    screen.coinIcon = coins.Part("Icon");
    const auto electric = root.Counter("Electric", icons::Electric).Size(216, 72).TopLeft(422, 80);
    screen.electricText = electric.Part("Text");
    screen.electricIcon = electric.Part("Icon");
}

// The small and the big clock are both children of `leftTimePart`, so its group acts on the two
// together. The countdown to the start is a separate group that it does not touch.
void AddClocks(UiBuilder root, UIGame& screen) {
    const auto timer = root.Child("Timer").Group(false);
    screen.leftTimePart = timer;
    const auto small = timer.Counter("Small", icons::Clock).Size(216, 72).TopLeft(656, 80).Group();
    screen.smallTimePart = small;
    // The insets keep the digits clear of the icon and leave them 126 of the 216 units.
    screen.smallTime = small.Part("Text").Fill(78, 0, 12, 0);
    screen.timeIconAnimation = small.Part("Icon").With<ClipPlayer>("clips/TimerAlarm.json");
    const auto big = timer.Label("Big", Font::Banner).Size(500, 130).Top(0, 440).Group(false).With<KeepClear>();
    screen.bigTimePart = big;
    screen.bigTime = big;

    const auto ready = root.Child("Ready").Size(900, 220).Top(0, 470).Group(false).With<KeepClear>();
    screen.timeCanvas = ready;
    screen.timeText = ready.Label("Seconds", Font::Banner).Tint(colors::Coin).Size(400, 130).Top(0, 65);
    // The width starts at zero because the text decides it: a text of 400 units gets a plate of
    // 472, with 36 of padding at either end.
    const auto hint =
        ready.Plate("Hint", Skin::Dark).PassThrough().Size(0, 72).Bottom(0, 36).Row(0, {36, 0, 36, 0}).FitWidth();
    hint.Label("Text").FontSize(38).Term(GetReady).FitWidth();
}

void AddAvatars(UiBuilder root, UIGame& screen) {
    // Six avatars of 112 units with gaps of 8 take 712 of the 730; a seventh would not fit.
    screen.m_avatarContent = root.Child("Avatars").Size(730, 112).TopLeft(405, 210).Row(8, {}, {0, 0.5f});
    // Centred 86 from the edge, the 112 wide avatar ends 30 from it, in line with the minimap
    // above.
    const auto boss = root.Child("BossAvatar", BuildAvatar).TopRight(86, 384);
    // `BuildAvatar` has already given this object the robots' background, so the boss's own has to
    // be set after it.
    screen.m_zombie = boss.Showing("ComnRes/Sprites/boss_avatar_bg");
    const auto healing =
        root.Picture("BossHealing", "GameComn/Sprites/boss_healing").Size(64).TopRight(146, 424).Inactive();
    // Activating the object is all it takes to start the pulse.
    healing.Add<ClipPlayer>("clips/Pulse.json").playOnEnable = true;
    screen.recoverEffect = healing;
}

void AddRepairButton(UiBuilder root, UIGame& screen) {
    const auto button = root.RoundButton("Repair", Hue::Orange, icons::Hammer).Size(192).BottomRight(140, 150);
    screen.repairBtn = button.With<BtnAnim>();
    screen.repairCanvasGroup = button.Group(false);
    // Lies on top of the button and so must let taps through to it. The fill starts at 0, which
    // shows no cooldown.
    const auto cooldown = button.Plate("Cooldown", Skin::Disc).Size(170).Centered(0, 6).PassThrough().Group(false);
    screen.cdImage = cooldown.Tint(colors::Ink.WithAlpha(0.7f)).Filled(FillFrom::Anticlockwise, 0);
    screen.cdCanvasGroup = cooldown;
}

void AddBalloon(UiBuilder root, UIGame& screen) {
    // Its home is beyond the right edge; the first leg of its flight then crosses the middle of the screen.
    const auto balloon = root.Child("Balloon").Size(200, 280).Pivot(0.5f, 0.7f).Anchored({1.1f, 0.85f}, {0, 0});
    // The clip is on the picture inside, which leaves the balloon object itself free for its
    // flight.
    balloon.Picture("Picture", "GameComn/AirDrop/balloon").Add<ClipPlayer>("clips/Sway.json").playOnEnable = true;
    screen.m_balloonBtn = balloon.With<Button>().Inactive();
}

void BuildMatchScreen(UiBuilder root) {
    auto& screen = Panel<UIGame>(root, PanelRoot::Normal);
    // The controls reach to the screen's edges, so they only fade; this is what the show animation scales instead.
    screen.scaleRoot = root.Child("ScaleRoot");
    root.Child("Touch").With<UIGamingTouch>();
    const auto stick = root.Stick("Joystick").Group();
    screen.joystick = stick;
    screen.moveCanvas = stick;
    const auto danger =
        root.Picture("Danger", "GameComn/Sprites/danger_overlay").With<ClipPlayer>("clips/DangerBreath.json");
    screen.m_breathImage = danger;
    screen.m_animation = danger;

    AddCounters(root, screen);
    AddClocks(root, screen);
    AddAvatars(root, screen);
    screen.miniMap = AddMiniMap(root);
    AddRepairButton(root, screen);
    AddBalloon(root, screen);
    screen.UIRewardAnchor = root.Child("RewardAnchor").Size(0);
    screen.noviceGuideCoinAnchor = root.Child("GuideCoinAnchor").Size(0);
}

// Constructing this object does the registering. The paths are the classes' own constants, so a
// template cannot drift from the path it is looked up by.
const RegisterTemplates templates{{UIGame::Path, BuildMatchScreen}, {Avatar::Path, BuildAvatar}};

}  // namespace
}  // namespace game
