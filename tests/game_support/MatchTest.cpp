/*
 * Brings the game into a match by placing the miners directly and then running frames until the
 * game itself reports the next state. The steps build on each other: LoadMatch sets the match up,
 * EnterRoom and SeatRobots put the user and the robots at their places, and WaitForStart sits out
 * the countdown. Build, HitBoss and BreakDoor then act on the match through the tower manager and
 * through events.
 */
#include "game_support/MatchTest.h"

#include "battle/camera/CamerManager.h"
#include "battle/map/DoorPos.h"
#include "battle/map/MapManager.h"
#include "core/events/EventManager.h"
#include "data/profile/PlayerInfoManager.h"
#include "robots/BaseRobotAI.h"
#include "screens/guide/GuideManager.h"
#include "screens/menu/UIMain.h"

namespace game {
namespace {

constexpr int ShortCountdown = 2;

// The user, and a robot for each of the other five characters.
std::vector<PlayerInfo> Participants() {
    std::vector<PlayerInfo> players{PlayerInfoManager::Instance().Player()};
    for (int role = 1; role <= 6; ++role) {
        if (role == players.front().RoleId) continue;
        PlayerInfo& robot = players.emplace_back();
        // The size already counts this robot: the first gets 8 + 2 = 10, the next 11, and so on.
        // The user's role is skipped above, so no two miners share one.
        robot.Id = 8 + static_cast<int>(players.size());
        robot.NickName = fmt::format("Robot {}", role);
        robot.RoleId = role;
        robot.PlayerType = PlayerType::GameAI;
    }
    return players;
}

}  // namespace

void MatchTest::StartMatch(int mapId) {
    LoadMatch(mapId, ShortCountdown);
    EnterRoom();
    SeatRobots();
    WaitForStart();
}

void MatchTest::StartQuietMatch(int mapId) {
    LoadMatch(mapId, ShortCountdown);
    EnterRoom();
    SeatRobots();
    // The strategies go while the countdown still runs, so none of them acts in the started match.
    // The boss is stopped only once the match has begun.
    IdleRobots();
    WaitForStart();
    Boss().Stop();
}

void MatchTest::LoadMatch(int mapId, int readySeconds) {
    driver->UntilGone("UISplash");
    if (!withGuide) GuideManager::Instance().FinishGuide(GuideDefine::Guide1);
    const auto onLoad = [](Callback<> showMatch) {
        UIMain::Hide();
        showMatch();
    };
    // The countdown and the players are set before StartBrennock, which begins the match with
    // them.
    Match().ReadyTime = readySeconds;
    Match().SetPlayerInfoList(Participants());
    Match().StartBrennock(mapId, {WholeRun(), onLoad});
    driver->Until("UIGame");
}

Handle<SceneObject> MatchTest::FreeRoom() {
    for (const Handle<SceneObject>& room : TowerManager::Instance().GetAllRoom()) {
        const auto headsThere = [&](const auto& robot) { return robot->m_tuple.first == room; };
        // A room counts as taken as soon as a robot has it as its target, even if the robot is
        // still on its way. The result is null when every room is taken.
        if (std::ranges::none_of(Match().m_robots, headsThere)) return room;
    }
    return nullptr;
}

void MatchTest::EnterRoom(Handle<SceneObject> room) {
    User().Object().SetPosition(DiggingOf(room ? room : FreeRoom())->characterStayPos->Position());
    // Setting the position does not by itself make the room the user's: frames must run until the
    // match reports it, and the lines below need that room's door.
    ASSERT_TRUE(WaitUntil([] { return static_cast<bool>(UserRoom()); }, 1));
    // The camera would have followed a miner who walked there.
    SceneObject& middle = Scene::Create("Middle");
    // The camera is pointed at the midpoint between the miner and the end position of the door.
    // The object only carries that position and is destroyed at once.
    middle.SetPosition((User().Position() + DoorOf(UserRoom())->doorPos->endPos) / 2.0f);
    CamerManager::Instance()->ChangeOtherLook(middle);
    middle.Destroy();
}

void MatchTest::SeatRobots() {
    Step(2);
    // Each robot keeps the target that the game chose for it and is only spared the walk there.
    for (const Handle<RobotController>& robot : Match().m_robots) robot->Object().SetPosition(robot->m_targetPos);
    ASSERT_TRUE(WaitUntil([] { return std::ranges::all_of(Match().m_robots, &RobotController::m_startDigging); }, 1));
    Step();
}

void MatchTest::WaitForStart() {
    // The limit follows the match's own countdown with one to spare, so a ReadyTime of 2 allows 3.
    ASSERT_TRUE(WaitUntil([] { return Match().m_gameStart; }, Match().ReadyTime + 1));
}

void MatchTest::IdleRobots() {
    for (const Handle<RobotController>& robot : Match().m_robots) robot->robotAI.reset();
}

Handle<BaseTower> MatchTest::Build(TowerType type, Handle<SceneObject> room, std::optional<Vec2> place) {
    // The room is settled first, as the search for a free cell below depends on it.
    if (!room) room = UserRoom();
    const Vec2 cell = place.value_or(MapManager::Instance()->GetRecentlyToDoorCanBuild(room));
    return PlaceArrival(room, cell, [&](auto onCreated) { TowerManager::Instance().Create(type, room, onCreated); });
}

Handle<BaseTower> MatchTest::PlaceArrival(Handle<SceneObject> room, Vec2 cell,
                                          const std::function<void(Callback<Handle<SceneObject>>)>& request,
                                          const std::function<void(Handle<BaseTower>)>& adopt) {
    Handle<BaseTower> tower;
    // The callback below writes to locals of this call by reference, so it is bound to an owner
    // that ends together with them.
    const Tracked waiting;
    const auto onCreated = [&](Handle<SceneObject> object) {
        object->SetParent(room);
        object->SetPosition(cell);
        tower = object->Get<BaseTower>();
        if (adopt) adopt(tower);
        // Init comes last, so that it finds the tower under its room, on its cell and already
        // handed to its owner. If nothing arrives in time, the expectation fails and the caller
        // gets a null handle.
        tower->Init();
    };
    request({waiting, onCreated});
    EXPECT_TRUE(WaitUntil([&] { return static_cast<bool>(tower); }, 1));
    return tower;
}

void MatchTest::HitBoss(int harm, TowerType source) {
    EventManager::Instance().PostEvent(GameEventType::GunAttack, {harm, AttackObject::ZombieBoss, "", source});
}

void MatchTest::BreakDoor(Handle<SceneObject> room) {
    // The harm is ten times the door's full blood, such as 2000 for a door of 200, and the event
    // names the room it is meant for.
    EventManager::Instance().PostEvent(GameEventType::ZombieAttack, {room->name, 10 * DoorOf(room)->GetMaxBlood(), 0});
}

Handle<DoorTower> MatchTest::DoorOf(Handle<SceneObject> room) {
    return TowerManager::Instance().GetTower<DoorTower>(room);
}

Handle<DiggingTower> MatchTest::DiggingOf(Handle<SceneObject> room) {
    return TowerManager::Instance().GetTower<DiggingTower>(room);
}

}  // namespace game
