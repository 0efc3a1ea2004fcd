#include "battle/map/plan/MapPlan.h"

#include <sstream>

#include "engine/render/Sprite.h"
#include "engine/system/Files.h"

namespace game {
namespace {

constexpr int MostRooms = 9;
constexpr std::size_t MineCells = 4;

void Require(bool holds, const std::string& otherwise) {
    if (!holds) throw std::runtime_error(otherwise);
}

bool IsFloor(char sign) {
    return sign == signs::Mine || (sign >= '1' && sign <= '9');
}

bool IsKnown(char sign) {
    using namespace signs;
    const std::string plain{Ground, Road, Wall, Pool, Wilds, Door, BackDoor, BossStart, BossHome, Burrow};
    return IsFloor(sign) || plain.find(sign) != plain.npos || std::ranges::count(AllScenery, sign, &Scenery::sign) > 0;
}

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
    // Far more than a plan of the largest map the game takes.
    constexpr std::size_t PlanBytes = 1 << 20;
    auto plan = std::make_shared<MapPlan>(Files::Read(Assets::Path(key), PlanBytes));
    // The theme names the folder of the map's own pictures.
    Require(!Sprite::KeysStartingWith("Assets/Asset/Maps/" + plan->theme + "/").empty(),
            fmt::format("its theme {} has no pictures", Log::Quote(plan->theme)));
    return plan;
}

MapPlan::MapPlan(const std::string& text) {
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line) && !line.empty()) ReadSetting(line);
    while (std::getline(lines, line) && !line.empty()) ReadRow(line);
    Require(!theme.empty(), "it names no theme");
    Require(theme.size() <= 32 && std::ranges::all_of(theme, [](char c) { return c >= 'a' && c <= 'z'; }),
            fmt::format("its theme {} is not a word in small letters", Log::Quote(theme)));
    Require(!rows.empty() && size.x % 2 == 0 && size.y % 2 == 0, "its grid must have an even width and height");
    Require(CellsOf(signs::BossStart).size() == 1 && !CellsOf(signs::BossHome).empty(),
            "the boss needs one start and a home");
    for (int number = 1; number <= MostRooms && !CellsOf(char('0' + number)).empty(); ++number)
        rooms.push_back(FindRoom(number));
}

void MapPlan::ReadSetting(const std::string& line) {
    if (line.starts_with(';')) return;
    std::istringstream words(line);
    std::string name;
    words >> name;
    const bool read =
        (name == "theme" && words >> theme) || (name == "guide" && words >> guideRoom) ||
        (name == "soldier-interval" && words >> soldierInterval) ||
        (name == "weather" && words >> weather.rate >> weather.lifetime >> weather.drift.x >> weather.drift.y);
    Require(read, fmt::format("{} is no setting", Log::Quote(line)));
}

void MapPlan::ReadRow(std::string line) {
    std::erase(line, ' ');
    ++size.y;
    Require(rows.empty() || int(line.size()) == size.x, fmt::format("row {} is not as long as the first", size.y));
    for (const char sign : line) Require(IsKnown(sign), fmt::format("row {} has the unknown sign '{}'", size.y, sign));
    size.x = int(line.size());
    rows.push_back(std::move(line));
}

MapPlan::Room MapPlan::FindRoom(int number) const {
    Room room{number, CellsOf(char('0' + number))};
    std::vector<Vec2Int> mine, doors;
    // The floor grows as the cells of the mine are found.
    for (std::size_t i = 0; i < room.floor.size(); ++i) {
        for (const Vec2Int side : FourSides) {
            const Vec2Int next = room.floor[i] + side;
            if (At(next) == signs::Door && side.x == 0) doors.push_back(next);
            if (At(next) == signs::BackDoor) room.backDoor = next;
            if (At(next) == signs::Mine && std::ranges::count(mine, next) == 0) {
                mine.push_back(next);
                room.floor.push_back(next);
            }
        }
    }
    Require(doors.size() == 1, room.Name() + " needs one door in its top or bottom wall");
    Require(mine.size() == MineCells, room.Name() + " needs a mine of two by two cells");
    room.door = doors.front();
    room.mine = MiddleOf(mine);
    room.middle = MiddleOf(room.floor);
    return room;
}

float MapPlan::Dice(Vec2Int cell, int purpose) {
    std::uint32_t bits = cell.x * 73856093u ^ cell.y * 19349663u ^ purpose * 83492791u;
    for (int round = 0; round < 2; ++round) bits = (bits ^ bits >> 16) * 0x45d9f3bu;
    return float(bits >> 16) / 0x10000;
}

char MapPlan::At(Vec2Int cell) const {
    const int column = cell.x + size.x / 2, row = size.y / 2 - 1 - cell.y;
    return column >= 0 && column < size.x && row >= 0 && row < size.y ? rows[row][column] : signs::Wilds;
}

std::vector<Vec2Int> MapPlan::CellsOf(char sign) const {
    std::vector<Vec2Int> cells;
    for (int row = 0; row < size.y; ++row) {
        for (int column = 0; column < size.x; ++column) {
            if (rows[row][column] == sign) cells.emplace_back(column - size.x / 2, size.y / 2 - 1 - row);
        }
    }
    return cells;
}

Vec2Int MapPlan::Inwards(Vec2Int door) const {
    for (const Vec2Int side : FourSides) {
        if (IsFloor(At(door + side))) return side;
    }
    return {0, 0};
}

std::string MapPlan::PictureKey(std::string_view name) const {
    return fmt::format("Assets/Asset/Maps/{}/{}.png", theme, name);
}

}  // namespace game
