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
    EXPECT_EQ(Preferences::GetString("device_ad_info"), R"({"201":true,"101":true})");
    EXPECT_TRUE(AdUtils::HasShown(TowerType::DigTower));
    AdUtils::Clean();
    EXPECT_FALSE(AdUtils::HasShown(TowerType::DigTower));
}

TEST_F(AdUtilsTest, TheStoreOffersThreeVideosADay) {
    for (const int left : {3, 2, 1, 0, 0}) {
        EXPECT_EQ(AdUtils::GetStoreGemAdCount(), left);
        AdUtils::ShowStoreGemAd();
    }
    EXPECT_EQ(Preferences::GetString("store_gem_ad_info"), R"({"Key":")" + AdUtils::GetToday() + R"(","Value":0})");
    Time::Simulate(Time::UtcNow() + std::chrono::hours(25));
    EXPECT_EQ(AdUtils::GetStoreGemAdCount(), 3);
}

TEST_F(AdUtilsTest, ADamagedEntryCostsOneErrorAndCountsAsEmpty) {
    for (const char* text : {"{oops", "[1]", R"({"Key":5,"101":true})"}) {
        Preferences::SetString("device_ad_info", text);
        Preferences::SetString("store_gem_ad_info", text);
        EXPECT_FALSE(AdUtils::HasShown(TowerType::DigTower)) << text;
        EXPECT_EQ(AdUtils::GetStoreGemAdCount(), 3) << text;
        EXPECT_EQ(TakeErrors().size(), 2u) << text;
    }
}

}  // namespace

}  // namespace game
