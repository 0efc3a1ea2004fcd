/*
 * Builds a match in stages. StartBrennock makes the match's owner and starts MapCreate, a routine
 * that waits on flags while callbacks deliver the background, then the map, then the characters.
 * The order matters, because the characters are placed at points that the background holds. A
 * failure in the background or the map sets loadFailed, which releases the waits and leads to
 * teardown and onFailed. On success the rooms are shared out, collisions are switched off, and
 * onLoad receives the action that opens the match screen.
 */
#include "battle/boss/ZombieConTroller.h"
#include "battle/camera/CamerManager.h"
#include "battle/characters/PlayerController.h"
#include "battle/characters/RobotController.h"
#include "battle/map/MapManager.h"
#include "battle/match/Brennock.h"
#include "battle/waves/CorpseTide.h"
#include "core/assets/AssetManager.h"
#include "core/files/FileManager.h"
#include "core/pools/LightObjectPool.h"
#include "core/startup/GameManager.h"
#include "core/utils/RandomUtil.h"
#include "core/utils/Tools.h"
#include "data/DataManager.h"
#include "engine/physics/Collider.h"
#include "engine/render/world/SpriteRenderer.h"
#include "screens/guide/GuideManager.h"
#include "screens/match/UIGame.h"
#include "towers/TowerManager.h"

