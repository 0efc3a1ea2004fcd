#include "data/profile/PlayerSaveData.h"

#include <climits>
#include <nlohmann/json.hpp>

#include "core/saves/SaveDataMgr.h"
#include "data/DataManager.h"
#include "data/queries/Lookup.h"

namespace game {
namespace {

constexpr int UserId = 1;

// Each record's members with their JSON keys, for writing and reading alike.

void Members(const PlayerInfo*, auto visit) {
    visit("Id", &PlayerInfo::Id);
    visit("NickName", &PlayerInfo::NickName);
    visit("RoleId", &PlayerInfo::RoleId);
    visit("Gem", &PlayerInfo::Gem);
    visit("PlayerType", &PlayerInfo::PlayerType);
    visit("Sex", &PlayerInfo::Sex);
    visit("playerLevel", &PlayerInfo::playerLevel);
    visit("playerGainedExp", &PlayerInfo::playerGainedExp);
}

void Members(const MapInfo*, auto visit) {
    visit("Id", &MapInfo::Id);
    visit("UnlockCondition", &MapInfo::UnlockCondition);
    visit("Unlock", &MapInfo::Unlock);
    visit("Pass", &MapInfo::Pass);
}

void Members(const TalentInfo*, auto visit) {
    visit("Id", &TalentInfo::Id);
    visit("NextId", &TalentInfo::NextId);
    visit("LevelId", &TalentInfo::LevelId);
    visit("BuildingId", &TalentInfo::BuildingId);
    visit("Price", &TalentInfo::Price);
    visit("Attribute", &TalentInfo::Attribute);
    visit("AttributeType", &TalentInfo::AttributeType);
}

void Members(const UnLockTalentData*, auto visit) {
    visit("TalentNormalList", &UnLockTalentData::TalentNormalList);
    visit("TalentHighList", &UnLockTalentData::TalentHighList);
}

// A whole number that does not fit, or one with a fraction, would otherwise be cut without a word: such a file
// is damaged.
template <class Value>
void ReadMember(const Json& json, const char* key, Value& member) {
    const auto found = json.find(key);
    if (found == json.end()) return;
    if constexpr (std::is_same_v<Value, int>) {
        const bool fits = found->is_number_unsigned() ? found->get<std::uint64_t>() <= INT_MAX
                          : found->is_number_integer()
                              ? found->get<std::int64_t>() >= INT_MIN && found->get<std::int64_t>() <= INT_MAX
                              : false;
        if (!fits) throw std::out_of_range(fmt::format("{} is {}, not a whole number in range", key, found->dump()));
    }
    found->get_to(member);
}

template <class T>
concept Record = std::same_as<T, PlayerInfo> || std::same_as<T, MapInfo> || std::same_as<T, TalentInfo> ||
    std::same_as<T, UnLockTalentData>;

}  // namespace

template <Record T>
void to_json(Json& json, const T& record) {
    Members(&record, [&](const char* key, auto member) { json[key] = record.*member; });
}

template <Record T>
void from_json(const Json& json, T& record) {
    if (!json.is_object()) throw std::invalid_argument(fmt::format("{} stands where an object belongs", json.dump()));
    Members(&record, [&](const char* key, auto member) { ReadMember(json, key, record.*member); });
}

PlayerSaveData& PlayerSaveData::Loaded() {
    return *SaveDataMgr::Instance().LoadData<PlayerSaveData>();
}

std::shared_ptr<SaveJsonData> PlayerSaveData::GetDefault() const {
    const DataManager& data = DataManager::Instance();
    auto record = std::make_shared<PlayerSaveData>();
    PlayerInfo& player = record->playerInfo;
    player.Id = UserId;
    player.RoleId = Random::Range(1, StartingRoles + 1);
    player.NickName = data.GetRandomNickname();
    if (const auto* role = data.GetCharacterById(player.RoleId)) player.Sex = role->Sex;
    for (int id : data.GetMapMapIdList()) {
        record->mapInfoList.push_back({.Id = id, .UnlockCondition = id - 1, .Unlock = id == FirstMap});
    }
    return record;
}

void PlayerSaveData::WriteFields(Json& json) const {
    json["playerInfo"] = playerInfo;
    json["mapInfoList"] = mapInfoList;
    for (const Json& entry : unknownMaps) json["mapInfoList"].push_back(entry);
    json["unLockTalentData"] = unLockTalentData;
}

void PlayerSaveData::ReadFields(const Json& json) {
    // Without a miner or maps there is nothing to play: such a file counts as damaged, and so is not written over.
    json.at("playerInfo").get_to(playerInfo);
    json.at("mapInfoList").get_to(mapInfoList);
    SetAsideUnknownMaps(json.at("mapInfoList"));
    unLockTalentData = json.value("unLockTalentData", UnLockTalentData{});
    if (std::ranges::none_of(mapInfoList, &MapInfo::Unlock)) throw std::out_of_range("no map is open");
    // The miner is made from its role's row. Without the tables, as in the map editor, no miner is made.
    if (!RowsOf<Character>().empty() && !DataManager::Instance().GetCharacterById(playerInfo.RoleId)) {
        throw std::out_of_range(fmt::format("the miner's role {} is not a character", playerInfo.RoleId));
    }
}

void PlayerSaveData::SetAsideUnknownMaps(const Json& entries) {
    unknownMaps.clear();
    // Without the tables, as in the map editor, every map counts as known.
    const std::vector<int> known = DataManager::Instance().GetMapMapIdList();
    if (known.empty()) return;
    // Entries and list are in step: the list was read from these entries.
    std::vector<MapInfo> kept;
    for (size_t i = 0; i < mapInfoList.size(); ++i) {
        if (std::ranges::count(known, mapInfoList[i].Id) > 0) {
            kept.push_back(mapInfoList[i]);
            continue;
        }
        Log::Error(fmt::format("{}: map {} is none of this game's maps; its entry is kept in the file but not played",
                               SaveDataMgr::FILEPATH(GetFileName()).string(), mapInfoList[i].Id));
        unknownMaps.push_back(entries.at(i));
    }
    mapInfoList = std::move(kept);
}

}  // namespace game
