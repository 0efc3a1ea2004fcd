#include "net/server/RpKeyTypeMap.h"

#include "core/files/JsonRecord.h"
#include "net/server/RespType.h"

namespace game {
namespace {

using namespace RespType;

template <class T>
RpKeyTypeMap::RecordType Record(std::string_view name) {
    return {name, [](const engine::JsonField& value) {
                T record{};
                JsonRecord::Read(value, record);
                return RpKeyTypeMap::Converted{record, JsonRecord::Write(record).dump()};
            }};
}

struct Row {
    RpKey key;
    std::string_view name;
    std::optional<RpKeyTypeMap::RecordType> type;
};

const Row rows[] = {
    {RpKey::None, "None"},
    {RpKey::tiskelInfo, "tiskelInfo", Record<TiskelInfo>("TiskelInfo")},
    {RpKey::userInfo, "userInfo", Record<UserInfo>("UserInfo")},
    {RpKey::itemList, "itemList", Record<std::vector<ItemData>>("list of ItemData")},
    {RpKey::result, "result", Record<DiceResult>("DiceResult")},
    {RpKey::userCapital, "userCapital", Record<std::map<int, int>>("map from int to int")},
    {RpKey::strengthInfo, "strengthInfo", Record<StrengthInfo>("StrengthInfo")},
    {RpKey::produceProgress, "produceProgress", Record<std::vector<ProduceProgress>>("list of ProduceProgress")},
    {RpKey::orderList, "orderList", Record<std::vector<OrderItem>>("list of OrderItem")},
    {RpKey::otherDiceResult, "otherDiceResult", Record<OtherDiceResult>("OtherDiceResult")},
    {RpKey::positiveReward, "positiveReward", Record<VistorActionReward>("VistorActionReward")},
    {RpKey::negativeReward, "negativeReward", Record<VistorActionReward>("VistorActionReward")},
    {RpKey::destroyReward, "destroyReward", Record<VistorActionReward>("VistorActionReward")},
    {RpKey::oppDestroyReward, "oppDestroyReward", Record<VistorActionReward>("VistorActionReward")},
    {RpKey::actionList, "actionList", Record<std::vector<VistorActionInfo>>("list of VistorActionInfo")},
    {RpKey::rewardItemList, "rewardItemList", Record<std::vector<VistorActionReward>>("list of VistorActionReward")},
    {RpKey::finishResult, "finishResult", Record<FinishResult>("FinishResult")},
    {RpKey::messageList, "messageList"},
    {RpKey::userList, "userList", Record<std::vector<UserListItem>>("list of UserListItem")},
    {RpKey::randomList, "randomList", Record<std::vector<UserListItemIntNo>>("list of UserListItemIntNo")},
    {RpKey::warehouseList, "warehouseList", Record<warehouseData>("warehouseData")},
    {RpKey::robberRollingRes, "robberRollingRes", Record<RobberDiceResult>("RobberDiceResult")},
    {RpKey::opRes, "opRes"},
    {RpKey::robberOutRes, "robberOutRes"},
    {RpKey::appearRes, "appearRes", Record<robberInfoVo>("robberInfoVo")},
    {RpKey::forkChoice, "forkChoice", Record<ChooseForkResult>("ChooseForkResult")},
    {RpKey::placeCardRes, "placeCardRes", Record<PlaceCardRes>("PlaceCardRes")},
    {RpKey::sGameRes, "sGameRes"},
    {RpKey::robRes, "robRes", Record<robRes>("robRes")},
};

}  // namespace

const std::map<RpKey, RpKeyTypeMap::RecordType> RpKeyTypeMap::type_map = [] {
    std::map<RpKey, RecordType> types;
    for (const Row& row : rows) {
        if (row.type) types.emplace(row.key, *row.type);
    }
    return types;
}();

std::optional<RpKey> RpKeyTypeMap::KeyNamed(std::string_view name) {
    for (const Row& row : rows) {
        if (row.name == name) return row.key;
    }
    return std::nullopt;
}

}  // namespace game
