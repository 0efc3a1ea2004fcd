/*
 * Plays two small pieces of content, a rig and a clip, and checks poses, events, completions and
 * error lines frame by frame. The fixture puts both files among the resources and restarts the
 * engine before each test, and its figures write what they report into one string, heard. Other
 * tests replace a file, restart and compare the refusal word for word. A fault of content does not
 * throw: it leaves one error line and something that shows nothing. The last test loads the
 * shipped rigs and clips themselves.
 */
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

// The hand hangs from the arm, so unturned it stands at 10 + 20 = 30 along x. Wave turns the arm
// by 180 degrees in one second, with an event at the start and one halfway. Vanish has no events;
// it shows the hand's other picture at 0.1 s, and at 0.2 s neither slot has anything left to show.
constexpr const char* Figure = R"({
  "pictures": "ComnRes/Icon/",
  "bones": [{"name": "arm", "at": [10, 0]}, {"name": "hand", "parent": "arm", "at": [20, 0]}],
  "slots": [{"name": "hand", "picture": "coin", "attachments": {"rich": "gem"}}, {"name": "hat", "picture": "coin"}],
  "animations": {
    "wave": {"bones": {"arm": {"rotate": [[0, 0], [1, 180, "Linear"]]}}, "events": [[0, "lift"], [0.5, "top"]]},
    "vanish": {"slots": {"hand": {"show": [[0.1, "rich"], [0.2, ""]]}, "hat": {"alpha": [[0, 1], [0.2, 0]]}}}
  }})";

// Half a second long: Toy rises by 100 pixels and fades out evenly, and the event comes with the
// last key.
constexpr const char* Hop = R"({
  "objects": {"Toy": {"move": [[0, 0, 0], [0.5, 0, 100, "Linear"]], "alpha": [[0, 1], [0.5, 0, "Linear"]]}},
  "events": [[0.5, "landed"]]})";

constexpr std::string_view FigureRig = "rigs/figure.json";
const AnimationAsk Wave{"wave", FigureRig, "the figure plays to wave"};
const AnimationAsk Vanish{"vanish", FigureRig, "the figure plays to vanish"};
const SlotAsk Hand{"hand", FigureRig, "holds the figure's coin"};
// Built from Hand, so it has to stand after it: statics of one file are set up from top to bottom.
const AttachmentAsk Rich{Hand, "rich", FigureRig, "the figure's hand shows when it is rich"};
// The rigs in the table of malformed ones call their animation a, where they have one.
const AnimationAsk AnyA{"a", "rigs/bad.json", "a damaged figure would play"};

// Starts the engine again once its own two files are in place, so that each test finds them as it
// would shipped ones.
struct AnimationTest : EngineTest {
    void SetUp() override {
        ReplaceResource("rigs/figure.json", Figure);
        ReplaceResource("clips/Hop.json", Hop);
        Restart();
    }

    // Makes a figure that writes to heard: an event as its name and a space, a completed round
    // with an exclamation mark before the space. One pass of wave thus reads as lift top wave!
    Skeleton& MakeFigure(const std::string& key = "rigs/figure.json") {
        auto& skeleton = Scene::Create("Figure").Add<Skeleton>(key);
        skeleton.onEvent = {skeleton, [this](const std::string& name) { heard += name + " "; }};
        skeleton.onComplete = {skeleton, [this](const std::string& name) { heard += name + "! "; }};
        return skeleton;
    }

    // Lists what the figure shows in the order of its pose, each piece as the stem of its sprite's
    // key. Slots that show nothing are not in the pose, so they leave no gap in the list.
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
    figure.Play(Wave, true);
    Step(15);
    // 15 frames are 0.25 s, or 0.5 s at double speed. The arm has turned by 90 degrees, which
    // carries the hand from (30, 0) to 10 + 0 along x and 20 along y.
    EXPECT_LT(Distance(figure.Pose()[0].place.origin, {10, 20}), 0.01f);
    Step(45);
    // After 60 frames the animation has played for 2 s, two whole rounds. The lift of a third has
    // not come yet.
    EXPECT_EQ(heard, "lift top wave! lift top wave! ");

