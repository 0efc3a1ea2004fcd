/*
 * Keeps a small picture of the map up to date during a match. InitMiniMap clears what an earlier
 * call left, measures the map and the drawing area, makes symbols and room markers, and registers
 * MoveSymbols as an update event that runs until StopUpdateMinimap. Soldiers join later through
 * AppearsZombieSoldier. Symbols and markers are placed by ToMinimap, so the measuring must come
 * before either is made. Attacks and deaths reach a marker by its room's name.
 */
#include "screens/match/minimap/MiniMap.h"

#include "battle/boss/ZombieConTroller.h"
#include "battle/characters/PlayerController.h"
#include "battle/characters/RobotController.h"
#include "battle/match/Brennock.h"
#include "battle/waves/ZombieSoldierController.h"
#include "core/assets/ImageAssetExtension.h"
#include "core/pools/ObjectPool.h"
#include "core/startup/GameManager.h"
#include "core/utils/Tools.h"
#include "engine/render/world/SpriteRenderer.h"
#include "engine/ui/widgets/Image.h"
#include "screens/match/minimap/MinMapRoom.h"

namespace game {
namespace {

constexpr const char* UpdateName = "MiniMap";
constexpr const char* PoolName = "point";
// Taken off both the width and the height of the drawing area before positions are scaled to it.
constexpr float Margins = 24;
constexpr float Shift = 6;

const engine::PictureAsk PlayerMark{"Assets/Asset/GameComn/Sprites/minmap_owner_ostrak.png",
                                    "the minimap marks the player's miner with"};
const engine::PictureAsk BossMark{"Assets/Asset/GameComn/Sprites/minmap_boss.png", "the minimap marks the boss with"};
const engine::PictureAsk RobotMark{"Assets/Asset/GameComn/Sprites/minmap_other_ostrak.png",
                                   "the minimap marks the other miners with"};
const engine::PictureAsk SoldierMark{"Assets/Asset/GameComn/Sprites/minimap_smallZombie.png",
                                     "the minimap marks a soldier with"};

}  // namespace

void MiniMap::OnCreate() {
    if (const auto manager = GameManager::Instance()) pool = manager->Object().Get<ObjectPool>();
}

void MiniMap::InitMiniMap(const std::vector<Handle<RobotController>>& ais) {
    // The exchange empties the list before its symbols are destroyed, so the member never holds
    // handles to symbols that are gone.
    for (const auto& symbol : std::exchange(playerPoints, {})) GameManager::GameDestroy(symbol);
    playersTrans.clear();
    m_characters.clear();
    pointImages.clear();
    for (const auto& room : std::exchange(m_roomScripts, {})) room->Object().Destroy();

    const Brennock& match = *Brennock::Instance();
    const Vec2 mapSize = match.map->Bounds().Size();
    const Vec2 minimapSize = miniMap->GetRect().Size() - Margins;
    mapSize_x = mapSize.x;
    mapSize_y = mapSize.y;
    minimapSize_x = minimapSize.x;
    minimapSize_y = minimapSize.y;
    Track(match.player, {PlayerMark, 9});
    Track(match.zombie, {BossMark, 15});
    for (const auto& robot : ais) Track(robot, {RobotMark, 9});

    GameManager::Instance()->RegistUpdateEvent(UpdateName, {this, &MiniMap::MoveSymbols});
    CreateRooms();
    m_mask->SetAsLastSibling();
}

void MiniMap::StopUpdateMinimap() {
    GameManager::Instance()->UnRegistUpdateEvent(UpdateName);
}

void MiniMap::AppearsZombieSoldier(Handle<ZombieSoldierController> zombieSoldier) {
    Track(zombieSoldier, {SoldierMark, 6});
}

// Adds one entry to each of the four lists, even for a null character, so that the same index
// keeps meaning the same character. MoveSymbols takes such an empty entry out again at its next
// run.
void MiniMap::Track(Handle<BaseCharacter> character, Look look) {
    const Handle<SceneObject> symbol = pool->CreateObject(PoolName, *point, {0, 0}, 0, true);
    symbol->SetParent(miniMap->Object(), Keep::Local);
    symbol->SetLocalScale(1);
    Rect::Of(*symbol).SetSize({look.size, look.size});
    // Placed at once, so that the symbol doesn't wait at a wrong spot for the next MoveSymbols.
    if (character) symbol->SetLocalPosition(ToMinimap(character->Position()));
    const Handle<Image> image = symbol->GetInChildren<Image>();
    ImageAssetExtension::SetSprite(image, look.sprite);
    pointImages.push_back(image);
    playersTrans.push_back(character ? Handle<SceneObject>(character->Object()) : nullptr);
    m_characters.push_back(character);
    playerPoints.push_back(symbol);
}

void MiniMap::MoveSymbols() {
    const Handle<PlayerController> user = Brennock::Instance()->player;
    // Runs backwards because entries are erased on the way. Erasing index 2 of 5 shifts 3 and 4
    // down, but those have been handled already.
    for (int i = std::ssize(m_characters) - 1; i >= 0; --i) {
        const Handle<BaseCharacter> character = m_characters[i];
        const Handle<SceneObject> symbol = playerPoints[i];
        if (!character || !character->Object().IsActive()) {
            // The symbol goes back to the pool, and the three lists that run in step lose the same
            // index together. pointImages keeps its entry, so after a removal its indexes no
            // longer match the others.
            pool->CollectObject(symbol);
            playersTrans.erase(playersTrans.begin() + i);
            m_characters.erase(m_characters.begin() + i);
            playerPoints.erase(playerPoints.begin() + i);
        } else if (character != user || !user->GetRoom()) {
            // The user's own symbol stops following once the player has a room and stays where it
            // was last put.
            symbol->SetLocalPosition(ToMinimap(character->Position()));
        }
    }
}

void MiniMap::CreateRooms() {
    for (const RoomPosition& position : Brennock::Instance()->m_roomPostions) {
        SceneObject& marker = Scene::Copy(*m_room, miniMap->Object());
        marker.SetLocalPosition(ToMinimap({position.x, position.y}));
        // Moves the marker to the front of its siblings, ahead of the character symbols made
        // earlier, so that rooms are drawn beneath them.
        marker.SetSiblingIndex(0);
        m_roomScripts.push_back(marker.Get<MinMapRoom>());
        m_roomScripts.back()->SetRoomNum(position.roomNumber);
    }
}

Vec2 MiniMap::ToMinimap(Vec2 world) const {
    // The result is measured from the top right. With a map 100 wide and a minimap 200 wide, world
    // x of -50, 0 and 50 gives -206, -106 and -6. The map's size must not be zero.
    const Vec2 minimapSize{minimapSize_x, minimapSize_y};
    return minimapSize * world / Vec2{mapSize_x, mapSize_y} - minimapSize / 2.0f - Shift;
}

Handle<MinMapRoom> MiniMap::GetRoom(const std::string& roomName) const {
    // Rooms are matched by the number in their name, not by the whole text, against the number
    // SetRoomNum stored.
    const int number = Tools::ExtractNum(roomName);
    const auto found = std::ranges::find(m_roomScripts, number, [](const auto& room) { return room->GetRoomNum(); });
    return found == m_roomScripts.end() ? nullptr : *found;
}

void MiniMap::ShowAttackRoomState(const std::string& roomName, float progress) {
    if (const Handle<MinMapRoom> room = GetRoom(roomName)) room->UpdateBlood(progress);
}

void MiniMap::ShowDeathState(const std::string& roomName) {
    if (const Handle<MinMapRoom> room = GetRoom(roomName)) room->ShowDeathSymbol();
}

void MiniMap::Test() const {
    for (const auto& room : m_roomScripts) {
        const Vec2 local = room->Object().LocalPosition();
        const Vec2 minimapSize{minimapSize_x, minimapSize_y};
        // Undoes ToMinimap step by step: with the widths 100 and 200, a local x of -106 becomes 0
        // again. A change to that formula has to be repeated here.
        const Vec2 world = (local + Shift + minimapSize / 2.0f) * Vec2{mapSize_x, mapSize_y} / minimapSize;
        Log::Info(fmt::format("room : ({}, {})      : ({}, {})", local.x, local.y, world.x, world.y));
    }
}

}  // namespace game
