/*
 * Shares out soldiers among the guns of a room, so that they spread their fire. Each room has its
 * own list, rebuilt on the first request of a frame and then reused, together with the set of
 * soldiers already handed out.
 */
#include "towers/attack/TowerTargetHelper.h"

#include <limits>

#include "battle/waves/CorpseTideManager.h"
#include "battle/waves/ZombieSoldierController.h"
#include "towers/DoorTower.h"
#include "towers/TowerManager.h"

namespace game {

namespace {

float SqrDistance(Vec2 a, Vec2 b) {
    // Squared distances sort like real ones and save the root, but must not be compared with a
    // tower's range.
    return glm::dot(a - b, a - b);
}

}  // namespace

Handle<ZombieSoldierController> TowerTargetHelper::GetNearestTarget(Handle<SceneObject> room, Vec2 refrence,
                                                                    bool couldRepeat) {
    const auto known = std::ranges::find_if(roomTargetMap, [&](const auto& list) { return list.room == room; });
    RoomTargetList& list = known == roomTargetMap.end() ? roomTargetMap.emplace_back(room) : *known;
    return list.GetNearestTarget(refrence, couldRepeat);
}

Handle<DoorTower> TowerTargetHelper::RoomTargetList::roomDoor() {
    // Asked again while there is no door, so one built later is found.
    if (!_roomDoor) _roomDoor = TowerManager::Instance().GetTower<DoorTower>(room);
    return _roomDoor;
}

void TowerTargetHelper::RoomTargetList::UpdateSoldiers() {
    if (std::exchange(TickFrame, Time::FrameCount()) == Time::FrameCount()) return;
    room_targets.clear();
    // Holds the soldiers already handed out; clearing it frees them for the new frame.
    aimable_targets.clear();
    const Vec2 entrance = roomDoor() ? roomDoor()->Position() : room->Position();
    for (const auto& soldier : CorpseTideManager::Instance().GetSoldiers()) {
        if (!soldier || soldier->m_isDeath) continue;
        room_targets.push_back({SqrDistance(soldier->Position(), entrance), soldier});
    }
    std::ranges::stable_sort(room_targets, {}, &RoomTarget::sqrDistance);
    // Only those nearest the entrance stay, so a soldier close to a gun but far from the door may
    // be missing.
    room_targets.resize(std::min(room_targets.size(), maxRoomTargetCount));
}

Handle<ZombieSoldierController> TowerTargetHelper::RoomTargetList::GetNearestTarget(Vec2 refrence, bool couldRepeat) {
    UpdateSoldiers();
    Handle<ZombieSoldierController> nearest;
    float best = std::numeric_limits<float>::max();
    for (const RoomTarget& target : room_targets) {
        const auto& soldier = target.baseCharacter;
        // The list may date from earlier in the frame, hence the second check for death. With two
        // soldiers and three guns that may not repeat, the third gun gets null.
        if (!soldier || soldier->m_isDeath || (!couldRepeat && aimable_targets.contains(&*soldier))) continue;
        if (const float distance = SqrDistance(soldier->Position(), refrence); distance < best) {
            best = distance;
            nearest = soldier;
        }
    }
    if (nearest) aimable_targets.insert(&*nearest);
    return nearest;
}

}  // namespace game