    heard.clear();
    figure.Play(Wave, false);
    Wait(3);
    EXPECT_EQ(heard, "lift top wave! ");
    // Played once, wave stays at its last key: turned by 180 degrees, the hand is at 10 - 20 =
    // -10. Stop, by contrast, returns the figure to the rest pose of the rig.
    EXPECT_LT(Distance(figure.Pose()[0].place.origin, {-10, 0}), 0.01f);
    figure.Stop();
    EXPECT_EQ(figure.Pose()[0].place.origin, Vec2(30, 0));
}

TEST_F(AnimationTest, ReplacedStoppedOrDestroyedAnimationDoesNotComplete) {
    const std::function<void(Skeleton&)> interruptions[]{
        [](Skeleton& figure) { figure.Stop(); }, [](Skeleton& figure) { figure.SetRig(nullptr); },
        [](Skeleton& figure) { figure.Object().Destroy(); }, [](Skeleton& figure) { figure.Play(Vanish, false); }};
    for (const auto& interrupt : interruptions) {
        Skeleton& figure = MakeFigure();
        // This takes the place of the callback from MakeFigure, so events no longer reach heard
        // and only completions do.
        figure.onEvent = {figure, [&](const std::string&) { interrupt(figure); }};
        // One frame now covers 100 / 60 s, about 1.67 s, so the first event, the second and the
        // end of wave all fall in the same step. The interruption comes in the middle of it, and
        // what was still to be told must be dropped.
        figure.timeScale = 100;
        figure.Play(Wave, false);
        Step(3);
    }
    // Only the last interruption starts another animation. Vanish runs to its end and says so;
    // wave does not complete in any of the four cases.
    EXPECT_EQ(heard, "vanish! ");
}

TEST_F(AnimationTest, SlotsShowTheirAttachmentsAndAnHeirPatchesThem) {
    ReplaceResource("rigs/heir.json", R"({"extends": "figure.json", "slots": [
        {"name": "hat", "remove": true}, {"name": "spark", "picture": "electric", "before": "hand"}]})");
    Restart();
    Skeleton& heir = MakeFigure("rigs/heir.json");
    // The heir drops the hat and puts its spark before the hand, and slots are drawn in that
    // order. The coin's folder is taken over from the rig it extends.
    EXPECT_EQ(Pictures(heir), "electric coin ");
    heir.SetAttachment(Rich);
    heir.Play(Wave, true);
    Step();
    // An attachment set by code stays while an animation plays that does not key the slot. Rich
    // was written for the figure's rig but works on the heir, which has the same slot and
    // attachment.
    EXPECT_EQ(Pictures(heir), "electric gem ");

    heir.SetRig(Assets::Get<Rig>("rigs/figure.json"));
    // A change of rig does not end the animation if the new rig has one of that name.
    EXPECT_EQ(heir.AnimationName(), "wave");
    heir.Play(Vanish, false);
    Step(9);
    // 9 frames are 0.15 s, past the key that shows the gem at 0.1 s and before the end, so the hat
    // is still there.
    EXPECT_EQ(Pictures(heir), "gem coin ");
    Step(9);
    // At 0.3 s the hand shows the empty name, which is nothing, and the hat's alpha is 0. A wholly
    // transparent slot is left out of the pose.
    EXPECT_EQ(Pictures(heir), "");
}

