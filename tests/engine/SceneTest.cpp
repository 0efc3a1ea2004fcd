/*
 * Pins down the life of scene objects: the order of their hooks, what becomes of handles, faults
 * in updates, parenting, scene loads, asset loads and component lookup. Most tests set up a few
 * objects, let frames pass with Step and compare a story or the error lines. Changes to objects
 * show at once, while scene loads, asset callbacks, OnStart and OnUpdate need a Step.
 */
#include "engine/scene/Scene.h"

#include <gmock/gmock.h>

#include "engine/assets/Template.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using SceneTest = EngineTest;
using Story = std::vector<std::string>;

// Writes its object's name and the hook into a story that the test owns. It holds that story by
// reference, up to its last hook, so the story must outlive the probe.
struct Probe : Component {
    explicit Probe(Story& story) : story(story) {}
    void Tell(const char* what) { story.push_back(Name() + " " + what); }
    void OnCreate() override { Tell(partner ? "created with partner" : "created"); }
    void OnEnable() override { Tell("enabled"); }
    void OnStart() override { Tell("started"); }
    void OnDisable() override { Tell("disabled"); }
    void OnDestroy() override { Tell("destroyed"); }
    void OnUpdate() override { onUpdate(); }

    Story& story;
    Handle<SceneObject> partner;
    Callback<> onUpdate;
};

TEST_F(SceneTest, HooksRunInOrderOnceTheWholeTemplateIsBuilt) {
    Story story;
    Handle<SceneObject> root = Scene::Build("a", [&](Builder root) {
        auto& probe = root.Add<Probe>(story);
        // The partner is set after Add has returned, so OnCreate can see it just because hooks
        // wait until the whole template is built.
        probe.partner = root.Child("b").Inactive();
        probe.partner->Add<Probe>(story);
    });
    // An inactive object is created but not enabled, so b has one entry where a has two. No frame
    // has run yet, so neither has started.
    EXPECT_THAT(std::exchange(story, {}), ElementsAre("a created with partner", "b created", "a enabled"));

    Step(2);
    root->Find("b")->SetActive(true);
    Step();
    root->Destroy();
    // OnStart comes once, in the first frame that finds the object active: a has one start for its
    // two frames, b starts after being switched on. Destroying goes from the parent down, each
    // object being disabled and then destroyed before its child's turn.
    EXPECT_THAT(story, ElementsAre("a started", "b enabled", "b started", "a disabled", "a destroyed", "b disabled",
                                   "b destroyed"));
    EXPECT_FALSE(root);
    EXPECT_THROW(root->Position(), std::logic_error);
}

TEST_F(SceneTest, AnObjectMayDestroyItselfOrThrowInItsUpdate) {
    Story story;
    auto& thrower = Scene::Create("thrower").Add<Probe>(story);
    thrower.onUpdate = {thrower, [] { throw std::runtime_error("oops"); }};
    auto& quitter = Scene::Create("quitter").Add<Probe>(story);
    quitter.onUpdate = {quitter, [&] {
                            quitter.Object().Destroy();
                            // The handles are dead by now and the last hooks have run, but the
                            // component's memory must last until its own callback returns.
                            quitter.Tell("still readable");
                        }};
    const Handle<Probe> stale = quitter;

    Step();
    // A new object may reuse the place of the destroyed one; the old handle must not come to life
    // with it.
    Scene::Create("takes the slot");

    EXPECT_EQ(story.back(), "quitter still readable");
    EXPECT_FALSE(stale);
    EXPECT_THAT(TakeErrors(), ElementsAre("Exception in Probe: oops"));
    // The thrower still lives and would write its last hooks into story, a local that goes before
    // the fixture does.
    Stop();
}

// A fault met every frame is one error line for the stretch of play, however long; the scene's load tells how
// often it came, and the next stretch logs it afresh. Each fault reads in the game's words, not a library's.
TEST_F(SceneTest, AFaultThatRecursIsLoggedOnceAStretchWithHowOftenItCame) {
    Story story;
    Scene::Define(1, [] {});
    auto& thrower = Scene::Create("thrower").Add<Probe>(story);
    // Both probes must survive the load below, or the second stretch would have no faults to log.
    thrower.Object().KeepAcrossScenes();
    thrower.onUpdate = {thrower, [] { throw std::runtime_error("oops"); }};
    auto& reader = Scene::Create("reader").Add<Probe>(story);
    reader.Object().KeepAcrossScenes();
    reader.onUpdate = {reader, [] { (void)std::vector<int>{}.at(6); }};

    Step(90);
    const auto both = ElementsAre("Exception in Probe: oops",
                                  "Exception in Probe: a place out of range, such as past the end of a list");
    EXPECT_THAT(TakeErrors(), both);
    Scene::Load(1);
    // The load waits for the frame's updates, so this frame's throw is still counted in the old
    // stretch: 90 + 1 = 91. The new stretch then begins with no error line.
    Step();
    EXPECT_TRUE(Logged("Exception in Probe: oops (91 times in all)"));
    EXPECT_THAT(TakeErrors(), ElementsAre());
    Step(9);
    EXPECT_THAT(TakeErrors(), both);
    Stop();
    EXPECT_TRUE(Logged("Exception in Probe: a place out of range, such as past the end of a list (9 times in all)"));
}