namespace game {
namespace {

// Added to the number taken from a robot's room name, so a robot in a room numbered 3 is
// initialised as Robot10003.
constexpr int RobotNumberBase = 10000;
constexpr int GuideMapID = 1;
// The first guide's panel points to this room.
constexpr const char* GuideRoom = "Room3";

}  // namespace

void Brennock::StartBrennock(int mapId, OnLoad onLoad, Callback<> onFailed) {
    if (match) return;
    // What faults the menus met are told before the match meets its own.
    Faults::EndOfStretch();
    // The owner must exist before MapCreate starts, since the routine and the asset requests are
    // bound to it. It is also what makes a second call return at once.
    match = std::make_unique<Tracked>();
    TestCheckBlood = false;
    userKilled = false;
    Log::Info(fmt::format("mapID : {}", mapId));
    curMapID = mapId;
    ResetPurse();
    StartRoutine(MatchOwner(), MapCreate(std::move(onLoad), std::move(onFailed)));
    LightObjectPool::Instance().PreloadBySpace("Battle_Effect");
}

Routine Brennock::MapCreate(OnLoad onLoad, Callback<> onFailed) {
    const double began = Time::RealSinceStart();
    // The flags may still be set from an earlier match, and a stale one would let a wait below
    // pass before its part has arrived.
    loadBGComplete = loadPlayerComplete = loadZombieComplete = m_loadRobotComplete = loadFailed = false;
    co_await Until([] { return GameManager::Instance()->completeLoad; });

    // Without its boss the match would wait for it for ever. It fails in a later frame, as a load does, once the
    // match's pools have begun to fill, so that the failure releases them.
    if (const DataManager::Lack lack = DataManager::Instance().MapLacks(curMapID)) {
        Log::Error(lack.Line());
        co_await NextFrame();
        loadFailed = true;
    } else {
        LoadBackground();
    }
    // Ends on either outcome. The map has to wait for the background, because CreateCharacters
    // reads birth points from mapBg.
    co_await Until([this] { return loadFailed || loadBGComplete; });
    if (!loadFailed) LoadMap();
    // LoadMap may fail at once, on an empty text, or later through CreateMap's failure callback;
    // both set loadFailed, so the wait ends either way.
    co_await Until([this] { return loadFailed || (loadPlayerComplete && loadZombieComplete && m_loadRobotComplete); });
    if (loadFailed) {
        DestroyMatch();
        // No game-over screen comes to release the match's pools, so the failed start does.
        LightObjectPool::Instance().ReleasePreloadBySpace("Battle_Effect");
        onFailed();
        co_return;
    }

    // Needs the finished map for its rooms and the whole set of robots, so it cannot move above
    // the last wait. The same holds for IgnoreCollision, which takes the colliders of the player
    // and of each robot.
    DistributeRobotRoom();
    IgnoreCollision();
    CamerManager::Instance()->ChangePlayerLook(player->Object());
    CamerManager::Instance()->SetBorder(mapBg->Object().Get<Collider>());
    mapBg->HideZombieCollider();
    Log::Info(fmt::format("关卡加载时间 ： {:.3f}", Time::RealSinceStart() - began));
    // The match does not start here. The caller decides when to open the screen, and the screen is
    // handed StartGame as its own callback.
    onLoad({MatchOwner(), [this] { UIGame::Show({MatchOwner(), [this] { StartGame(); }}, m_robots); }});
}

void Brennock::LoadBackground() {
    const auto onArrival = [this](Handle<SceneObject> background) {
        // An object without a MapBackGround counts as a failure too. It is destroyed here because
        // no member refers to it yet.
        loadFailed = !background || !background->Get<MapBackGround>();
        if (loadFailed) {
            if (background) background->Destroy();
            return;
        }
        map = background->Get<SpriteRenderer>();
        mapBg = background->Get<MapBackGround>();
        m_roomPostions = mapBg->GetRoomPositions();
        m_corpseTide->SetSoliderBirthPos(mapBg->GetBirthPoses());
        // Set last, since MapCreate goes on to the map once it sees this flag, and by then mapBg
        // and the birth points must be in place.
        loadBGComplete = true;
    };
    AssetManager::Instantiate(fmt::format("Assets/Asset/Level{0}/Prefabs/Map{0}BackGround.prefab", curMapID),
                              {MatchOwner(), onArrival});
}

// Whoever finds a fault in the map logs it, so that there is one line about it, and that line names the file.
void Brennock::LoadMap() {
    const std::string name = fmt::format("Map{}", curMapID);
    // Until the path is found, source holds the bare map name, so CreateMap is given something to
    // name even if the lookup throws.
    std::string text, source = name;
    try {
        source = FileManager::GetValidPath(name, FileManager::FileType::Map).string();
        // The callback writes to a local that is read a few lines below, so this relies on GetData
        // calling back before it returns.
        FileManager::GetData(name, {this, [&](const std::string& read) { text = read; }});
        if (std::filesystem::is_empty(source)) Log::Error(source + ": the map file is empty");
    } catch (const std::exception& error) {
        Log::Error(error.what());
    }
    // The verdict rests on the text alone: an exception or an empty file fails the load by leaving
    // it empty.
    loadFailed = text.empty();
    if (loadFailed) return;
    MapManager::Instance()->CreateMap(text, {MatchOwner(), [this](int roomCount) { CreateCharacters(roomCount); }},
                                      {MatchOwner(), [this] { loadFailed = true; }}, source);
}

// Requests the player, the robots and the boss without waiting for one before asking for the next.
// Each arrival sets its own flag, the robots a common one, and MapCreate waits for all three.
void Brennock::CreateCharacters(int roomCount) {
    const auto onPlayer = [this](SceneObject& object) {
        player = object.Get<PlayerController>();
        player->Init();
        SetBirthPostion(*player);
        loadPlayerComplete = true;
    };
    const auto onBoss = [this](SceneObject& object) {
        zombie = object.Get<ZombieConTroller>();
        // The boss has a birth point of its own and does not use up one of those that
        // SetBirthPostion deals out.
        object.SetPosition(mapBg->zombieBirthPos);
        zombie->Init(curMapID);
        loadZombieComplete = true;
    };
    Log::Info("Create Player");
    AssetManager::GetGameObjectAsync(PlayerPath, {MatchOwner(), onPlayer});
    StartRoutine(MatchOwner(), GenerateRobot(GetRobotCount(roomCount), {this, [this] { m_loadRobotComplete = true; }}));
    AssetManager::GetGameObjectAsync(ZombiePath, {MatchOwner(), onBoss});
}

// One room is left for the user: 4 rooms give 3 robots, 9 rooms give 5, and 1 or 0 rooms give
// none.
int Brennock::GetRobotCount(int roomCount) {
    return std::clamp(roomCount - 1, 0, MostRobots);
}

Routine Brennock::GenerateRobot(int count, Callback<> onComplete) {
    m_robots.clear();
    const auto onRobot = [this](SceneObject& object) {
        const Handle<RobotController> robot = object.Get<RobotController>();
        robot->SetCharachterType();
        SetBirthPostion(*robot);
        m_robots.push_back(robot);
    };
    for (int i = 0; i < count; ++i) AssetManager::GetGameObjectAsync(RobotPath, {MatchOwner(), onRobot});
    // Robots add themselves to m_robots as they arrive, so the size is the progress count; that is
    // why the list is cleared first. A count of 0 is met at once.
    co_await Until([this, count] { return std::ssize(m_robots) == count; });
    onComplete();
}

// The player and the robots share one running index, so each takes the next point in order of
// arrival.
void Brennock::SetBirthPostion(BaseCharacter& character) {
    character.Object().SetPosition(mapBg->GetAIBirthPostion(m_index++));
}

std::vector<std::string> Brennock::GetAllRoom() {
    m_allRoom = TowerManager::Instance().GetAllRoom();
    std::vector<std::string> names;
    for (const Handle<SceneObject>& room : m_allRoom) names.push_back(room->name);
    return names;
}

// Draws rooms by lot until one is left, then gives them to the robots in order. With 4 rooms, 3
// are drawn and 1 stays in spare. The robots all receive the same shared spare list, so a change
// made through it is seen by the others.
void Brennock::DistributeRobotRoom() {
    const auto spare = std::make_shared<std::vector<std::string>>(GetAllRoom());
    std::vector<std::string> drawn;
    for (RandomUtil<std::string> lots(*spare); spare->size() > 1;) {
        drawn.push_back(lots.GetNextItem());
        std::erase(*spare, drawn.back());
    }

    const bool guided = curMapID == GuideMapID &&
                        GuideManager::Instance().GetGuide(GuideDefine::Guide1)->guideState == GuideStateDefine::Unbegin;
    // If the guide's room was drawn, it trades places with the spare one, so no robot gets it and
    // the number drawn stays the same. Drawn Room3, Room1, Room4 with Room2 spare becomes drawn
    // Room1, Room4, Room2 with Room3 spare.
    if (guided && std::erase(drawn, GuideRoom) > 0) drawn.push_back(std::exchange(spare->front(), GuideRoom));

    SetBindingRelation();
    for (std::size_t i = 0; i < drawn.size() && i < m_robots.size(); ++i) {
        m_robots[i]->Init(fmt::format("Robot{}", RobotNumberBase + ExtractNum(drawn[i])));
        m_robots[i]->SetRoomNum(drawn[i], spare, false);
    }
}

int Brennock::ExtractNum(const std::string& roomName) {
    return Tools::ExtractNum(roomName);
}

// Record 0 goes to the player and record i + 1 to robot i, so 3 records serve the player and the
// first two robots. With no robots or no records, nobody is given one.
void Brennock::SetBindingRelation() {
    if (m_robots.empty() || playersInThisRound.empty()) return;
    player->SetPlayerInfo(playersInThisRound.front());
    for (std::size_t i = 0; i < m_robots.size() && i + 1 < playersInThisRound.size(); ++i) {
        m_robots[i]->SetPlayerInfo(playersInThisRound[i + 1]);
    }
}

// Miners walk through doors and through each other.
void Brennock::IgnoreCollision() {
    std::vector<Handle<Collider>> miners{player->GetCollider2D()};
    for (const Handle<RobotController>& robot : m_robots) miners.push_back(robot->GetCollider2D());

    // A copy, so that the miners added below do not end up in m_doorColliders.
    std::vector<Handle<Collider>> passable = m_doorColliders;
    for (const Handle<Collider>& miner : miners) {
        for (const Handle<Collider>& other : passable) miner->Ignore(other);
        // Added only after its own turn, so a miner never ignores itself and each pair is handled
        // once: the second miner ignores the doors and the first, the third ignores the doors and
        // both earlier ones.
        passable.push_back(miner);
    }
}

}  // namespace game