// Each refusal is one line that names the file and the member, in the words of the file's format.
TEST_F(AnimationTest, MalformedRigIsOneErrorThatNamesTheMemberAndShowsNothing) {
    // Joins numbered entries with commas. The entry is a format string, so its literal braces are
    // doubled. The cases ask for one entry more than the limit: 129, 17 and 65.
    const auto many = [](int count, const char* entry) {
        std::string list;
        for (int i = 0; i < count; ++i) list += fmt::format(fmt::runtime(entry), i) + (i + 1 < count ? "," : "");
        return list;
    };
    // Deep enough that a reader which called itself for each level without a limit could run out
    // of stack; the refusal has to come at level 13.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    // Wraps channels into an animation of the bone root. The rig lists no bones, yet root can be
    // named: the refusals are about the keys and not about the bone.
    const auto keyed = [](const std::string& channels) {
        return R"({"slots": [], "animations": {"a": {"bones": {"root": )" + channels + "}}}}";
    };
    const std::pair<std::string, std::string> cases[] = {
        {"{", "not valid JSON at line 1, column 2"},
        {"[]", "the document is a list, not an object"},
        {R"({"bones": []})", "slots is missing"},
        {R"({"pictures": "ComnRes/Icon/", "slots": [{"name": "coin"}, {"bone": "root"}]})", "slots[1].name is missing"},
        {R"({"extends": "bad.json"})", "the rig extends itself"},
        {R"({"slots": [{"name": "a", "bone": "missing"}]})", "slots[0].bone names no bone"},
        // A bone hangs only on one that comes before it, so parents never loop.
        {R"({"bones": [{"name": "a", "parent": "a"}], "slots": []})", "bones[0].parent names no bone before it"},
        {R"({"slots": [{"name": "a", "at": "left"}]})", "slots[0].at is a text, not a number or a list of two numbers"},
        {R"({"slots": [{"name": "a", "scale": [2]}]})", "slots[0].scale has 1 element, not the 2 it needs"},
        {R"({"slots": [{"name": "a", "tint": "#zz0000"}]})", "slots[0].tint is a text, not a colour such as #ff8080"},
        {R"({"slots": [{"name": "a", "hidden": 1}]})", "slots[0].hidden is 1, not true or false"},
        {R"({"slots": [], "skins": {"gold": {}}})", "skins.gold.pictures is missing"},
        {R"({"slots": [], "animations": {"walk": {"bones": {"hip": {}}}}})",
         "animations.walk.bones.hip is no bone of this rig"},
        // What an animation keys shows: a slot of the rig, an attachment of the slot.
        {R"({"slots": [], "animations": {"a": {"slots": {"hat": {"alpha": [[0, 1]]}}}}})",
         "animations.a.slots.hat is no slot of this rig"},
        {R"({"pictures": "ComnRes/Icon/", "slots": [{"name": "coin"}],
             "animations": {"a": {"slots": {"coin": {"show": [[0, ""], [0.1, "gem"]]}}}}})",
         "animations.a.slots.coin.show[1] shows \"gem\", which is no attachment of the slot coin"},
        {R"({"slots": [], "animations": {"a": []}})", "animations.a is a list, not an object"},
        {keyed(R"({"rotate": [[0, 1, "Wobble"]]})"), "animations.a.bones.root.rotate[0][2] names no easing"},
        {keyed(R"({"rotate": [[0.5, 1], [0.2, 2]]})"),
         "animations.a.bones.root.rotate[1] is at 0.2 s, earlier than the key before it at 0.5 s"},
        {keyed(R"({"move": [[0, 1]]})"), "animations.a.bones.root.move[0] has 2 elements, not the 3 it needs"},
        {keyed(R"({"move": [[0, 0, 1e300]]})"),
         "animations.a.bones.root.move[0][2] is 1e+300, not a number from -1,000,000 to 1,000,000"},
        {keyed(R"({"show": [[-1, "a"]]})"), "animations.a.bones.root.show[0][0] is -1, not a number from 0 to 3,600"},
        {R"({"slots": [], "animations": {"a": {"events": [[0, 5]]}}})", "animations.a.events[0][1] is 5, not a text"},
        // An heir is named by its own entries, wherever they land among those of the rig it extends.
        {R"({"extends": "figure.json", "slots": [{"name": "hat", "rotate": "x"}]})",
         "slots[0].rotate is a text, not a number from -1,000,000 to 1,000,000"},
        {R"({"extends": "figure.json", "slots": [{"name": "hat", "remove": "yes"}]})",
         "slots[0].remove is a text, not true or false"},
        {R"({"extends": "figure.json", "bones": {"name": "arm"}})", "bones is an object, not a list"},
        {R"({"extends": 5})", "extends is 5, not a text"},
        // A misspelt base is this rig's fault, not that of a file that is not there.
        {R"({"extends": "figur.json"})", "extends \"rigs/figur.json\", which is no rig"},
        {deep, "[0][0][0][0][0][0][0][0][0][0][0][0] is nested deeper than 12 levels"},
        {R"({"slots": [], "animations": {"a": )" + deep.substr(0, 20) + "1" + deep.substr(0, 20) + "}}",
         "animations.a[0][0][0][0][0][0][0][0][0][0] is nested deeper than 12 levels"},
        // Other files and pictures are found inside the resources only.
        {R"({"extends": "../x.json"})", "extends leads out of the resources folder"},
        {R"({"extends": "/etc/passwd"})", "extends leads out of the resources folder"},
        {R"({"slots": [{"name": "a", "picture": "../../x"}]})",
         "slots[0].picture leads out of the resources folder after pictures"},
        // Counts that would make a rig cost far more than its file.
        {R"({"slots": [], "bones": [)" + many(129, R"({{"name": "b{}"}})") + "]}",
         "bones has 129 entries, more than the 128 a rig may have"},
        {R"({"slots": [], "skins": {)" + many(17, R"("s{}": {{"pictures": ""}})") + "}}",
         "skins has 17 entries, more than the 16 a rig may have"},
        {R"({"slots": [], "animations": {)" + many(65, R"("a{}": {{}})") + "}}",
         "animations has 65 entries, more than the 64 a rig may have"},
    };
    for (const auto& [text, why] : cases) {
        ReplaceResource("rigs/bad.json", text);
        Restart();
        Skeleton& figure = MakeFigure("rigs/bad.json");
        // Playing on a rig that did not load must add no line of its own, as the single expected
        // line is all that may be there.
        figure.Play(AnyA, true);
        Step();
        EXPECT_TRUE(figure.Pose().empty());
        EXPECT_THAT(TakeErrors(), testing::ElementsAre("Cannot load rigs/bad.json: " + why)) << text.substr(0, 100);
    }
    // Named by a table.
    EXPECT_TRUE(MakeFigure("../rigs/figure.json").Pose().empty());
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("leads out of the resources folder")));
}

