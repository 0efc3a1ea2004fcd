/*
 * Buys the first talent through its bubble on the talent page and checks when gems are taken and
 * the talent unlocked. Unlock sends a report with the negated price; only once the server accepts
 * it does the purse shrink, the talent count as bought and the sound play. A refusal or a dead
 * server changes nothing, and a purse too small leads to UIGemNotEnough without a report. SetGems
 * has to come before ToTalents, or the rows would be judged by an older purse.
 */
#include <atomic>
#include <thread>

#include "MenuTest.h"
#include "core/sound/SoundManager.h"
#include "data/DataManager.h"
#include "data/profile/PlayerLevelManager.h"
#include "engine/system/Settings.h"
#include "screens/menu/UIMain.h"
#include "screens/menu/dialogs/UIGemNotEnough.h"
#include "screens/menu/talents/UITalentBubble.h"
#include "towers/attack/GunTower.h"

namespace game {
namespace {

constexpr int TalentSound = 2004;

class TalentPageTest : public MenuTest {
protected:
    void SetUp() override {
        // The base class starts the game, which must be running before the tables and the level
        // are read.
        MenuTest::SetUp();
        first = DataManager::Instance().GetAllTalentInfo().at(0).TalentLeft;
        // A new profile is below the first talent's level.
        while (Level() < first.LevelId) PlayerLevelManager::Instance().GainExp(1);
    }
    // The rows show the purse as it was when the page came into view.
    void ToTalents() { Play("until UIMain\ntap UIMain/StoreTab\ntap UIMain/TalentTab\nwait 0.5"); }
    // UpdateGem takes a difference: with 50 gems, SetGems(10) passes -40.
    static void SetGems(int gems) { PlayerInfoManager::Instance().UpdateGem(gems - Gems()); }
    static int Bought() {
        const auto last = TalentInfoManager::Instance().GetLastNormalTalentInfo();
        return last ? last->Id : 0;
    }
    void OpenBubble(int talent) {
        driver->Tap(fmt::format("UIMain/Talent{}", talent));
        driver->Until("UITalentBubble");
    }
    // The talent sound, if it plays within a second.
    bool TalentSoundPlays() {
        return WaitUntil([] { return SoundManager::Instance()->PlayingCount(TalentSound) > 0; }, 1);
    }

