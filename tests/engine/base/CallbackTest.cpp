#include "engine/base/Callback.h"

#include <gmock/gmock.h>

#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using CallbackTest = EngineTest;

TEST_F(CallbackTest, ARunningFunctionOutlivesItsReplacementAndCopiesKeepTheirOwn) {
    Tracked owner;
    const std::string longWord(40, 'a');  // Kept on the heap, where a freed function would show under ASan.
    std::vector<std::string> heard;
    Callback<> callback;
    callback = {&owner, [&, word = longWord] {
                    callback = {&owner, [&] { heard.push_back("replacement"); }};
                    heard.push_back(word);
                }};
    const Callback<> copy = callback;

    callback();
    callback();
    copy();
    EXPECT_THAT(heard, ElementsAre(longWord, "replacement", longWord));
}

}  // namespace
}  // namespace engine