// Clips are refused in the same manner as rigs. Members may be left out, but objects is needed,
// even if empty.
TEST_F(AnimationTest, MalformedClipIsOneErrorThatNamesTheMember) {
    const std::pair<std::string, std::string> cases[] = {
        {"{}", "objects is missing"},
        {R"({"objects": []})", "objects is a list, not an object"},
        {R"({"objects": {"Toy": {"move": [[0, 0]]}}})", "objects.Toy.move[0] has 2 elements, not the 3 it needs"},
        {R"({"objects": {"Toy": {"tint": [[0, "red"]]}}})",
         "objects.Toy.tint[0][1] is a text, not a colour such as #ff8080"},
        {R"({"objects": {}, "loop": "yes"})", "loop is a text, not true or false"},
        {R"({"objects": {}, "duration": 86400})", "duration is 86400, not a number from 0 to 3,600"},
        {std::string(1000, '[') + std::string(1000, ']'),
         "[0][0][0][0][0][0][0][0][0][0][0][0] is nested deeper than 12 levels"},
    };
    for (const auto& [text, why] : cases) {
        ReplaceResource("clips/Bad.json", text);
        Restart();
        // A clip that cannot be read is null, not an empty clip that would seem to play.
        EXPECT_EQ(Assets::Get<Clip>("clips/Bad.json"), nullptr);
        EXPECT_THAT(TakeErrors(), testing::ElementsAre("Cannot load clips/Bad.json: " + why)) << text.substr(0, 100);
    }
}

