/*
 * Parses a map plan, a text of settings and a grid of signs, and refuses a bad one with an
 * exception. The constructor reads settings up to the first empty line, then rows, and then checks
 * the whole grid and finds the rooms by their digits. Load adds the checks that depend on the key
 * and on the theme's pictures. Rows run from the top down while cells count from the middle
 * upwards; At, CellsOf and LineOf convert between the two, which relies on an even width and
 * height.
 */
#include "battle/map/plan/MapPlan.h"

#include <cstdint>
#include <map>
#include <optional>
#include <regex>
#include <sstream>
#include <unordered_set>

#include "engine/assets/TextLines.h"
#include "engine/render/Sprite.h"
#include "engine/system/Files.h"

namespace game {
namespace {

// A room's sign is a single digit from 1 to 9.
constexpr int MostRooms = 9;
constexpr std::size_t MineCells = 4;
// What a setting may be, with room to spare over the shipped maps: motes are made and drawn one by one, as many as
// the rate times their life, and a soldier waits the interval before the next leaves its birth point.
constexpr float MostInterval = 10, MostRate = 100, MostLifetime = 30, MostDrift = 10;
constexpr std::size_t LongestTheme = 32;

// Arguments are evaluated before the call, so the message is built even when the condition holds
// and must not itself fail then.
void Require(bool holds, const std::string& otherwise) {
    if (!holds) throw std::runtime_error(otherwise);
}

std::string Counted(std::size_t count, std::string_view what) {
    return fmt::format("{} {}{}", count, what, count == 1 ? "" : "s");
}

bool IsFloor(char sign) {
    return sign == signs::Mine || (sign >= '1' && sign <= '9');
}

bool IsKnown(char sign) {
    using namespace signs;
    const std::string plain{Ground, Road, Wall, Pool, Wilds, Door, BackDoor, BossStart, BossHome, Burrow};
    return IsFloor(sign) || plain.find(sign) != plain.npos || std::ranges::count(AllScenery, sign, &Scenery::sign) > 0;
}

// The middle of the box around the cells, not their average. The 1 is there because a cell reaches
// from its own coordinate to the next: (2, 3) and (3, 4) span 2 to 4 and 3 to 5, which gives (3,
// 4) times MapCellSize. The list must not be empty.
Vec2 MiddleOf(const std::vector<Vec2Int>& cells) {
    Vec2Int min = cells.front(), max = min;
    for (const Vec2Int cell : cells) {
        min = glm::min(min, cell);
        max = glm::max(max, cell);
    }
    return Vec2(min + max + 1) * 0.5f * MapCellSize;
}

}  // namespace

Asset<MapPlan> MapPlan::Load(const std::string& key) {
    auto plan = std::make_shared<MapPlan>(Files::Read(Assets::Path(key), LongestFile));
    if (const auto id = IdOf(key)) plan->RequireRoomsOf(*id);
    // The theme names the folder of the map's own pictures.
    Require(!Sprite::KeysStartingWith("Assets/Asset/Maps/" + plan->theme + "/").empty(),
            fmt::format("the theme {} has no pictures; they are drawn in assets/art/maps/{}.svg",
                        Log::Quote(plan->theme), plan->theme));
    return plan;
}

std::optional<int> MapPlan::IdOf(const std::string& key) {
    // As the build takes plans: Map1.txt to Map999.txt.
    static const std::regex planKey("maps/Map([1-9][0-9]{0,2})\\.txt");
    std::smatch found;
    return std::regex_match(key, found, planKey) ? std::optional(std::stoi(found[1].str())) : std::nullopt;
}

MapPlan::MapPlan(const std::string& text) {
    TextLines lines(text);
    auto line = lines.Next();
    // A setting given twice would leave one of the two without effect, and nobody would know which.
    std::map<std::string, int, std::less<>> given;
    for (; line && !line->text.empty(); line = lines.Next()) {
        const std::string setting(line->text);
        ReadSetting(setting, line->number);
        std::string name;
        std::istringstream(setting) >> name;
        if (name.starts_with(';')) continue;
        const auto [first, isNew] = given.emplace(name, line->number);
        Require(isNew,
                fmt::format("line {}, {} is written twice, first at line {}", line->number, name, first->second));
    }
    // Editors leave empty lines after the grid; one inside it would cut the grid short there.
    std::optional<int> empty;
    while ((line = lines.Next())) {
        if (line->text.empty()) {
            empty = empty.value_or(line->number);
            continue;
        }
        Require(!empty,
                fmt::format("line {} is empty, not a line of the grid; empty lines may only follow its last line",
                            empty.value_or(0)));
        ReadRow(std::string(line->text), line->number);
    }
    // Comes first because the letter check below would let an empty theme through.
    Require(!theme.empty(), "the settings name no theme");
    Require(theme.size() <= LongestTheme && std::ranges::all_of(theme, [](char c) { return c >= 'a' && c <= 'z'; }),
            fmt::format("the theme {} is not a word of at most {} small letters", Log::Quote(theme), LongestTheme));
    Require(!rows.empty(), "there is no grid after the settings and an empty line");
    // Cells are counted from the middle, so a width of 4 gives columns -2 to 1; an odd size has no
    // middle between two cells.
    Require(size.x % 2 == 0 && size.y % 2 == 0,
            fmt::format("the grid is {} signs wide and {} lines high, not an even width and height", size.x, size.y));
    const std::size_t starts = CellsOf(signs::BossStart).size(), homes = CellsOf(signs::BossHome).size();
    Require(starts == 1 && homes > 0,
            fmt::format("the grid has {} '{}' and {} '{}', not one start and at least one home",
                        Counted(starts, "boss start"), signs::BossStart, Counted(homes, "home"), signs::BossHome));
    const auto cells = [&](int room) { return !CellsOf(char('0' + room)).empty(); };
    // Finds the highest digit in use. With 1, 2 and 4 in the grid last becomes 4, and the loop
    // below refuses at 3. Without digits it is 0 and no room is made.
    int last = MostRooms;
    while (last > 0 && !cells(last)) --last;
    for (int room = 1; room <= last; ++room) {
        Require(cells(room), fmt::format("the grid has no cell '{0}' of Room{0}, though it has Room{1}: rooms are "
                                         "numbered from 1 without a gap",
                                         room, last));
        rooms.push_back(FindRoom(room));
    }
    // Waits until here because the guide is read before any room is known; guideLine kept the line
    // for the message.
    const bool guided = guideRoom.empty() || std::ranges::count(rooms, guideRoom, &Room::Name) > 0;
    Require(guided,
            fmt::format("line {}, guide {} names no room of the grid, which has {}", guideLine, Log::Quote(guideRoom),
                        rooms.empty()       ? "none"
                        : rooms.size() == 1 ? "only Room1"
                                            : fmt::format("Room1 to Room{}", rooms.size())));
}

void MapPlan::ReadSetting(const std::string& line, int number) {
    if (line.starts_with(';')) return;
    std::istringstream words(line);
    std::string name;
    words >> name;
    const bool read =
        (name == "theme" && words >> theme) || (name == "guide" && words >> guideRoom) ||
        (name == "soldier-interval" && words >> soldierInterval) ||
        (name == "weather" && words >> weather.rate >> weather.lifetime >> weather.drift.x >> weather.drift.y);
    // A word past the setting's values is a slip of the author's, such as "weather 2.5 5 0 0.1 3" or "0.4s".
    Require(read && (words >> std::ws).eof(),
            fmt::format("line {} is {}, not a setting theme NAME, soldier-interval S, weather RATE LIFE X Y or "
                        "guide RoomN",
                        number, Log::Quote(line)));
    const auto within = [&](float value, float least, float most, std::string_view what) {
        Require(value >= least && value <= most,
                fmt::format("line {}, {} is {}, not a number from {} to {}", number, what, value, least, most));
    };
    if (name == "guide") guideLine = number;
    if (name == "soldier-interval") within(soldierInterval, 0, MostInterval, "soldier-interval");
    if (name != "weather") return;
    within(weather.rate, 0, MostRate, "the weather's rate");
    within(weather.lifetime, 0, MostLifetime, "the weather's life");
    within(weather.drift.x, -MostDrift, MostDrift, "the weather's drift across");
    within(weather.drift.y, -MostDrift, MostDrift, "the weather's drift up");
}

void MapPlan::ReadRow(std::string line, int number) {
    // Columns are counted before the spaces are removed, so the message fits the line as written:
    // a third sign with a space after each of the first two is at column 5.
    for (std::size_t column = 0; column < line.size(); ++column) {
        if (line[column] == ' ' || IsKnown(line[column])) continue;
        throw std::runtime_error(fmt::format("line {}, column {} is {}, not a sign of a plan", number, column + 1,
                                             Log::Quote(line.substr(column, 1))));
    }
    std::erase(line, ' ');
    Require(rows.empty() || int(line.size()) == size.x,
            fmt::format("line {} has {} signs, not the {} of the grid's first line", number, line.size(), size.x));
    ++size.y;
    size.x = int(line.size());
    rows.push_back(std::move(line));
    rowLines.push_back(number);
}

// Starts from the room's digit cells, which the constructor has found to exist, and looks at the
// four neighbours of each. A mine cell met on the way joins the floor and is searched in turn, so
// the whole mine is taken in from one touching cell. A door counts only above or below a floor
// cell, a back door on any side.
MapPlan::Room MapPlan::FindRoom(int number) const {
    Room room{number, CellsOf(char('0' + number))};
    std::vector<Vec2Int> mine, doors, backDoors;
    // The cells of the mine and the back doors met so far, by cell: a floor may touch as many of them as it has
    // cells, and each is counted once.
    std::unordered_set<std::uint64_t> found;
    // Casting to 32 bits before widening keeps a negative y out of the upper half: (1, -1) becomes
    // 0x00000001FFFFFFFF.
    const auto keyOf = [](Vec2Int cell) { return std::uint64_t(std::uint32_t(cell.x)) << 32 | std::uint32_t(cell.y); };
    // The floor grows as the cells of the mine are found.
    for (std::size_t i = 0; i < room.floor.size(); ++i) {
        for (const Vec2Int side : FourSides) {
            const Vec2Int next = room.floor[i] + side;
            if (At(next) == signs::Door && side.x == 0) doors.push_back(next);
            if (At(next) == signs::BackDoor && found.insert(keyOf(next)).second) backDoors.push_back(next);
            if (At(next) == signs::Mine && found.insert(keyOf(next)).second) {
                mine.push_back(next);
                room.floor.push_back(next);
            }
        }
    }
    // Refusals name the room's first line, where its floor begins.
    const int line = LineOf(room.floor.front());
    Require(doors.size() == 1, fmt::format("line {}, {} has {} doors '{}' in its top or bottom wall, not one", line,
                                           room.Name(), doors.size(), signs::Door));
    Require(backDoors.size() <= 1, fmt::format("line {}, {} has {} back doors '{}', not one at most", line, room.Name(),
                                               backDoors.size(), signs::BackDoor));
    Require(!mine.empty(), fmt::format("line {}, no mine '{}' touches the floor of {}, though its digging tower "
                                       "stands on one",
                                       line, signs::Mine, room.Name()));
    Vec2Int least = mine.front(), most = least;
    for (const Vec2Int cell : mine) {
        least = glm::min(least, cell);
        most = glm::max(most, cell);
    }
    // Four different cells in a box of two by two must fill it. Four in a row fail with a
    // difference of (3, 0), three in an L fail by count.
    Require(mine.size() == MineCells && most - least == Vec2Int(1, 1),
            fmt::format("line {}, {} has a mine '{}' of {}, not one of two by two", line, room.Name(), signs::Mine,
                        Counted(mine.size(), "cell")));
    if (!backDoors.empty()) room.backDoor = backDoors.front();
    room.door = doors.front();
    room.mine = MiddleOf(mine);
    room.middle = MiddleOf(room.floor);
    return room;
}

// The comparison works both ways: on map BackDoorMapID a room must have a back door, on others it
// must have none. So the back door is only dereferenced where one exists.
void MapPlan::RequireRoomsOf(int mapId) const {
    const bool backDoors = mapId == BackDoorMapID;
    for (const Room& room : rooms) {
        if (room.backDoor.has_value() == backDoors) continue;
        throw std::runtime_error(
            backDoors ? fmt::format("line {}, {} has no back door '{}', which every room of map {} has onto its yard",
                                    LineOf(room.floor.front()), room.Name(), signs::BackDoor, mapId)
                      : fmt::format("line {}, {} has a back door '{}', which only the rooms of map {} have",
                                    LineOf(*room.backDoor), room.Name(), signs::BackDoor, BackDoorMapID));
    }
}

// Turns y back into a row index: in a grid 4 high, y 1 is row 0 and y -2 is row 3. A cell above or
// below the grid makes at() throw.
int MapPlan::LineOf(Vec2Int cell) const {
    return rowLines.at(size.y / 2 - 1 - cell.y);
}

// Gives the same number for the same cell and purpose, with no state kept. Unsigned arithmetic
// wraps, so negative coordinates are well defined. The top 16 bits divided by 65536 give a value
// from 0 to just below 1.
float MapPlan::Dice(Vec2Int cell, int purpose) {
    std::uint32_t bits = cell.x * 73856093u ^ cell.y * 19349663u ^ purpose * 83492791u;
    for (int round = 0; round < 2; ++round) bits = (bits ^ bits >> 16) * 0x45d9f3bu;
    return float(bits >> 16) / 0x10000;
}

// Outside the grid everything reads as Wilds, so FindRoom and Inwards can ask for neighbours past
// the edge without checking bounds.
char MapPlan::At(Vec2Int cell) const {
    const int column = cell.x + size.x / 2, row = size.y / 2 - 1 - cell.y;
    return column >= 0 && column < size.x && row >= 0 && row < size.y ? rows[row][column] : signs::Wilds;
}

// Goes row by row from the top, each from the left. FindRoom depends on this order when it takes
// the first floor cell for the room's first line.
std::vector<Vec2Int> MapPlan::CellsOf(char sign) const {
    std::vector<Vec2Int> cells;
    for (int row = 0; row < size.y; ++row) {
        for (int column = 0; column < size.x; ++column) {
            if (rows[row][column] == sign) cells.emplace_back(column - size.x / 2, size.y / 2 - 1 - row);
        }
    }
    return cells;
}

// Returns the first of FourSides that leads from the door to floor, where a mine counts as floor,
// or the zero vector when none does.
Vec2Int MapPlan::Inwards(Vec2Int door) const {
    for (const Vec2Int side : FourSides) {
        if (IsFloor(At(door + side))) return side;
    }
    return {0, 0};
}

// The folder must stay the one that Load checks for pictures.
std::string MapPlan::PictureKey(std::string_view name) const {
    return fmt::format("Assets/Asset/Maps/{}/{}.png", theme, name);
}

}  // namespace game