TEST_F(SceneTest, ReparentingKeepsTheChosenPlacementAndInheritsTheActiveFlag) {
    SceneObject& parent = Scene::Build("parent", [](Builder root) { root.At(10, 0).Scaled(2).Inactive(); });
    parent.SetLocalRotation(90);
    SceneObject& child = Scene::Build("child", [](Builder root) { root.At(10, 4); });

    child.SetParent(parent);
    // SetParent keeps the place in the world unless told otherwise. The child lies (0, 4) from the
    // parent; turned back by 90 degrees that is (4, 0), and halved for the scale of 2 it is (2,
    // 0).
    EXPECT_LT(Distance(child.LocalPosition(), {2, 0}), 1e-5f);
    EXPECT_EQ(child.LocalScale(), Vec2(0.5f, 0.5f));
    EXPECT_FALSE(child.IsActive());
    // A parent cannot hang below its own child, as that would close a loop.
    EXPECT_THROW(parent.SetParent(child), std::logic_error);

    parent.SetLocalPosition({0, 0});
    // The local (2, 0) is doubled to (4, 0) and turned by 90 degrees to (0, 4), so the child has
    // followed its parent.
    EXPECT_LT(Distance(child.Position(), {0, 4}), 1e-5f);
    // Keep::Local leaves the numbers alone and lets the place jump: the local (2, 0) now counts
    // from the world's origin. Free of the inactive parent, the child is active again by its own
    // flag.
    child.SetParent(nullptr, Keep::Local);
    EXPECT_LT(Distance(child.Position(), {2, 0}), 1e-5f);
    EXPECT_TRUE(child.IsActive());
}

TEST_F(SceneTest, ASceneLoadSparesOnlyKeptObjects) {
    Scene::Define(1, [] { Scene::Create("new"); });
    Scene::Create("kept").KeepAcrossScenes();
    Scene::Create("old");
    Scene::Load(1);
    Step();
    EXPECT_TRUE(Scene::Find("kept") && Scene::Find("new"));
    EXPECT_EQ(Scene::ObjectCount(), 2);
}

// Registered while the program's statics are set up, before any test runs. The builder gives the
// root no name; an instance is called Crate, after the key.
const RegisterTemplates templates{{"Test/Crate.prefab", [](Builder root) { root.Child("Lid"); }}};

TEST_F(SceneTest, LoadsCompleteLaterInOrderAndNeverForADeadOwner) {
    Story story;
    SceneObject& doomed = Scene::Create("doomed");
    const auto load = [&](Owner owner, const std::string& key) {
        Assets::Load<Template>(key, {owner, [&](Asset<Template> loaded) {
                                         story.push_back(loaded ? Scene::Copy(loaded->Instantiate()).name : "nothing");
                                     }});
    };
    load(Scene::Root(), "Test/Missing.prefab");
    load(doomed, "Test/Crate.prefab");
    load(Scene::Root(), "Test/Crate.prefab");
    doomed.Destroy();
    // A load does not call back from within the call that asks for it, even when it is bound to
    // fail.
    EXPECT_TRUE(story.empty());

    Step();
    // The missing asset still calls back, with an empty asset and in its turn; the load owned by
    // doomed is dropped.
    EXPECT_THAT(story, ElementsAre("nothing", "Crate"));
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("Test/Missing.prefab")));
}

// Interfaces that sit at different places within the components that have them.
struct Heard {
    virtual ~Heard() = default;
    int heard = 0;
};
struct Seen {
    virtual ~Seen() = default;
    int seen = 0;
};
struct HeardFirst : Component, Heard, Seen {};
struct SeenFirst : Component, Seen, Heard {};
struct Plain : Component {};

TEST_F(SceneTest, LookupsFindBasesAndInterfacesWhereverTheySitInEachClass) {
    SceneObject& object = Scene::Create("object");
    Plain& plain = object.Add<Plain>();
    const auto& first = object.Add<HeardFirst>();
    // The second round repeats the lookups, so an answer remembered from the first has to be right
    // as well.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(object.Get<Heard>().Get(), static_cast<const Heard*>(&first));
        EXPECT_EQ(object.Get<Seen>().Get(), static_cast<const Seen*>(&first));
        EXPECT_EQ(object.Get<Plain>().Get(), &plain);
    }
    SceneObject& other = Scene::Create("other");
    other.Add<Plain>();
    const auto& second = other.Add<SeenFirst>();
    for (int round = 0; round < 2; ++round) {
        // The interfaces sit in the other order here, so a place learnt from HeardFirst would give
        // a wrong pointer for SeenFirst.
        EXPECT_EQ(other.Get<Heard>().Get(), static_cast<const Heard*>(&second));
        EXPECT_EQ(other.Get<Seen>().Get(), static_cast<const Seen*>(&second));
        EXPECT_FALSE(other.Get<HeardFirst>());
    }
    // The search in children begins with the object itself, which has no children here.
    EXPECT_EQ(object.GetInChildren<Seen>().Get(), static_cast<const Seen*>(&first));
}

}  // namespace
}  // namespace engine