TEST_F(AnimationTest, ClipMovesInPixelsInTheWorldAndOnTheCanvasAndReplaysFromItsRest) {
    // Switches its own object off on the last event, while the player on that object is still at
    // work on the clip.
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
        // Switched on again and replayed, the toy must start from its rest at y = 1. If it started
        // from where round one had left it, the height checked below would be off in the second
        // round.
        world.Object().SetActive(true);
        player.Play();
        Step(10);
        // Asking for the clip that is already playing lets it go on. 10 + 5 frames are 0.25 s,
        // halfway through the clip, so Toy is 50 pixels up at half alpha; a restart would have it
        // at a sixth.
        player.Play("Hop");
        Step(5);
        EXPECT_NEAR(sprite.Position().y, 1 + 50 * UnitsPerPixel, 1e-4);
        EXPECT_NEAR(sprite.color.a, 0.5f, 1e-3);
        Step(15);
        EXPECT_FALSE(world.Object().IsActive());
    }
    // The canvas counts in pixels, so the key's 100 is used as it is, where the world multiplies
    // by UnitsPerPixel. Nothing switched this object off, and it keeps the last key after the end.
    EXPECT_NEAR(group.Object().LocalPosition().y, 100, 1e-3);
    EXPECT_EQ(group.alpha, 0);
}

// A clip that names an object which its player does not hold is a fault of content: one line, naming the clip's
// file and the object, however often the clip is played.
TEST_F(AnimationTest, AClipPathThatNamesNothingIsOneLineNamingTheClipAndTheObject) {
    // Toy is there and has no child Nope, so the path fails at its second step.
    ReplaceResource("clips/Stray.json", R"({"objects": {"Toy/Nope": {"alpha": [[0, 1], [0.5, 0]]}}})");
    Restart();
    const Builder world(Scene::Create("World"));
    world.Child("Toy");
    world.Add<ClipPlayer>("clips/Stray.json").playOnEnable = true;
    for (int round = 0; round < 30; ++round) {
        // The odd rounds switch the object on, which plays the clip again: 15 of 30, the number in
        // the line that Stop writes.
        world.Object().SetActive(round % 2 == 1);
        Step();
    }
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("clips/Stray.json: World has nothing to animate at Toy/Nope"));
    Stop();
    EXPECT_TRUE(Logged("clips/Stray.json: World has nothing to animate at Toy/Nope (15 times in all)"));
}

// What the code asks of a rig that the rig lacks is a fault of content: one line a stretch of play for each, naming
// the rig and the name, and how often it came when the stretch ends. The slot then shows nothing.
TEST_F(AnimationTest, AnAskedNameThatTheRigLacksIsOneLineNamingTheRigAndTheName) {
    const AnimationAsk skip{"skip", FigureRig, "the figure plays to skip"};
    const SlotAsk foot{"foot", FigureRig, "holds the figure's shoe"};
    const AttachmentAsk poor{Hand, "poor", FigureRig, "the figure's hand shows when it is poor"};
    Skeleton& figure = MakeFigure();
    // Three rounds ask for the same three names, for one error line each and a count of 3 at the
    // end.
    for (int round = 0; round < 3; ++round) {
        figure.Play(skip, true);
        figure.ClearSlot(foot);
        figure.SetAttachment(poor);
        Step();
    }
    EXPECT_EQ(figure.AnimationName(), "");
    // This coin is the hat's. The hand lost its own to the unknown attachment, while the unknown
    // slot changed nothing in the others.
    EXPECT_EQ(Pictures(figure), "coin ");
    EXPECT_THAT(TakeErrors(),
                testing::ElementsAre("rigs/figure.json: no animation \"skip\"", "rigs/figure.json: no slot \"foot\"",
                                     "rigs/figure.json: no attachment \"poor\" in the slot \"hand\""));
    figure.SetAttachment(Rich);
    EXPECT_EQ(Pictures(figure), "gem coin ");
    Stop();
    EXPECT_TRUE(Logged("rigs/figure.json: no animation \"skip\" (3 times in all)"));
    EXPECT_TRUE(Logged("rigs/figure.json: no attachment \"poor\" in the slot \"hand\" (3 times in all)"));
}

