#pragma once

namespace game {

// The names under which the game server puts records into the data of a reply.
enum class RpKey {
    None = 0,
    tiskelInfo = 1,
    userInfo = 2,
    itemList = 4,
    result = 5,
    userCapital = 6,
    strengthInfo = 7,
    produceProgress = 8,
    orderList = 9,
    otherDiceResult = 10,
    positiveReward = 11,
    negativeReward = 12,
    destroyReward = 13,
    oppDestroyReward = 14,
    actionList = 15,
    rewardItemList = 16,
    finishResult = 17,
    messageList = 18,
    userList = 19,
    randomList = 20,
    warehouseList = 21,
    robberRollingRes = 22,
    opRes = 23,
    robberOutRes = 24,
    appearRes = 25,
    forkChoice = 26,
    placeCardRes = 27,
    sGameRes = 28,
    robRes = 29,
};

}  // namespace game
