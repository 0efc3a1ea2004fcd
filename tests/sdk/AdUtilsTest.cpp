/*
 * Checks the two small records of watched ad videos kept in the preferences: which towers' upgrade
 * videos were shown, and how many store videos are left today. The tests go through the save and
 * show calls, compare the stored JSON text, then put in damaged text and expect the defaults back
 * with an error line for each record.
 */
#include <gmock/gmock.h>

#include "sdk/ads/AdUtils.h"

#include "core/Prelude.h"
#include "engine/system/Preferences.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using AdUtilsTest = EngineTest;

TEST_F(AdUtilsTest, RemembersUpgradeVideosInOrderUntilCleaned) {
    AdUtils::SaveInfo(TowerType::DoorTower, false);
    AdUtils::SaveInfo(TowerType::DigTower, true);
    EXPECT_FALSE(AdUtils::HasShown(TowerType::DoorTower));
    AdUtils::SaveInfo(TowerType::DoorTower, true);
    // The entry is not sorted by number: 201 stands before 101.
    EXPECT_EQ(Preferences::GetString("device_ad_info"), R"({"201":true,"101":true})");
    EXPECT_TRUE(AdUtils::HasShown(TowerType::DigTower));
    AdUtils::Clean();
    EXPECT_FALSE(AdUtils::HasShown(TowerType::DigTower));
}

TEST_F(AdUtilsTest, TheStoreOffersThreeVideosADay) {
    // The count is read before each show. The fourth show finds none left, and the fifth read
    // still gives 0, not a negative number.
    for (const int left : {3, 2, 1, 0, 0}) {
        EXPECT_EQ(AdUtils::GetStoreGemAdCount(), left);
        AdUtils::ShowStoreGemAd();
    }
    EXPECT_EQ(Preferences::GetString("store_gem_ad_info"), R"({"Key":")" + AdUtils::GetToday() + R"(","Value":0})");
    // Twenty-five hours on is another date whatever the time of day now, so the stored day no
    // longer matches and the count starts again at 3.
    Time::Simulate(Time::UtcNow() + std::chrono::hours(25));
    EXPECT_EQ(AdUtils::GetStoreGemAdCount(), 3);
}

TEST_F(AdUtilsTest, ADamagedEntryCostsOneLineAndCountsAsEmpty) {
    const std::string upgrades = "The preference device_ad_info cannot be read: ";
    const std::string store = "The preference store_gem_ad_info cannot be read: ";
    // The stored text, then the reason given by the upgrade record and the one given by the store
    // record. One text goes into both, so a text that suits one can still be refused by the other.
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"{oops", "not valid JSON at line 1, column 2", "not valid JSON at line 1, column 2"},
        {"[1]", "the document is a list, not an object", "the document is a list, not an object"},
        {R"({"Key":5,"101":true})", R"(the document has a member named "Key", not a whole number)",
         "Key is 5, not a text"},
        {R"({"101":1})", "101 is 1, not true or false", "Key is missing"},
        {R"({"Key":")" + AdUtils::GetToday() + R"(","Value":7})",
         R"(the document has a member named "Key", not a whole number)", "Value is 7, not a whole number from 0 to 3"},
    };
    for (const auto& [text, upgradesWhy, storeWhy] : cases) {
        Preferences::SetString("device_ad_info", text);
        Preferences::SetString("store_gem_ad_info", text);
        EXPECT_FALSE(AdUtils::HasShown(TowerType::DigTower)) << text;
        EXPECT_EQ(AdUtils::GetStoreGemAdCount(), 3) << text;
        // The upgrade record is read first, so its line comes first.
        EXPECT_THAT(TakeErrors(), testing::ElementsAre(upgrades + upgradesWhy, store + storeWhy)) << text;
    }
}

}  // namespace

}  // namespace game
