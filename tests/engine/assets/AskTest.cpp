/*
 * Checks that an ask's patterns turn into a name and a holder for each fill, and that an ask stays
 * in Ask::All() just as long as it lives. The ask used here finds its content in a static list,
 * which a test sets before it calls Missing.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/assets/Ask.h"

namespace engine {
namespace {

// An ask of a kind that content answers from a list the test keeps.
class ListedAsk : public AskOf<ListedAsk> {
public:
    ListedAsk(std::string_view pattern, std::string_view in, AskValues values = {},
              std::source_location where = std::source_location::current())
        : AskOf(AskKind::Key, pattern, in, "the test reads", std::move(values), where) {}

    std::optional<std::string> Missing(const std::string& in, const std::string& name) const override {
        if (std::ranges::count(given, in + "/" + name)) return std::nullopt;
        return "no key " + name;
    }

    // Shared by every ListedAsk and kept between tests, so a test that calls Missing sets it
    // first.
    inline static std::vector<std::string> given;
};

std::string Read(const Asked<ListedAsk>& asked) {
    return asked.In() + "/" + asked.Name();
}

TEST(Ask, APatternMakesANameAndAHolderForEachFill) {
    const ListedAsk plain{"speed", "tables/Global.csv"};
    // {0} goes into the name and {1} into the holder: the values 8 and gate give door_8 in
    // rigs/gate.json.
    const ListedAsk levels{"door_{0}", "rigs/{1}.json",
                           {"two levels", [] { return std::vector<Ask::Fill>{{"1", "door"}, {"8", "gate"}}; }}};

    EXPECT_EQ(Read(plain), "tables/Global.csv/speed");
    EXPECT_EQ(Read(levels(8, "gate")), "rigs/gate.json/door_8");
    EXPECT_EQ(plain.Fills(), std::vector<Ask::Fill>{Ask::Fill{}});
    EXPECT_THROW(Read(levels), std::logic_error) << "a pattern asked for without its values";

    ListedAsk::given = {"rigs/door.json/door_1"};
    std::vector<std::string> missing;
    for (const Ask::Fill& fill : levels.Fills()) {
        if (auto why = levels.Missing(levels.InFor(fill), levels.NameFor(fill))) missing.push_back(*why);
    }
    EXPECT_EQ(missing, std::vector<std::string>{"no key door_8"});
}

TEST(Ask, EveryAskIsListedWhileItLivesWithWhereItWasMade) {
    const auto listed = [](const Ask* ask) { return std::ranges::count(Ask::All(), ask); };
    const Ask* gone = nullptr;
    {
        // The check of where.line() counts back exactly two lines to this declaration, so no line
        // may come between them.
        const ListedAsk ask{"speed", "tables/Global.csv"};
        EXPECT_EQ(listed(&ask), 1);
        EXPECT_EQ(ask.where.line(), __LINE__ - 2u);
        EXPECT_NE(std::string(ask.where.file_name()).find("AskTest.cpp"), std::string::npos);
        // Kept only to compare addresses; the ask is gone when it is looked up again.
        gone = &ask;
    }
    EXPECT_EQ(listed(gone), 0);
}

}  // namespace
}  // namespace engine
