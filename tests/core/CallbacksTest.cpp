/*
 * Checks how the game calls back: timed events, posted events, seeded shuffles and singletons
 * first used by several threads at once. Listeners are registered as an owner with a function, and
 * the tests remove or destroy owners while a run is under way to see who is still reached. Timed
 * events need StartTime first and advance as Wait runs the frames.
 */
#include <gmock/gmock.h>

#include <map>
#include <numeric>
#include <thread>

#include "core/debug/Debugger.h"
#include "core/events/EventManager.h"
#include "core/time/TimeManager.h"
#include "core/time/UniqueName.h"
#include "core/utils/Tools.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using testing::ElementsAre;

// Something that listens, and can be destroyed.
struct Listener : Tracked {
    // Counts before it runs the hook, so the call is on record whatever the hook then does to the
    // listeners.
    void Hear() {
        ++calls;
        if (also) also();
    }

    int calls = 0;
    // Lets a test change the list of listeners from inside a running post or tick.
    std::function<void()> also;
};

// A plain singleton whose set-up takes a while.
class Slow : public Singleton<Slow> {
public:
    // Shared by all threads and atomic, so that a second set-up made at the same moment would be
    // counted too.
    static inline std::atomic<int> setUps{0};
    std::atomic<bool> ready{false};

protected:
    void Initialize() override {
        ++setUps;
        // Holds the set-up open long enough for the other threads to ask for the instance
        // meanwhile. As ready is set last, a thread that got the instance too early would find it
        // false.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        ready = true;
    }
};

class Callbacks : public EngineTest {};

TEST_F(Callbacks, ObjectsMadeTogetherGetTheirOwnNamesAndTickApart) {
    auto& clock = TimeManager::Instance();
    clock.StartTime();
    Listener first, second;
    const std::string firstName = UniqueName("Door"), secondName = UniqueName("Door");
    ASSERT_NE(firstName, secondName);
    // Registering returns -1 when it is refused, as for the name in use below.
    ASSERT_NE(clock.RegistTimeEvent(firstName, {&first, [&](int) { ++first.calls; }}), -1);
    ASSERT_NE(clock.RegistTimeEvent(secondName, {&second, [&](int) { ++second.calls; }}), -1);
    // A name in use is refused.
    EXPECT_EQ(clock.RegistTimeEvent(firstName, {&second, [](int) {}}), -1);

    Wait(1);
    // An event registered without an interval ticks every 0.1 seconds, so one second makes ten
    // calls.
    EXPECT_EQ(first.calls, 10);
    EXPECT_EQ(second.calls, 10);
    clock.UnRegistTimeEvent(firstName);
    Wait(1);
    EXPECT_EQ(first.calls, 10);
    EXPECT_EQ(second.calls, 20);
}

TEST_F(Callbacks, ARunReachesRemovedListenersButNoneWhoseOwnerIsGone) {
    // The first of three listeners takes the second off the list and destroys the third.
    std::vector<std::optional<Listener>> listeners(3);
    // The calls of each listener in order, with -1 for one that is destroyed.
    const auto calls = [&] {
        std::vector<int> counts;
        for (const auto& listener : listeners) counts.push_back(listener ? listener->calls : -1);
        return counts;
    };
    auto& bus = EventManager::Instance();
    for (auto& listener : listeners) listener.emplace();
    listeners[0]->also = [&] {
        // The same owner and method name the listener to take off; the second post runs this
        // again, when there is nothing left to remove.
        bus.UnRegisterEvent(GameEventType::GemUpdate, {&*listeners[1], &Listener::Hear});
        listeners[2].reset();
    };
    for (auto& listener : listeners) bus.RegisterEvent(GameEventType::GemUpdate, {&*listener, &Listener::Hear});
    bus.PostEvent(GameEventType::GemUpdate);
    // The second is off the list but still hears the post that was under way, while the third is
    // not called once destroyed. From the next post on, only the first is reached.
    EXPECT_THAT(calls(), ElementsAre(1, 1, -1));
    bus.PostEvent(GameEventType::GemUpdate);
    EXPECT_THAT(calls(), ElementsAre(2, 1, -1));
    // The destroyed owner's entry is gone as well, though nobody unregistered it.
    EXPECT_EQ(bus.ListenerCount(), 1);

    auto& clock = TimeManager::Instance();
    clock.StartTime();
    std::vector<std::string> names;
    for (auto& listener : listeners) {
        // Makes all three anew, so the counts start from 0 and the first has no hook until it is
        // set below.
        listener.emplace();
        names.push_back(UniqueName("Tick"));
        // The pointer is captured by value because the loop's reference ends with each turn.
        clock.RegistTimeEvent(names.back(), {&*listener, [self = &*listener](int) { self->Hear(); }});
    }
    listeners[0]->also = [&] {
        clock.UnRegistTimeEvent(names[1]);
        listeners[2].reset();
    };
    // One tick, which must treat removed and destroyed owners just as a post does.
    Wait(0.1f);
    EXPECT_THAT(calls(), ElementsAre(1, 1, -1));
    Wait(0.1f);
    EXPECT_THAT(calls(), ElementsAre(2, 1, -1));
    EXPECT_EQ(clock.TimeEventCount(), 1);
}

