#include "engine/animation/ClipPlayer.h"
#include "engine/animation/Skeleton.h"
#include "engine/render/world/SpriteRenderer.h"
#include "engine/scene/Builder.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Rect.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

constexpr const char* Figure = R"({
  "pictures": "ComnRes/Icon/",
  "bones": [{"name": "arm", "at": [10, 0]}, {"name": "hand", "parent": "arm", "at": [20, 0]}],
  "slots": [{"name": "hand", "picture": "coin", "attachments": {"rich": "gem"}}, {"name": "hat", "picture": "coin"}],
  "animations": {
    "wave": {"bones": {"arm": {"rotate": [[0, 0], [1, 180, "Linear"]]}}, "events": [[0, "lift"], [0.5, "top"]]},
    "vanish": {"slots": {"hand": {"show": [[0.1, "rich"], [0.2, ""]]}, "hat": {"alpha": [[0, 1], [0.2, 0]]}}}
  }})";

constexpr const char* Hop = R"({
  "objects": {"Toy": {"move": [[0, 0, 0], [0.5, 0, 100, "Linear"]], "alpha": [[0, 1], [0.5, 0, "Linear"]]}},
  "events": [[0.5, "landed"]]})";

struct AnimationTest : EngineTest {
    void SetUp() override {
        ReplaceResource("rigs/figure.json", Figure);
        ReplaceResource("clips/Hop.json", Hop);
        Restart();
    }

    Skeleton& MakeFigure(const std::string& key = "rigs/figure.json") {
        auto& skeleton = Scene::Create("Figure").Add<Skeleton>(key);
        skeleton.onEvent = {skeleton, [this](const std::string& name) { heard += name + " "; }};
        skeleton.onComplete = {skeleton, [this](const std::string& name) { heard += name + "! "; }};
        return skeleton;
    }

    static std::string Pictures(const Skeleton& skeleton) {
        std::string names;
        for (const auto& piece : skeleton.Pose())
            names += std::filesystem::path(piece.sprite->key).stem().string() + " ";
        return names;
    }

    std::string heard;
};

TEST_F(AnimationTest, UndrawnSkeletonPlaysAtItsSpeedAndTellsEventsAndEveryRound) {
    Skeleton& figure = MakeFigure();
    figure.timeScale = 2;
    figure.Play("wave", true);
    Step(15);
    EXPECT_LT(Distance(figure.Pose()[0].place.origin, {10, 20}), 0.01f);
    Step(45);
    EXPECT_EQ(heard, "lift top wave! lift top wave! ");

    heard.clear();
    figure.Play("wave", false);
    Wait(3);
    EXPECT_EQ(heard, "lift top wave! ");
    EXPECT_LT(Distance(figure.Pose()[0].place.origin, {-10, 0}), 0.01f);
    figure.Stop();
    EXPECT_EQ(figure.Pose()[0].place.origin, Vec2(30, 0));
}

TEST_F(AnimationTest, ReplacedStoppedOrDestroyedAnimationDoesNotComplete) {
    const std::function<void(Skeleton&)> interruptions[]{
        [](Skeleton& figure) { figure.Stop(); }, [](Skeleton& figure) { figure.SetRig(nullptr); },
        [](Skeleton& figure) { figure.Object().Destroy(); }, [](Skeleton& figure) { figure.Play("vanish", false); }};
    for (const auto& interrupt : interruptions) {
        Skeleton& figure = MakeFigure();
        figure.onEvent = {figure, [&](const std::string&) { interrupt(figure); }};
        figure.timeScale = 100;
        figure.Play("wave", false);
        Step(3);
    }
    EXPECT_EQ(heard, "vanish! ");
}

TEST_F(AnimationTest, SlotsShowTheirAttachmentsAndAnHeirPatchesThem) {
    ReplaceResource("rigs/heir.json", R"({"extends": "figure.json", "slots": [
        {"name": "hat", "remove": true}, {"name": "spark", "picture": "electric", "before": "hand"}]})");
    Restart();
    Skeleton& heir = MakeFigure("rigs/heir.json");
    EXPECT_EQ(Pictures(heir), "electric coin ");
    heir.SetAttachment("hand", "rich");
    heir.Play("wave", true);
    Step();
    EXPECT_EQ(Pictures(heir), "electric gem ");

    heir.SetRig(Assets::Get<Rig>("rigs/figure.json"));
    EXPECT_EQ(heir.AnimationName(), "wave");
    heir.Play("vanish", false);
    Step(9);
    EXPECT_EQ(Pictures(heir), "gem coin ");
    Step(9);
    EXPECT_EQ(Pictures(heir), "");
}