    TalentInfo first;
};

TEST_F(TalentPageTest, ABoughtTalentCostsItsPriceOnceAndIsFeltInTheNextMatch) {
    // Ten gems over the price, so the purse must end at exactly 10; paying twice could not leave
    // that.
    SetGems(first.Price + 10);
    ToTalents();
    EXPECT_TRUE(IsShown(fmt::format("UIMain/Talent{}/Reminder", first.Id)));
    OpenBubble(first.Id + 1);
    // The second talent cannot be bought before the first, so its bubble has no button.
    EXPECT_FALSE(IsShown("UITalentBubble/Unlock"));
    // Beside the bubble.
    driver->Tap(Vec2{540, 1700});
    driver->UntilGone("UITalentBubble");

    OpenBubble(first.Id);
    EXPECT_EQ(TextOf("UITalentBubble/Price"), std::to_string(first.Price));
    driver->Tap("UITalentBubble/Unlock");
    driver->UntilGone("UITalentBubble");
    ASSERT_TRUE(WaitUntil([&] { return Bought() == first.Id; }));
    EXPECT_TRUE(TalentSoundPlays());
    EXPECT_EQ(Gems(), 10);
    EXPECT_EQ(TextOf("UIMain/GemCount"), "10");
    EXPECT_THAT(ReportsSince(0, 1), ElementsAre(Report{"talent", std::to_string(first.Id), -first.Price}));
    EXPECT_FALSE(IsShown(fmt::format("UIMain/Talent{}/Reminder", first.Id)));

    Restart();
    EXPECT_EQ(Bought(), first.Id);
    EXPECT_EQ(Gems(), 10);
    // The rest compares gun towers, which shows nothing unless this talent raises their damage.
    ASSERT_EQ(first.AttributeType, TalentAttributeType::GunHarm);
    StartQuietMatch();
    const Handle<GunTower> ours = Build(TowerType::GunTower).As<GunTower>();
    // The same tower in a robot's room has no talent behind it and gives the base value.
    const Handle<GunTower> theirs = Build(TowerType::GunTower, Match().m_robots[0]->m_tuple.first).As<GunTower>();
    // Rounded up: an attribute of 10 on a base of 15 gives 16.5, hence 17.
    EXPECT_EQ(ours->GetAttack(), static_cast<int>(std::ceil((1 + first.Attribute / 100.0f) * theirs->GetAttack())));
    // An attribute of 0 would satisfy the line above.
    EXPECT_GT(ours->GetAttack(), theirs->GetAttack());
}

// The server is slow to answer; meanwhile the bubble opens again and offers the talent once more.
TEST_F(TalentPageTest, OnlyOnePurchaseIsPendingAtATime) {
    std::atomic<bool> answer = false;
    server.On(ReportPath, [&](const LoopbackServer::Request&) {
        while (!answer) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return Reply{R"({"code":0})"};
    });
    waitForThreads = driver->waitForThreads = false;
    SetGems(first.Price);
    ToTalents();
    for (int attempt = 0; attempt < 2; ++attempt) {
        OpenBubble(first.Id);
        driver->Tap("UITalentBubble/Unlock");
        driver->UntilGone("UITalentBubble");
    }
    // Nothing is taken while the report is pending, so the purse still covered the second attempt;
    // only the pending purchase could stop it.
    EXPECT_EQ(Gems(), first.Price);
    EXPECT_EQ(Bought(), 0);
    answer = true;
    waitForThreads = driver->waitForThreads = true;
    ASSERT_TRUE(WaitUntil([&] { return Bought() == first.Id; }));
    Wait(1);
    EXPECT_EQ(Gems(), 0);
    EXPECT_EQ(ReportsSince(0, 1).size(), 1u);
}

TEST_F(TalentPageTest, ATalentThatIsRefusedOrCannotBeReportedCostsNothingAndStaysLocked) {
    const std::pair<const char*, std::function<void()>> servers[] = {
        {"refused", [&] { server.On(ReportPath, Reply{R"({"code":1001})"}); }},
        {"down", [&] { ReportTo(LoopbackServer::deadUrl); }},
    };
    for (const auto& [kind, prepare] : servers) {
        SCOPED_TRACE(kind);
        prepare();
        SetGems(first.Price);
        ToTalents();
        const size_t asked = server.Requests().size();
        OpenBubble(first.Id);
        driver->Tap("UITalentBubble/Unlock");
        // No change on the screen tells that the request has ended, so its log line is awaited.
        // The line holds the address in force, so the round with the dead server cannot be
        // satisfied by the first round's line.
        ASSERT_TRUE(
            WaitUntil([&] { return Logged("==POST==End:\t" + Settings::TextNamed("business_url") + ReportPath); }));
        EXPECT_FALSE(TalentSoundPlays());
        EXPECT_EQ(Gems(), first.Price);
        EXPECT_EQ(Bought(), 0);
        EXPECT_TRUE(IsShown(fmt::format("UIMain/Talent{}/Reminder", first.Id)));
        Restart();
        EXPECT_EQ(Gems(), first.Price);
        EXPECT_EQ(Bought(), 0);
        if (std::string(kind) == "refused") {
            // Still one request after the restart, so a refused purchase is not sent again.
            EXPECT_EQ(server.Requests().size(), asked + 1);
        }
        TakeErrors();
    }
}

TEST_F(TalentPageTest, AShortPurseOffersTheStore) {
    SetGems(first.Price - 1);
    ToTalents();
    EXPECT_FALSE(IsShown(fmt::format("UIMain/Talent{}/Reminder", first.Id)));
    // The background is tapped beside the dialog.
    for (const std::string button : {"UIGemNotEnough/Close", "Bg", "UIGemNotEnough/ToStore"}) {
        SCOPED_TRACE(button);
        OpenBubble(first.Id);
        driver->Tap("UITalentBubble/Unlock");
        driver->Until("UIGemNotEnough");
        EXPECT_FALSE(Showing<UITalentBubble>());
        button == "Bg" ? driver->Tap(Vec2{540, 1750}) : driver->Tap(button);
        driver->UntilGone("UIGemNotEnough");
        EXPECT_EQ(Showing<UIMain>()->CurrentPage(),
                  button.ends_with("ToStore") ? UIMain::StorePage : UIMain::TalentPage);
    }
    EXPECT_EQ(Gems(), first.Price - 1);
    // A short purse is noticed before the server is asked.
    EXPECT_THAT(Reports(), IsEmpty());
}

}  // namespace
}  // namespace game