// The check asks a rig as play does. The file that should hold a name is the nearest in the line of rigs whose
// source names it; for a name that none has, the first that gives the rig its animations or slots, and for an
// attachment the nearest that lists the slot's attachments, as a patch of a slot replaces them whole.
TEST_F(AnimationTest, AnAskIsAnsweredAsPlayFindsItAndHeldByTheSourceThatGivesIt) {
    // Three rigs in a line. The heir adds an animation, a slot and an attachment for the hat; the
    // grandchild changes nothing but the folder of pictures, so it should not be named as the
    // holder of anything.
    ReplaceResource("rigs/heir.json", R"({"extends": "figure.json", "animations": {"bow": {}},
        "slots": [{"name": "hat", "attachments": {"cap": "gem"}}, {"name": "spark", "picture": "electric"}]})");
    ReplaceResource("rigs/grandchild.json", R"({"extends": "heir.json", "pictures": "ComnRes/Icon/"})");
    Restart();
    const SlotAsk hat{"hat", "", ""};
    const std::string heir = "rigs/heir.json", grandchild = "rigs/grandchild.json", figure = "rigs/figure.json";
    // One question and its two answers: missing is empty when the rig has the name, and holder is
    // the file that has it or should have it. The ask is held by reference, so those below must
    // outlive the table.
    struct Case {
        const Ask& ask;
        std::string rig, name;
        std::optional<std::string> missing;
        std::string holder;
    };
    // Missing and Holder are given the rig and the name, so these asks lend no more than their
    // kind and, for an attachment, its slot. That is why there is one for the hand and one for the
    // hat.
    const AnimationAsk animation{"", "", ""};
    const SlotAsk slot{"", "", ""};
    const AttachmentAsk inHand{Hand, "", "", ""}, inHat{hat, "", "", ""};
    const Case cases[] = {
        {animation, grandchild, "wave", {}, figure},
        {animation, grandchild, "bow", {}, heir},
        {animation, grandchild, "skip", "no animation \"skip\"", figure},
        {slot, grandchild, "spark", {}, heir},
        {slot, grandchild, "hand", {}, figure},
        {slot, heir, "foot", "no slot \"foot\"", figure},
        {inHand, grandchild, "rich", {}, figure},
        {inHat, grandchild, "cap", {}, heir},
        {inHat, grandchild, "brim", "no attachment \"brim\" in the slot \"hat\"", heir},
        {inHat, figure, "brim", "no attachment \"brim\" in the slot \"hat\"", figure},
        {inHand, "rigs/none.json", "rich", "no rig of that name", "rigs/none.json"},
    };
    for (const auto& [ask, rig, name, missing, holder] : cases) {
        // Names the case in a failure, as the expectations below would not tell one row from
        // another.
        SCOPED_TRACE(fmt::format("{} {} in {}", NameOf(ask.kind), name, rig));
        EXPECT_EQ(ask.Missing(rig, name), missing);
        EXPECT_EQ(ask.Holder(rig, name), holder);
    }
    // Takes away whatever the question about rigs/none.json may have logged; this test does not
    // look at the wording.
    TakeErrors();
}

// Walks both folders to any depth, through linked folders too, so new content is covered without
// being listed here.
TEST_F(AnimationTest, EveryShippedRigAndClipLoads) {
    const std::filesystem::path root = Assets::Path("");
    for (const std::string kind : {"rigs", "clips"}) {
        for (const auto& file : std::filesystem::recursive_directory_iterator(
                 root / kind, std::filesystem::directory_options::follow_directory_symlink)) {
            if (file.path().extension() != ".json") continue;
            // Assets go by their path from the resources folder, such as rigs/figure.json, so the
            // root is cut off the path that was found.
            const std::string key = file.path().lexically_relative(root);
            EXPECT_TRUE(kind == "rigs" ? Assets::Get<Rig>(key) != nullptr : Assets::Get<Clip>(key) != nullptr) << key;
        }
    }
}

}  // namespace
}  // namespace engine