TEST_F(AnimationTest, MalformedRigIsOneErrorAndShowsNothing) {
    const auto many = [](int count, const char* entry) {
        std::string list;
        for (int i = 0; i < count; ++i) list += fmt::format(fmt::runtime(entry), i) + (i + 1 < count ? "," : "");
        return list;
    };
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    for (const std::string& text : {
             std::string("{"),
             std::string(R"({"extends": "bad.json"})"),
             std::string(R"({"slots": [{"name": "a", "bone": "missing"}]})"),
             std::string(R"({"slots": [], "animations": {"a": {"bones": {"root": {"rotate": [[0, 1, "Wobble"]]}}}}})"),
             // A bone hangs only on one that comes before it, so parents never loop.
             std::string(R"({"bones": [{"name": "a", "parent": "a"}], "slots": []})"),
             deep,
             R"({"slots": [], "animations": {"a": )" + deep.substr(0, 20) + "1" + deep.substr(0, 20) + "}}",
             // Other files and pictures are found inside the resources only.
             std::string(R"({"extends": "../x.json"})"),
             std::string(R"({"extends": "/etc/passwd"})"),
             std::string(R"({"slots": [{"name": "a", "picture": "../../x"}]})"),
             // Counts that would make a rig cost far more than its file.
             R"({"slots": [], "bones": [)" + many(129, R"({{"name": "b{}"}})") + "]}",
             R"({"slots": [], "skins": {)" + many(17, R"("s{}": {{"pictures": ""}})") + "}}",
             R"({"slots": [], "animations": {)" + many(65, R"("a{}": {{}})") + "}}",
         }) {
        ReplaceResource("rigs/bad.json", text);
        Restart();
        Skeleton& figure = MakeFigure("rigs/bad.json");
        figure.Play("a", true);
        Step();
        EXPECT_TRUE(figure.Pose().empty());
        EXPECT_EQ(TakeErrors().size(), 1u) << text.substr(0, 100);
    }
    ReplaceResource("clips/Bad.json", std::string(1000, '[') + std::string(1000, ']'));
    Restart();
    EXPECT_EQ(Assets::Get<Clip>("clips/Bad.json"), nullptr);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("nested deeper")));
    // Named by a table.
    EXPECT_TRUE(MakeFigure("../rigs/figure.json").Pose().empty());
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("leads out of the resources folder")));
}

TEST_F(AnimationTest, ClipMovesInPixelsInTheWorldAndOnTheCanvasAndReplaysFromItsRest) {
    struct Hider : Component, ClipListener {
        void OnClipEvent(const std::string& name) override { Object().SetActive(name != "landed"); }
    };
    const Builder world(Scene::Create("World")), canvas(Scene::Create("Canvas"));
    auto& sprite = world.Child("Toy").At(1, 1).Add<SpriteRenderer>();
    auto& group = canvas.Child("Toy").Add<CanvasGroup>();
    Rect::Of(group.Object());
    world.Add<Hider>();
    ClipPlayer& player = world.Add<ClipPlayer>("clips/Hop.json");
    canvas.Add<ClipPlayer>("clips/Hop.json").Play();

    for (int round = 0; round < 2; ++round) {
        world.Object().SetActive(true);
        player.Play();
        Step(10);
        player.Play("Hop");
        Step(5);
        EXPECT_NEAR(sprite.Position().y, 1 + 50 * UnitsPerPixel, 1e-4);
        EXPECT_NEAR(sprite.color.a, 0.5f, 1e-3);
        Step(15);
        EXPECT_FALSE(world.Object().IsActive());
    }
    EXPECT_NEAR(group.Object().LocalPosition().y, 100, 1e-3);
    EXPECT_EQ(group.alpha, 0);
}

TEST_F(AnimationTest, EveryShippedRigAndClipLoads) {
    const std::filesystem::path root = Assets::Path("");
    for (const std::string kind : {"rigs", "clips"}) {
        for (const auto& file : std::filesystem::recursive_directory_iterator(
                 root / kind, std::filesystem::directory_options::follow_directory_symlink)) {
            if (file.path().extension() != ".json") continue;
            const std::string key = file.path().lexically_relative(root);
            EXPECT_TRUE(kind == "rigs" ? Assets::Get<Rig>(key) != nullptr : Assets::Get<Clip>(key) != nullptr) << key;
        }
    }
}

}  // namespace
}  // namespace engine
