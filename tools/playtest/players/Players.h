#pragma once

#include "playtest/Driver.h"

namespace playtest {

// Plays the match that is starting or running until its result shows.
// "good" builds sensibly, repairs its door and watches no video; "idle" takes a room and builds nothing; "absent"
// never moves. All give the door up when they are asked.
void PlayMatch(Driver& driver, const std::string& player);

// From the main menu: pages to the map and starts a match on it.
void StartMatch(Driver& driver, int map);

// From the result screen: takes the rewards without a video, closes whatever level-up they bring, and waits in the
// menu until the gems have landed.
void CollectRewards(Driver& driver);

// From the main menu: plays map N with the sensible player until it is won, as a player would try again, at most
// `tries` times, collecting the rewards after each match.
void WinMap(Driver& driver, int map, int tries);

}  // namespace playtest
