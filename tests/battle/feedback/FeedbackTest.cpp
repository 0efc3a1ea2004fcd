/*
 * Checks the two kinds of feedback shown at a character: numbers that float up and bars that
 * shrink and grow. The numbers come from a pool that fills over several frames, so the test waits
 * for its size before it counts or reads. A bar changes at once and is read right after each call.
 */
#include <gmock/gmock.h>

#include "battle/feedback/Bars.h"
#include "battle/feedback/CountItem.h"
#include "battle/feedback/ProductShowItem.h"
#include "engine/render/world/SpriteRenderer.h"
#include "engine/render/world/WorldText.h"
#include "engine/scene/Builder.h"
#include "game_support/GameTest.h"

namespace game {
namespace {

using Feedback = GameTest;

int Showing(const CountItem& numbers) {
    // Counts by each item's own switch, whatever its parents are set to. An item that is off is
    // free for the next number.
    return static_cast<int>(
        std::ranges::count_if(numbers.productItems, [](const auto& item) { return item->Object().IsActiveSelf(); }));
}

TEST_F(Feedback, FloatingNumbersAreReusedAndOneMoreIsMadeOnlyWhenAllAreBusy) {
    for (const bool isHarm : {true, false}) {
        SCOPED_TRACE(isHarm ? "damage" : "yield");
        const Handle<CountItem> numbers = Scene::Create("Owner").Add<CountItem>();
        const auto show = [&](int number) {
            isHarm ? numbers->PlayHarmEffect(number, colors::Red, true) : numbers->PlayItemEffect(number);
        };
        show(5);
        Step();
        EXPECT_TRUE(numbers->productItems.empty()) << "nothing shows before the first numbers have arrived";

        numbers->InitItem(isHarm, 3);
        ASSERT_TRUE(WaitUntil([&] { return numbers->productItems.size() == 3; }));
        // A second call must not fill the pool again, so the size is still 3 after half a second.
        numbers->InitItem(isHarm, 3);
        Wait(0.5f);
        ASSERT_EQ(numbers->productItems.size(), 3u);
        EXPECT_EQ(Showing(*numbers), 0);

        // Three numbers take the three free items in order, and the fourth finds none and has one
        // made, which arrives later. So 12 is in item 0 and 15 in item 3.
        for (int number : {12, 13, 14, 15}) show(number);
        ASSERT_TRUE(WaitUntil([&] { return numbers->productItems.size() == 4; }));
        EXPECT_EQ(Showing(*numbers), 4);
        EXPECT_EQ(numbers->productItems[0]->text->text, isHarm ? "-12" : "+12");
        EXPECT_EQ(numbers->productItems[3]->text->text, isHarm ? "-15" : "+15");
        if (isHarm) {
            EXPECT_EQ(numbers->productItems[0]->text->color, colors::Red);
        }

        // Each number hides itself at the end of its clip, and is then the next one's.
        ASSERT_TRUE(WaitUntil([&] { return Showing(*numbers) == 0; }, 5));
        show(16);
        Wait(0.5f);
        // Item 0 is free again and is the first to be taken, so the pool stays at 4.
        EXPECT_EQ(numbers->productItems.size(), 4u);
        EXPECT_EQ(numbers->productItems[0]->text->text, isHarm ? "-16" : "+16");
    }
}

TEST_F(Feedback, ABarStaysBetweenItsEmptyAndFullWidths) {
    Progress& bar = *Scene::Build("Bar", [](Builder root) { AddBar(root, 0.4f, colors::Red); }).Get<Progress>();
    int decreases = 0;
    bar.InitProgress({bar, [&] { ++decreases; }});
    const auto width = [&] { return bar.valueRender->Size().x; };

    bar.DecreaseProgress(0.25f);
    // Amounts are shares of the full width: 0.4 - 0.25 * 0.4 = 0.3.
    EXPECT_NEAR(width(), 0.3f, 1e-6f);
    bar.MinValue = 0.05f;
    bar.DecreaseProgress(2);
    // 0.3 - 2 * 0.4 would be -0.5, so the width stops at MinValue.
    EXPECT_EQ(width(), 0.05f);
    bar.AddProgress(0.5f);
    // 0.05 + 0.5 * 0.4 = 0.25: the share is still of the full 0.4, not of the span above MinValue.
    EXPECT_NEAR(width(), 0.25f, 1e-6f);
    bar.AddProgress(1);
    EXPECT_EQ(width(), 0.4f);
    // The callback runs for each decrease, even one cut short at the minimum, and not for an
    // increase or a reset.
    EXPECT_EQ(decreases, 2);
    bar.DecreaseProgress(0.5f);
    bar.ResetProgress();
    EXPECT_EQ(width(), 0.4f);
    EXPECT_EQ(decreases, 3);
}

}  // namespace
}  // namespace game
