/*
 * Declares plain records for values in the replies of the game server. JSON_MEMBERS lists the
 * members of each record for reading from JSON, so a new member has to be added there as well. The
 * records hold no logic; a std::optional member tells a value that was not given from a zero.
 * NetworkManager::DataAnalysis hands a converted record back in a std::any, which gives it out
 * only under its exact type, even where two records have the same members.
 */
#pragma once

#include "core/files/JsonMembers.h"

// The records that replies of the game server can hold. Of these the game reads only UserInfo.
namespace game::RespType {

struct BuildingData {
    int buildingUid = 0;
    int level = 0;
    // An optional int that holds 0 still counts as true in a condition, so compare the value and
    // not just its presence. The same goes for isAiMap and isTerminal in TiskelInfo.
    std::optional<int> isOtherVisit;
    std::optional<int64_t> visitActionUid;
    int buildingStatus = 0;
    std::optional<int> landCoins;
    std::optional<int> times;
    JSON_MEMBERS(buildingUid, level, isOtherVisit, visitActionUid, buildingStatus, landCoins, times);
};

struct RewardLand {
    int rewardUid = 0;
    int isFunctionArea = 0;
    std::optional<int> count;
    std::optional<int> itemUid;
    std::optional<int> negativeItemUid;
    std::optional<int> positiveItemUid;
    std::optional<int> negativeItemCount;
    std::optional<int> positiveItemCount;
    std::optional<int> consumeItemCount;
    JSON_MEMBERS(rewardUid, isFunctionArea, count, itemUid, negativeItemUid, positiveItemUid, negativeItemCount,
                 positiveItemCount, consumeItemCount);
};

struct robberInfoVo {
    int aiId = 0;
    int appearTimes = 0;
    int currentStep = 0;
    int needQuit = 0;
    JSON_MEMBERS(aiId, appearTimes, currentStep, needQuit);
};

struct TiskelInfo {
    // The keys are text and sort as text: "10" comes before "2".
    std::map<std::string, BuildingData> mapInfo;
    std::vector<RewardLand> rewardList;
    std::optional<int> mapId;
    std::optional<int> isAiMap;
    std::optional<int> isTerminal;
    int isUserOperated = 0;
    std::optional<int> currentStep;
    std::string recordId;
    std::string targetUserUid;
    int hasNewMessage = 0;
    std::optional<int> avatarNo;
    // The type is written with its namespace because the member takes the same name; unqualified,
    // the name would change its meaning inside the struct.
    std::optional<RespType::robberInfoVo> robberInfoVo;
    int passLvCoins = 0;
    JSON_MEMBERS(mapInfo, rewardList, mapId, isAiMap, isTerminal, isUserOperated, currentStep, recordId, targetUserUid,
                 hasNewMessage, avatarNo, robberInfoVo, passLvCoins);
};

struct UserInfo {
    std::string userUid;
    std::string nickName;
    std::string avatar;
    std::string gender;
    std::string visitorUserUid;
    int avatarNo = 0;
    int level = 0;
    bool isFinishUserGuide = false;
    int userGuideProgress = 0;
    // Three states: not given, false and true. A bare condition on it is also true for a held
    // false.
    std::optional<bool> isInStationForVisit;
    JSON_MEMBERS(userUid, nickName, avatar, gender, visitorUserUid, avatarNo, level, isFinishUserGuide,
                 userGuideProgress, isInStationForVisit);
};

struct ItemData {
    int count = 0;
    // Wider than the int itemUid of RewardLand and VistorActionReward: a value above 2147483647
    // does not fit there.
    int64_t itemUid = 0;
    int isFuctionArea = 0;
    JSON_MEMBERS(count, itemUid, isFuctionArea);
};

struct DiceResultListItem {
    int64_t itemUid = 0;
    int count = 0;
    int coins = 0;
    // A pointer, since a struct cannot hold itself by value. It is null when there is no inner
    // item, and copies of an item share the inner one instead of duplicating it.
    std::shared_ptr<DiceResultListItem> boxItem;
    JSON_MEMBERS(itemUid, count, coins, boxItem);
};

struct DiceResult {
    int firstDiceNum = 0;
    int secondDiceNum = 0;
    int thirdDiceNum = 0;
    int stepNum = 0;
    int startStepNum = 0;
    int endStepNum = 0;
    std::vector<DiceResultListItem> rewardItemNormalList;
    std::vector<DiceResultListItem> rewardItemSpecialList;
    std::vector<DiceResultListItem> convertedRewardList;
    int rewardId = 0;
    int rewardNum = 0;
    std::vector<int> pathList;
    int diceNum = 0;
    std::map<std::string, std::map<std::string, int>> itemStepMap;
    std::vector<DiceResultListItem> luckyRewardList;
    JSON_MEMBERS(firstDiceNum, secondDiceNum, thirdDiceNum, stepNum, startStepNum, endStepNum, rewardItemNormalList,
                 rewardItemSpecialList, convertedRewardList, rewardId, rewardNum, pathList, diceNum, itemStepMap,
                 luckyRewardList);
};

// Has the members of DiceResult except diceNum, in another order. Nothing ties the two types
// together, so a change to a common member has to be made in both.
struct ChooseForkResult {
    int firstDiceNum = 0;
    int secondDiceNum = 0;
    int thirdDiceNum = 0;
    int stepNum = 0;
    int startStepNum = 0;
    int endStepNum = 0;
    std::vector<DiceResultListItem> convertedRewardList;
    std::vector<DiceResultListItem> rewardItemNormalList;
    std::vector<DiceResultListItem> rewardItemSpecialList;
    std::map<std::string, std::map<std::string, int>> itemStepMap;
    int rewardId = 0;
    int rewardNum = 0;
    std::vector<int> pathList;
    std::vector<DiceResultListItem> luckyRewardList;
    JSON_MEMBERS(firstDiceNum, secondDiceNum, thirdDiceNum, stepNum, startStepNum, endStepNum, convertedRewardList,
                 rewardItemNormalList, rewardItemSpecialList, itemStepMap, rewardId, rewardNum, pathList,
                 luckyRewardList);
};

struct RobberDiceResult {
    int diceNum = 0;
    int startStepNum = 0;
    int endStepNum = 0;
    int needQuit = 0;
    JSON_MEMBERS(diceNum, startStepNum, endStepNum, needQuit);
};

struct ProduceProgress {
    int64_t location = 0;
    int64_t buildingID = 0;
    // Int keys sort by number, 2 before 10, unlike the text keys of mapInfo.
    std::map<int, int> produceItem;
    int64_t endSecond = 0;
    JSON_MEMBERS(location, buildingID, produceItem, endSecond);
};

struct StrengthInfo {
    int currentCount = 0;
    int totalCount = 0;
    int surplusTime = 0;
    int totalTime = 0;
    JSON_MEMBERS(currentCount, totalCount, surplusTime, totalTime);
};

struct OrderItem {
    std::string orderId;
    std::map<int, int> inputItemMap;
    std::map<int, int> outputItemMap;
    int status = 0;
    int rewardExp = 0;
    int waitingSeconds = 0;
    JSON_MEMBERS(orderId, inputItemMap, outputItemMap, status, rewardExp, waitingSeconds);
};

struct OtherDiceResultRewardInfo {
    std::optional<int> itemUid;
    std::optional<int> count;
    std::optional<int> rewardUid;
    std::optional<int> negativeItemUid;
    std::optional<int> negativeItemCount;
    std::optional<int> positiveItemUid;
    std::optional<int> positiveItemCount;
    JSON_MEMBERS(itemUid, count, rewardUid, negativeItemUid, negativeItemCount, positiveItemUid, positiveItemCount);
};

struct OtherDiceResult {
    int diceNum = 0;
    int stepNum = 0;
    int startStepNum = 0;
    int endStepNum = 0;
    // Can be missing as a whole, and each member inside can be missing too, so a reader has to
    // test both levels.
    std::optional<OtherDiceResultRewardInfo> rewardInfo;
    JSON_MEMBERS(diceNum, stepNum, startStepNum, endStepNum, rewardInfo);
};

struct VistorActionReward {
    int count = 0;
    int itemUid = 0;
    JSON_MEMBERS(count, itemUid);
};

struct VistorActionInfo {
    int actionUid = 0;
    int count = 0;
    JSON_MEMBERS(actionUid, count);
};

struct FinishResult {
    std::vector<ItemData> outputItemList;
    JSON_MEMBERS(outputItemList);
};

struct UserListItem {
    std::string userUid;
    // Text here, while UserListItemIntNo, UserInfo and TiskelInfo hold avatarNo as a number.
    std::string avatarNo;
    JSON_MEMBERS(userUid, avatarNo);
};

struct UserListItemIntNo {
    std::string userUid;
    int avatarNo = 0;
    JSON_MEMBERS(userUid, avatarNo);
};

struct warehouseData {
    std::map<int, int> virtualStorage;
    std::map<int, int> real;
    JSON_MEMBERS(virtualStorage, real);
};

struct robRes {
    int64_t itemUid = 0;
    int count = 0;
    JSON_MEMBERS(itemUid, count);
};

struct PlaceCardRes {
    // An item that is present may itself carry a boxItem, so a reward can be nested.
    std::optional<DiceResultListItem> rewardItem;
    std::map<int, int> capital;
    int currentStep = 0;
    JSON_MEMBERS(rewardItem, capital, currentStep);
};

}  // namespace game::RespType
