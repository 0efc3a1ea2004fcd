#include "data/profile/PlayerSaveData.h"

#include <nlohmann/json.hpp>

#include "core/files/JsonFields.h"
#include "core/saves/SaveDataMgr.h"
#include "data/DataManager.h"
#include "data/queries/Lookup.h"

namespace game {
namespace {

constexpr int UserId = 1;

using JsonFields::Span;

// What a saved number may be: ids and the like any whole number, amounts from 0 to their top.
constexpr Span GemCount{0, MaxGems};
constexpr Span ExpCount{0, MaxExp};
constexpr Span LevelCount{0, MaxPlayerLevel};
constexpr Span TalentEffect{0, MaxTalentEffect};

// Each record's members with their JSON keys, for writing and reading alike. A whole number may come with the
// values it may take, and an enumeration comes with all its members.

void Members(const PlayerInfo*, auto visit) {
    visit("Id", &PlayerInfo::Id);
    visit("NickName", &PlayerInfo::NickName);
    visit("RoleId", &PlayerInfo::RoleId);
    visit("Gem", &PlayerInfo::Gem, GemCount);
    visit("PlayerType", &PlayerInfo::PlayerType, Span{0, static_cast<int>(PlayerType::GameAI)});
    visit("Sex", &PlayerInfo::Sex);
    visit("playerLevel", &PlayerInfo::playerLevel, LevelCount);
    visit("playerGainedExp", &PlayerInfo::playerGainedExp, ExpCount);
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
    visit("LevelId", &TalentInfo::LevelId, LevelCount);
    visit("BuildingId", &TalentInfo::BuildingId);
    visit("Price", &TalentInfo::Price, GemCount);
    visit("Attribute", &TalentInfo::Attribute, TalentEffect);
    visit("AttributeType", &TalentInfo::AttributeType, Span{0, static_cast<int>(TalentAttributeType::MiningIncome)});
}

void Members(const UnLockTalentData*, auto visit) {
    visit("TalentNormalList", &UnLockTalentData::TalentNormalList);
    visit("TalentHighList", &UnLockTalentData::TalentHighList);
}

// A number that does not mean what the member holds, one with a fraction or out of its range, or an enumeration
// that is none of its members, would otherwise be cut or taken without a word: such a file is damaged.
template <class Value>
void ReadMember(const Json& json, const char* key, Value& member, Span span = {}) {
    const Json* found = JsonFields::Find(json, key);
    if (!found) return;
    if constexpr (std::is_same_v<Value, int>) {
        member = JsonFields::Whole(*found, key, span);
    } else if constexpr (std::is_enum_v<Value>) {
        member = static_cast<Value>(JsonFields::Whole(*found, key, span));
    } else {
        found->get_to(member);
    }
}

template <class T>
concept Record = std::same_as<T, PlayerInfo> || std::same_as<T, MapInfo> || std::same_as<T, TalentInfo> ||
    std::same_as<T, UnLockTalentData>;

}  // namespace

template <Record T>
void to_json(Json& json, const T& record) {
    Members(&record, [&](const char* key, auto member, auto...) { json[key] = record.*member; });
}

template <Record T>
void from_json(const Json& json, T& record) {
    if (!json.is_object())
        throw std::invalid_argument(fmt::format("{} stands where an object belongs", JsonFields::KindOf(json)));
    Members(&record,
            [&](const char* key, auto member, auto... span) { ReadMember(json, key, record.*member, span...); });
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
    std::optional<int> firstUnknown;
    for (size_t i = 0; i < mapInfoList.size(); ++i) {
        if (std::ranges::count(known, mapInfoList[i].Id) > 0) {
            kept.push_back(mapInfoList[i]);
            continue;
        }
        if (!firstUnknown) firstUnknown = mapInfoList[i].Id;
        unknownMaps.push_back(entries.at(i));
    }
    // One line however many there are: a damaged file must not flood the log.
    if (firstUnknown) {
        const std::string more = unknownMaps.size() > 1 ? fmt::format(" (and {} more)", unknownMaps.size() - 1) : "";
        Log::Error(fmt::format("{}: map {}{} is none of this game's maps; its entry is kept in the file but not played",
                               SaveDataMgr::FILEPATH(GetFileName()).string(), *firstUnknown, more));
    }
    mapInfoList = std::move(kept);
}

}  // namespace game
