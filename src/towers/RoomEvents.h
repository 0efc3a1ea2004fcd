#pragma once

#include <string>

#include "core/events/EventArgs.h"

namespace game {

// Whether an event of the form [room name, number, ...] is meant for that room.
inline bool IsForRoom(const EventArgs& args, const std::string& roomName) {
    return args.size() >= 2 && args.Is<std::string>(0) && args.Text(0) == roomName;
}

}  // namespace game
