#pragma once

#include <string>

#include "core/events/EventArgs.h"

namespace game {

// Whether an event of the form [room name, number, ...] has that form and is meant for that room.
inline bool IsForRoom(const EventArgs& args, const std::string& roomName) {
    return args.Holds<std::string, int>() && args.Text(0) == roomName;
}

}  // namespace game
