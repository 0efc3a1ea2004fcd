#include "data/profile/PlayerSaveData.h"

#include <nlohmann/json.hpp>

#include "core/saves/SaveDataMgr.h"
#include "data/DataManager.h"
#include "data/profile/ProfileBounds.h"
#include "data/queries/Lookup.h"
#include "engine/system/JsonField.h"

namespace game {
namespace {

constexpr int UserId = 1;

namespace Bounds = ProfileBounds;

// Each record's members with their JSON keys, for writing and reading alike. A whole number comes with the values
// it may take, and an enumeration with all its members.

void Members(const PlayerInfo*, auto visit) {
    visit("Id", &PlayerInfo::Id, Bounds::Any);
    visit("NickName", &PlayerInfo::NickName);
    visit("RoleId", &PlayerInfo::RoleId, Bounds::Any);
    visit("Gem", &PlayerInfo::Gem, Bounds::Gems);
    visit("PlayerType", &PlayerInfo::PlayerType, Bounds::Player);
    visit("Sex", &PlayerInfo::Sex, Bounds::Any);
    visit("playerLevel", &PlayerInfo::playerLevel, Bounds::Level);
    visit("playerGainedExp", &PlayerInfo::playerGainedExp, Bounds::Exp);
}

void Members(const MapInfo*, auto visit) {
    visit("Id", &MapInfo::Id, Bounds::Any);
    visit("UnlockCondition", &MapInfo::UnlockCondition, Bounds::Any);
    visit("Unlock", &MapInfo::Unlock);
    visit("Pass", &MapInfo::Pass);
}

void Members(const TalentInfo*, auto visit) {
    visit("Id", &TalentInfo::Id, Bounds::Any);
    visit("NextId", &TalentInfo::NextId, Bounds::Any);
    visit("LevelId", &TalentInfo::LevelId, Bounds::Level);
    visit("BuildingId", &TalentInfo::BuildingId, Bounds::Any);
    visit("Price", &TalentInfo::Price, Bounds::Gems);
    visit("Attribute", &TalentInfo::Attribute, Bounds::TalentEffect);
    visit("AttributeType", &TalentInfo::AttributeType, Bounds::TalentKind);
}

void Members(const UnLockTalentData*, auto visit) {
    visit("TalentNormalList", &UnLockTalentData::TalentNormalList);
    visit("TalentHighList", &UnLockTalentData::TalentHighList);
}

template <class T>
concept Record = std::same_as<T, PlayerInfo> || std::same_as<T, MapInfo> || std::same_as<T, TalentInfo> ||
    std::same_as<T, UnLockTalentData>;

template <Record T>
void Read(const JsonField& field, T& record);

// A number that does not mean what the member holds, one with a fraction or out of its range, or an enumeration
// that is none of its members, would otherwise be cut or taken without a word: such a file is damaged. A missing
// member keeps its value.
template <class Value>
void ReadMember(const JsonField& record, const char* key, Value& member, Bounds::Span span = {}) {
    const auto found = record.Find(key);
    if (!found) return;
    if constexpr (std::is_same_v<Value, int> || std::is_enum_v<Value>) {
        member = static_cast<Value>(found->Int(span.low, span.high));
    } else if constexpr (std::is_same_v<Value, bool>) {
        member = found->Bool();
    } else if constexpr (std::is_same_v<Value, std::string>) {
        member = found->Text();
    } else {
        member.clear();
        for (const JsonField& element : found->Elements()) Read(element, member.emplace_back());
    }
}

template <Record T>
void Read(const JsonField& field, T& record) {
    Members(&record,
            [&](const char* key, auto member, auto... span) { ReadMember(field, key, record.*member, span...); });
}

}  // namespace

template <Record T>
void to_json(Json& json, const T& record) {
    Members(&record, [&](const char* key, auto member, auto...) { json[key] = record.*member; });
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
    const JsonField record(json);
    Read(record["playerInfo"], playerInfo);
    mapInfoList.clear();
    for (const JsonField& entry : record["mapInfoList"].Elements()) Read(entry, mapInfoList.emplace_back());
    SetAsideUnknownMaps(json.at("mapInfoList"));
    unLockTalentData = {};
    if (const auto talents = record.Find("unLockTalentData")) Read(*talents, unLockTalentData);
    if (std::ranges::none_of(mapInfoList, &MapInfo::Unlock)) record["mapInfoList"].RefuseBecause("opens no map");
    // The miner is made from its role's row. Without the tables, as in the map editor, no miner is made.
    if (!RowsOf<Character>().empty() && !DataManager::Instance().GetCharacterById(playerInfo.RoleId)) {
        record["playerInfo"]["RoleId"].Refuse("the id of a character in the Character table");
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
