/*
 * Answers amount and level queries through one linear search by id, so if an id is listed twice,
 * the first entry counts.
 */
#include "data/Pay.h"

#include <algorithm>

#include "data/TowerType.h"

namespace game {

int Pay::Amount(int id) const {
    const Entry* entry = Find(id);
    return entry ? entry->second : 0;
}

int Pay::DoorLevel() const {
    return Amount(Code(TowerType::DoorTower));
}

int Pay::GeneratorLevel() const {
    return Amount(Code(TowerType::GeneratorTower));
}

const Pay::Entry* Pay::Find(int id) const {
    auto found = std::ranges::find(entries, id, &Entry::first);
    return found == entries.end() ? nullptr : &*found;
}

}  // namespace game
