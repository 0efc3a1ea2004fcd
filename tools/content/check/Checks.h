#pragma once

#include <functional>
#include <ostream>

#include "content/check/Reading.h"

// The concerns of the content check, in the order it takes them: each throws Refusal at the first fault.
namespace game::check {

// Runs frames until the loads asked for have completed.
using Frames = std::function<void()>;

// settings.json (read as the engine boots), QuvConfig.json, the files of config/ and the picture list.
void CheckSettingsAndConfig(const Reading& reading);
// Every file of text/ and the language table, in both languages, and the places in every text.
void CheckTexts(const Reading& reading);
// Every rig of rigs/ and clip of clips/, with the pictures they name.
void CheckRigsAndClips(const Reading& reading);
// The summary and every table, and the start-up's own checks of them.
void CheckTables(const Reading& reading, const Frames& frames);
// What the tables name: rigs, pictures, sounds, templates, and the rows of other tables.
void CheckTableReferences(const Reading& reading);
// What play needs of the tables together: tower rows of kinds that their table prices, waves within their match
// and of a size that the paths hold, towers to build on every map, and levels that can be bought where offered.
void CheckTableRules(const Reading& reading);
// The rows that the game looks up by a level: each tower kind's up to the highest a map allows, each boss's, the
// player's, and the talents that open at them.
void CheckLevels(const Reading& reading);
// The texts that the game fills in, with as many values as it fills in.
void CheckFilledTexts(const Reading& reading);
// Every plan and map file, their rooms against the Room table, and the maps of the tables.
void CheckMaps(const Reading& reading, const Frames& frames);
// What play needs of the plans with the tables: a room for every miner, and burrows from which the waves come.
void CheckPlanRules(const Reading& reading, const Frames& frames);
// Every name that the code asks of content, for every value of its pattern.
void CheckAsks(const Reading& reading);
// Prints every ask: its kind, pattern and purpose, where the code makes it, its values and what answers each.
void ListAsks(std::ostream& out);
// Every template, built as the game builds it, with the pictures, clips, rigs and texts it asks for.
void CheckTemplates(const Reading& reading, const Frames& frames);

}  // namespace game::check
