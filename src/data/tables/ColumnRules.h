#pragma once

// The words that the column lists of Tables.h use for what each cell may hold. A range is where play holds: inside
// it nothing that the game makes of the number overflows, a match starts and ends, and a list or loop that the
// number sizes stays small. Where the game gives 0 or a negative a meaning, the range keeps it.

#include <limits>

#include "data/profile/ProfileBounds.h"
#include "data/tables/TavoTable.h"

namespace game::TableRules {

using Rule = TavoTable::Rule;
using Kind = Rule::Kind;

constexpr double NoLeast = std::numeric_limits<int>::lowest();

// Prices, yields, health, damage and experience: never negative, and small enough that what the game makes of them
// fits an int: a level's health with every talent on it, the thorns' share of the boss's health, a player's
// experience over every level, a purse over a whole match.
constexpr double MostAmount = 1'000'000;
// Map ids and player levels are counted up to the highest one by one, and the game looks at the one before a map.
constexpr double MostId = 1000;
// The levels of a tower or a zombie kind, which the game climbs one by one.
constexpr double MostLevel = 100;
// A match of a whole day: its seconds, counted down, and the elapsed seconds that the waves reckon from them.
constexpr double LongestMatch = 24 * 60 * 60;

constexpr Rule Between(double least, double most) {
    return {Kind::Range, least, most};
}

// Read by no one, or any value has a meaning: whatever the cell's type holds.
constexpr Rule Any{};
constexpr Rule Amount = Between(0, MostAmount);
// The blood of a door or a zombie, by which the game divides what it loses to draw its bar.
constexpr Rule Health = Between(1, MostAmount);
// A share in percent that the game multiplies by an amount.
constexpr Rule Percent = Between(0, 1000);
// A chance in percent, each ten of which is a ticket in a list that is built for the draw; below ten gives none.
constexpr Rule Chance = Between(NoLeast, 100);
// A level that the game looks a row up by.
constexpr Rule Level = Between(1, MostLevel);
// The level of another tower that a level asks for; 0 or less asks for none.
constexpr Rule LevelAsked = Between(NoLeast, MostLevel);
// A map, by its id, and a player level.
constexpr Rule MapId = Between(1, MostId);
constexpr Rule PlayerLevel = Between(1, MostId);
// A zombie kind: below 200 a boss, from 200 on a soldier; the game makes the names of its templates from it.
constexpr Rule EnemyKind = Between(1, 9999);
// The soldiers that one wave sends to each room, all its rows together: more than this crowd the paths to a door,
// and those behind stand stuck for the rest of the match.
constexpr double MostSoldiersAWave = 15;
// Seconds within a match; 0 is the start.
constexpr Rule MatchSecond = Between(0, LongestMatch);
// A text that names a place inside the resources folder.
constexpr Rule Path{Kind::Key};

// What goes into the profile, as it is or added up, is held to what the profile reader takes, so that the game
// never writes a profile that it refuses at the next start.
constexpr Rule Kept(ProfileBounds::Span span) {
    return Between(span.low, span.high);
}
// A bought talent is kept in the profile as the table made it; a talent cell is checked from 0 on.
constexpr Rule TalentCell{Kind::Talent, 0, ProfileBounds::TalentEffect.high, ProfileBounds::Gems.high};
static_assert(ProfileBounds::TalentEffect.low == 0 && ProfileBounds::Gems.low == 0);
// Readable text of at most so many bytes.
constexpr Rule Readable(int bytes) {
    return {Kind::Text, 0, static_cast<double>(bytes)};
}

}  // namespace game::TableRules
