#pragma once

#include <climits>

#include "data/profile/PlayerInfo.h"
#include "data/profile/TalentInfo.h"

// What each number of the profile may be. The profile reader refuses a record past these, and every table column
// whose values go into the profile is held to the same when it loads: the game never writes a profile that it
// would refuse at the next start.
namespace game::ProfileBounds {

// Both ends included.
struct Span {
    int low = INT_MIN;
    int high = INT_MAX;
};

inline constexpr Span Gems{0, MaxGems};
inline constexpr Span Exp{0, MaxExp};
inline constexpr Span Level{0, MaxPlayerLevel};
inline constexpr Span TalentEffect{0, MaxTalentEffect};
inline constexpr Span TalentKind{0, static_cast<int>(TalentAttributeType::MiningIncome)};
inline constexpr Span Player{0, static_cast<int>(PlayerType::GameAI)};
// Ids, roles and the like: any whole number an int holds.
inline constexpr Span Any{};

// The reader takes a nickname of any length, but the record as a whole must stay within what a save file may hold,
// and the name shows on one line beside the avatar: the names that a new profile draws from are kept to this.
inline constexpr int NicknameBytes = 64;

}  // namespace game::ProfileBounds
