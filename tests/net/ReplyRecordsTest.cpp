/*
 * Hands JSON texts straight to NetworkManager::DataAnalysis, with no server, and checks the record
 * that comes back. The key chooses both the member to read and the C++ type it becomes, so the
 * std::any has to be cast to exactly that type; an empty one means there is no record.
 */
#include "net/server/NetworkManager.h"
#include "net/server/RespType.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using ReplyRecordsTest = EngineTest;

std::any Analyse(const std::string& maps, const std::string& key) {
    return NetworkManager::DataAnalysis(JsonValue::parse(maps), key);
}

TEST_F(ReplyRecordsTest, ReadsTheRecordOfTheKeyAskedFor) {
    // The null in the list, the null name and the unknown member are all passed over.
    const auto user = std::any_cast<RespType::UserInfo>(
        Analyse(R"([null, {"userInfo":{"level":3,"nickName":null,"extra":1}, "robRes":{"count":1}}])", "userInfo"));
    EXPECT_EQ(user.level, 3);
    EXPECT_FALSE(user.isInStationForVisit);

    using Capital = std::map<int, int>;
    // JSON names are texts, so "1" has to be turned into the int 1.
    EXPECT_EQ(std::any_cast<Capital>(Analyse(R"([{"userCapital":{"1":5,"2":7}}])", "userCapital")),
              (Capital{{1, 5}, {2, 7}}));

    const auto dice = std::any_cast<RespType::DiceResult>(
        Analyse(R"([{"result":{"luckyRewardList":[{"boxItem":{"itemUid":5000000000}}],"itemStepMap":{"a":{"b":2}}}}])",
                "result"));
    // Too large for 32 bits, so the value shows that itemUid is read in full.
    EXPECT_EQ(dice.luckyRewardList.at(0).boxItem->itemUid, 5000000000);
    EXPECT_EQ(dice.itemStepMap.at("a").at("b"), 2);
}

TEST_F(ReplyRecordsTest, GivesNothingWhereThereIsNoSuchRecordAndNamesTheMemberOfAnotherShape) {
    using Lines = std::vector<std::string>;
    // Keys are matched by case. An object with two other members gives the "not found" line twice,
    // and a later null outweighs an earlier record.
    const std::tuple<std::string, std::string, Lines> cases[] = {
        {"[]", "userInfo", {}},
        {R"([{"userInfo":{}}])", "UserInfo", {}},
        {R"([{"a":1,"b":2}])", "messageList", {"rp key not found: messageList", "rp key not found: messageList"}},
        {R"([{"userInfo":{}},{"userInfo":null}])", "userInfo", {}},
        {R"([{"userInfo":4}])", "userInfo", {"A reply holds no UserInfo: data.userInfo is 4, not an object"}},
        {R"([{"userCapital":{"one":1}}])",
         "userCapital",
         {R"(A reply holds no map from int to int: data.userCapital has a member named "one", not a whole number)"}},
    };
    for (const auto& [maps, key, errors] : cases) {
        EXPECT_FALSE(Analyse(maps, key).has_value()) << maps;
        EXPECT_EQ(TakeErrors(), errors) << maps;
    }
}

}  // namespace

}  // namespace game
