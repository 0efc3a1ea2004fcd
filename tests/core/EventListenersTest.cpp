#include <gmock/gmock.h>

#include "battle/waves/CorpseTideManager.h"
#include "core/events/EventManager.h"
#include "core/ui/UIManager.h"
#include "data/PlayerDataManager.h"
#include "game_support/MatchTest.h"
#include "screens/menu/UIMain.h"
#include "screens/splash/UISplash.h"

namespace game {
namespace {

using enum GameEventType;
using testing::IsEmpty;

// The events whose listeners read what is posted with them.
constexpr GameEventType WithArguments[] = {
    CoinUpdate, TimeStampUpdate, ElectricUpdate,   ZombieAttack,         FixDoor,         DoorDestroy,
    GunAttack,  ZombieDeath,     DestroyRobotRoom, ZombieBossStopAttack, ZombieKillRobot, ZombieSoliderStopAttack,
    DigLevelUp, CheckATM,        StartDigging,     CameraMove,           Thorn,           ChangeMenu,
    Countdown,  ZombieRecover,   LoadingProgress,  ShowUIReward};

// Argument lists that fit no event: none, a number where a text or a whole number belongs, and a room followed by
// texts where numbers belong.
std::vector<EventArgs> WrongShapes(const std::string& room) {
    return {{}, {1.5f}, {1.5f, 1.5f, 1.5f, 1.5f}, {room, "x", "x", "x"}};
}

// Counts the posts that got past every listener of the game.
class LastListener : public Tracked {
public:
    LastListener() {
        for (const GameEventType type : WithArguments) {
            EventManager::Instance().RegisterEvent(type, {this, [this] { ++reached; }});
        }
    }
    int reached = 0;
};

class EventListeners : public MatchTest {
protected:
    // Posts every wrong shape of arguments for every event; none may throw or stop the post.
    void PostWrongShapes(const std::string& room) {
        const LastListener last;
        int posts = 0;
        for (const GameEventType type : WithArguments) {
            for (const EventArgs& args : WrongShapes(room)) {
                SCOPED_TRACE(fmt::format("event {}, {} arguments", static_cast<int>(type), args.size()));
                EXPECT_NO_THROW(EventManager::Instance().PostEvent(type, args));
                ++posts;
            }
        }
        EXPECT_EQ(last.reached, posts);
        Step(10);
    }
};

TEST_F(EventListeners, AMatchPassesOverArgumentsOfTheWrongShape) {
    StartQuietMatch();
    Build(TowerType::RepairStationTower);
    Build(TowerType::ATMTower);
    Build(TowerType::ThornTower);
    Match().TestCreateCorpseTide();
    ASSERT_TRUE(WaitUntil([] { return !CorpseTideManager::Instance().GetSoldiers().empty(); }, 10));

    const auto state = [] {
        std::vector<float> numbers{static_cast<float>(Match().m_robots.size()), Boss().GetBlood(),
                                   static_cast<float>(PlayerDataManager::Instance().Coins()),
                                   static_cast<float>(PlayerDataManager::Instance().Electric())};
        for (const Handle<SceneObject>& room : TowerManager::Instance().GetAllRoom()) {
            if (const Handle<DoorTower> door = DoorOf(room)) numbers.push_back(door->GetBlood());
        }
        return numbers;
    };
    const std::vector<float> before = state();
    PostWrongShapes(UserRoom()->name);
    EXPECT_EQ(state(), before);
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(EventListeners, TheMenuAndTheSplashPassOverArgumentsOfTheWrongShape) {
    const Handle<UIMain> menu = UIManager::Instance()->GetViewInstance<UIMain>();
    ASSERT_TRUE(menu);
    ASSERT_THAT(Scene::Root().GetAllInChildren<UISplash>(), testing::SizeIs(1));
    const int page = menu->CurrentPage();
    PostWrongShapes("Room1");
    for (const int beyond : {-1, 99}) EventManager::Instance().PostEvent(ChangeMenu, {beyond});
    EXPECT_EQ(menu->CurrentPage(), page);
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

}  // namespace
}  // namespace game
