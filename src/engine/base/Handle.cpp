/*
 * Gives each Tracked a slot from one shared table, reusing those of dead objects; a handle lives
 * while its generation matches the slot's.
 */
#include "engine/base/Handle.h"

#include <deque>
#include <mutex>
#include <stdexcept>
#include <vector>

#include "engine/base/Immortal.h"

namespace engine {
namespace {

struct SlotTable {
    std::mutex mutex;
    std::deque<detail::Slot> slots;
    std::vector<detail::Slot*> free;
};

// Every Tracked, a static's or one alive when exit() is called, writes here when it dies.
SlotTable& Table() {
    static Immortal<SlotTable> table;
    return table.value;
}

}  // namespace

void detail::ThrowNullHandle() {
    throw std::logic_error("use of a null handle");
}

Tracked::Tracked() {
    SlotTable& table = Table();
    std::lock_guard lock(table.mutex);
    // Growing a deque at its end moves no element, so slots that handles point at stay in place.
    if (table.free.empty()) table.free.push_back(&table.slots.emplace_back());
    slot = table.free.back();
    table.free.pop_back();
}

Tracked::~Tracked() {
    Retire();
}

void Tracked::Retire() {
    if (!slot) return;
    // Must come before the slot is free again: a handle made at generation 0 then reads null at 1,
    // even when a new object takes the slot.
    slot->generation.fetch_add(1, std::memory_order_relaxed);
    SlotTable& table = Table();
    std::lock_guard lock(table.mutex);
    table.free.push_back(slot);
    slot = nullptr;
}

}  // namespace engine
