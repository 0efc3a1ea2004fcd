/*
 * Runs a script line by line: each line is split into a verb and its words, and the table row with
 * that verb and that number of words is run on the driver. Steps that check the game get a value
 * from Lookup and judge it with Compare. A helper that cannot go on throws StepFailed, which
 * RunScript rethrows with the line's number and text, so the lines after it are not run.
 */
#include "playtest/Script.h"

#include <iomanip>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "battle/map/MapManager.h"
#include "battle/match/Brennock.h"
#include "engine/system/Application.h"
#include "engine/system/Files.h"
#include "playtest/Facts.h"
#include "playtest/Sight.h"
#include "playtest/players/Hands.h"
#include "playtest/players/Players.h"
#include "playtest/players/Walking.h"
#include "playtest/sessions/Sessions.h"
#include "towers/TowerManager.h"

namespace playtest {
namespace {

using Words = std::vector<std::string>;

float Number(const std::string& word) {
    // Parsed with exceptions turned off, so a malformed word gives a value that is not a number
    // and ends in StepFailed like other script mistakes. JSON's spelling applies: 0.5 and -3 are
    // numbers, .5 and +3 are not.
    const Json value = Json::parse(word, nullptr, false);
    if (!value.is_number()) throw StepFailed(word + " is not a number");
    return value.get<float>();
}

Vec2 Point(const Words& words, int first) {
    return {Number(words[first]), Number(words[first + 1])};
}

// A folder of the data folder that from now on cannot be written into, by the administrator either, as after a disk
// went wrong: a file takes its place, and what it held is kept beside it.
void Block(const std::string& name) {
    namespace fs = std::filesystem;
    const fs::path folder = Application::DataFolder() / name;
    // An absolute name would replace the data folder in the join above, ".." could climb out of
    // it, and an empty name would mean the data folder itself. The test looks at the text alone,
    // so a name like "a..b" is refused too.
    if (name.empty() || fs::path(name).is_absolute() || name.find("..") != name.npos) {
        throw StepFailed(name + " is not a folder of the data folder");
    }
    std::error_code unknown;
    // A folder that does not exist yet leaves the error code clear, and the file then simply takes
    // the name.
    if (fs::exists(folder)) fs::rename(folder, folder.string() + ".kept", unknown);
    if (unknown) throw StepFailed(fmt::format("cannot move {} aside: {}", folder.string(), unknown.message()));
    Files::Write(folder, "in the way");
}

// A key is a fact, "text:NAME" for what a label says, or "shown:NAME" for whether it is there.
Json Lookup(const std::string& key) {
    // A missing name is a plain false here, whereas the other two kinds of key throw when there is
    // nothing to read.
    if (key.starts_with("shown:")) return IsShown(key.substr(key.find(':') + 1));
    if (key.starts_with("text:")) {
        // When no label is found, control drops to the throw at the end; the key is not tried as a
        // fact.
        if (const auto text = TextOf(key.substr(key.find(':') + 1))) return *text;
    } else if (const Json facts = ReadFacts(); facts.contains(key)) {
        return facts[key];
    }
    throw StepFailed("there is no " + key);
}

// Compares a JSON value with a word of the script, which has no type of its own and is read as the
// type of the actual value.
bool Compare(const Json& actual, const std::string& how, const std::string& word) {
    if (how == "has" || how == "lacks") {
        // In a string this looks for a part, in a list for a whole element: "Main" is found in the
        // text "UIMain" but not in the list ["UIMain"].
        const bool has = actual.is_string() ? actual.get<std::string>().find(word) != word.npos
                                            : std::find(actual.begin(), actual.end(), word) != actual.end();
        return has == (how == "has");
    }
    // The type matters for order as well as equality: a level of 10 is above 9 as a number, but
    // "10" sorts before "9" as text. A number compared with a word that is not one throws; for a
    // boolean, any word but "true" means false.
    const Json wanted = actual.is_number()    ? Json(Number(word))
                        : actual.is_boolean() ? Json(word == "true")
                                              : Json(word);
    const std::map<std::string, bool> results{{"==", actual == wanted}, {"!=", actual != wanted},
                                              {"<", actual < wanted},   {"<=", actual <= wanted},
                                              {">", actual > wanted},   {">=", actual >= wanted}};
    // All six results are worked out beforehand and one is picked by name, so a misspelt operator
    // shows up as a missing entry.
    if (!results.contains(how)) throw StepFailed("unknown comparison " + how);
    return results.at(how);
}

void Expect(Driver&, const Words& words) {
    const Json actual = Lookup(words[0]);
    if (!Compare(actual, words[1], words[2])) throw StepFailed(words[0] + " is " + actual.dump());
}

// Waits for a comparison to hold, for the number of seconds in the fourth word. Lookup throws on a
// missing fact or label, so such a key has to exist while waiting; it does not count as "not yet".
void Await(Driver& driver, const Words& words) {
    if (!driver.WaitUntil([&] { return Compare(Lookup(words[0]), words[1], words[2]); }, Number(words[3]))) {
        // Checks once more after the time is up, so that the failure names the value that was
        // found. Should the comparison hold by now, the step passes.
        Expect(driver, words);
    }
}

// "free" is the free cell nearest to the door; a kind of tower stands for the cell of the room's first.
Vec2 CellOf(const std::string& what) {
    const Handle<SceneObject> room = Brennock::Instance()->GetPlayerRoom();
    if (room && what == "free") return MapManager::Instance()->GetRecentlyToDoorCanBuild(room);
    for (const auto& tower : TowerManager::Instance().GetTowers(room)) {
        if (ToString(tower->towerType) == what) return tower->GetTowerPos().front();
    }
    throw StepFailed("the user has no such cell");
}

// One form of a step. The verb and the exact number of words select it together, which is why run
// may index its words up to wordCount without checking.
struct Step {
    std::string_view verb;
    std::size_t wordCount;
    void (*run)(Driver&, const Words&);
};

// A verb can have several rows as long as their word counts differ: "until UIMain", "until UIMain
// 30" and "until coins >= 50 10" pick the rows with 1, 2 and 4 words. The functions capture
// nothing, as run is a plain function pointer.
const Step Steps[] = {
    {"wait", 1, [](Driver& driver, const Words& words) { driver.Wait(Number(words[0])); }},
    {"until", 1, [](Driver& driver, const Words& words) { driver.Until(words[0]); }},
    {"until", 2, [](Driver& driver, const Words& words) { driver.Until(words[0], Number(words[1])); }},
    {"until", 4, Await},
    {"gone", 1, [](Driver& driver, const Words& words) { driver.UntilGone(words[0]); }},
    {"tap", 1, [](Driver& driver, const Words& words) { driver.Tap(words[0]); }},
    {"tap", 2, [](Driver& driver, const Words& words) { driver.Tap(Point(words, 0)); }},
    {"drag", 5, [](Driver& driver, const Words& w) { driver.Drag(Point(w, 0), Point(w, 2), Number(w[4])); }},
    {"key", 1, [](Driver& driver, const Words& words) { driver.Key(words[0]); }},
    {"type", 1, [](Driver& driver, const Words& words) { driver.Type(words[0]); }},
    {"shot", 1, [](Driver& driver, const Words& words) { driver.Shot(words[0]); }},
    {"start", 1, [](Driver& driver, const Words& words) { StartMatch(driver, static_cast<int>(Number(words[0]))); }},
    {"prepare", 1, [](Driver& driver, const Words& w) { PrepareProfile(driver, static_cast<int>(Number(w[0]))); }},
    {"play", 1, [](Driver& driver, const Words& words) { PlayMatch(driver, words[0]); }},
    {"collect", 0, [](Driver& driver, const Words&) { CollectRewards(driver); }},
    {"win", 2, [](Driver& d, const Words& w) { WinMap(d, int(Number(w[0])), int(Number(w[1]))); }},
    {"walk", 0, [](Driver& driver, const Words&) { WalkIntoRoom(driver); }},
    {"walk", 1, [](Driver& driver, const Words& words) { WalkIntoRoom(driver, words[0]); }},
    {"cell", 1, [](Driver& driver, const Words& words) { TapCell(driver, CellOf(words[0])); }},
    {"hand", 0, [](Driver& driver, const Words&) { TapGuideHand(driver); }},
    {"expect", 3, Expect},
    {"restart", 0, [](Driver& driver, const Words&) { driver.Restart(); }},
    {"block", 1, [](Driver&, const Words& words) { Block(words[0]); }},
};

void RunLine(Driver& driver, const std::string& line) {
    std::istringstream stream(line);
    std::string verb;
    // Blank lines and lines whose first word begins with # do nothing. A # further along is an
    // ordinary word.
    if (!(stream >> verb) || verb.starts_with('#')) return;
    Words words;
    // Quotes keep spaces inside one word: in expect text:Title == "Map 2" the verb is followed by
    // three words, the last being Map 2.
    for (std::string word; stream >> std::quoted(word);) words.push_back(word);

    for (const Step& step : Steps) {
        if (step.verb == verb && step.wordCount == words.size()) return step.run(driver, words);
    }
    // A known verb with the wrong number of words ends up here as well.
    throw StepFailed("no such step");
}

}  // namespace

void RunScript(Driver& driver, std::string_view script) {
    // The braces matter: with parentheses this line would declare a function.
    std::istringstream lines{std::string(script)};
    int number = 0;
    // The number goes up before the line is read, so the first line is 1. Blank and comment lines
    // count too, which keeps the number in step with a text editor.
    for (std::string line; ++number, std::getline(lines, line);) {
        try {
            // Only StepFailed gets the line added; other exceptions pass through unchanged and end
            // the run.
            RunLine(driver, line);
        } catch (const StepFailed& failure) {
            throw StepFailed(fmt::format("line {}, \"{}\": {}", number, line, failure.what()));
        }
    }
}

}  // namespace playtest