TEST_F(Callbacks, AKeyedPostReachesItsKeyAndTheUnkeyedInTheOrderOfRegistration) {
    auto& bus = EventManager::Instance();
    std::vector<std::string> heard;
    // Each its own owner, so that one can be told from another.
    std::map<std::string, Listener> owners;
    // A map keeps its elements in place as it grows, so the owners' addresses stay valid. Asking
    // again for "b" gives a new function with the same owner, and that is enough to unregister the
    // first. The name is copied into the function, as the argument may be gone when it is called.
    const auto hear = [&](const std::string& who) {
        return EventDelegate{&owners[who], [&heard, who] { heard.push_back(who); }};
    };
    bus.RegisterEvent(GameEventType::GunAttack, "a", hear("a1"));
    bus.RegisterEvent(GameEventType::GunAttack, hear("all1"));
    bus.RegisterEvent(GameEventType::GunAttack, "b", hear("b"));
    bus.RegisterEvent(GameEventType::GunAttack, "a", hear("a2"));
    bus.RegisterEvent(GameEventType::GunAttack, hear("all2"));

    // An empty key is still a key: it matches no keyed listener here and reaches just the unkeyed
    // ones. No key at all stands for a plain post, which reaches every listener.
    const struct {
        std::optional<std::string> key;
        std::vector<std::string> heard;
    } cases[] = {
        {"a", {"a1", "all1", "a2", "all2"}},
        {"b", {"all1", "b", "all2"}},
        {"nobody", {"all1", "all2"}},
        {"", {"all1", "all2"}},
        {std::nullopt, {"a1", "all1", "b", "a2", "all2"}},
    };
    for (const auto& post : cases) {
        heard.clear();
        post.key ? bus.PostEventTo(GameEventType::GunAttack, *post.key, {}) : bus.PostEvent(GameEventType::GunAttack);
        EXPECT_EQ(heard, post.heard) << post.key.value_or("(every one)");
    }

    // Taking a keyed listener off removes it from both kinds of post.
    bus.UnRegisterEvent(GameEventType::GunAttack, hear("b"));
    heard.clear();
    bus.PostEventTo(GameEventType::GunAttack, "b", {});
    bus.PostEvent(GameEventType::GunAttack);
    // The first two come from the post to "b", the other four from the plain post.
    EXPECT_THAT(heard, ElementsAre("all1", "all2", "a1", "all1", "a2", "all2"));
}

TEST_F(Callbacks, ShufflesFollowTheSeed) {
    const auto shuffles = [] {
        std::vector<std::vector<int>> results;
        std::vector<int> list(20);
        std::iota(list.begin(), list.end(), 0);
        for (int draw = 0; draw < 3; ++draw) results.push_back(Tools::RandomList(list));
        return results;
    };
    // A changed seed takes effect with the restart, which also begins the sequence again.
    options.seed = 7;
    Restart();
    const auto first = shuffles();
    Restart();
    EXPECT_EQ(shuffles(), first);
    // Draws within one run go on along the sequence, so the second order differs from the first.
    EXPECT_NE(first[0], first[1]);
    options.seed = 8;
    Restart();
    EXPECT_NE(shuffles(), first);
}

TEST_F(Callbacks, WorkerThreadsMayMakeASingletonReadTheClockAndLog) {
    // The clock is made on this thread before the workers read it, while Slow is left for them to
    // make.
    TimeManager::Instance();
    // The workers only count, and the counts are compared after all have been joined.
    std::atomic<int> unready = 0, stampless = 0;
    std::vector<std::thread> workers;
    for (int worker = 0; worker < 8; ++worker) {
        workers.emplace_back([&] {
            if (!Slow::Instance().ready) ++unready;
            if (TimeManager::Instance().TimeStamp() <= 0) ++stampless;
            Debugger::Log("a worker's line");
        });
    }
    for (std::thread& worker : workers) worker.join();
    EXPECT_EQ(Slow::setUps, 1);
    EXPECT_EQ(unready, 0);
    EXPECT_EQ(stampless, 0);
    EXPECT_TRUE(Logged("a worker's line"));
}

}  // namespace
}  // namespace game
