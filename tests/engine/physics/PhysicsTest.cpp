/*
 * Builds small scenes of colliders and bodies, lets frames pass with Wait and Step, and compares
 * positions, contacts and ray hits with values worked out from the shapes. A Feeler writes the
 * contacts it is told of into one string, so that a whole history is checked in one comparison.
 */
#include "engine/physics/Physics.h"

#include "engine/base/Callback.h"
#include "engine/physics/Body.h"
#include "engine/physics/Contact.h"
#include "engine/scene/Builder.h"
#include "engine/scene/Scene.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

struct Feeler : Component, ContactListener {
    void OnContactEnter(const Contact& contact) override {
        heard += "+" + contact.other->name;
        onEnter();
    }
    void OnContactStay(const Contact&) override { ++stays; }
    void OnContactExit(const Contact& contact) override {
        // The other collider may be gone when a contact ends, so other can be null here, while
        // entering reads it unchecked.
        heard += "-" + (contact.other ? contact.other->name : "gone");
    }

    std::string heard;
    int stays = 0;
    // Runs after the name is noted, so it may end its own object; it is also called where a test
    // sets nothing.
    Callback<> onEnter;
};

struct PhysicsTest : EngineTest {
    static Builder At(const std::string& name, float x, float y = 0) { return Builder(Scene::Create(name)).At(x, y); }
};

TEST_F(PhysicsTest, BodySlidesSmoothlyAlongAWallOfCellsAndPassesWhatItIgnores) {
    std::vector<Vec2Int> cells;
    for (int x = -2; x < 12; ++x) cells.emplace_back(x, 1);
    At("Wall", 0).Add<Collider>().SetCells(cells, {1, 1});
    Collider& door = At("Door", 2).Add<Collider>().SetBox({1, 4});
    At("Post", 7).Add<Collider>().SetBox({1, 4});
    const Builder miner = At("Miner", 0);
    miner.Add<Body>().velocity = {3, 3};
    miner.Add<Collider>().SetCapsule({0.5f, 0.8f}).Ignore(door);

    // The capsule's top starts at 0.4 and meets the cells at 1 after 0.6 / 3 = 0.2 seconds, so the
    // slide is already under way when the frames are measured.
    Wait(0.5f);
    for (int frame = 0; frame < 60; ++frame) {
        const float before = miner.Object().Position().x;
        Step();
        ASSERT_NEAR(miner.Object().Position().x - before, 3 * FrameSeconds, 2e-3) << frame;
    }
    Wait(2);
    // The post's face is at 7 - 0.5 = 6.5, less half the capsule's width is 6.25. Below the wall
    // it rests at 1 - 0.4 = 0.6.
    EXPECT_NEAR(miner.Object().Position().x, 6.25f, 0.03f);
    EXPECT_NEAR(miner.Object().Position().y, 0.6f, 0.03f);

    miner.Object().Get<Body>()->velocity = {0, 0};
    miner.Object().SetPosition({0, -5});
    Wait(0.2f);
    EXPECT_EQ(miner.Object().Position(), Vec2(0, -5));
}

TEST_F(PhysicsTest, DrivenBodyHearsContactsOfItsLayersToTheirEndAndIsNotPushed) {
    const Builder walker = At("Walker", 0);
    walker.Add<Body>(Body::Kind::Driven);
    walker.Add<Collider>().SetCircle(0.3f).Touching(~MaskOf(layers::Obstacle));
    Feeler& feeler = walker.Add<Feeler>();
    At("Wall", 0).OnLayer(layers::Obstacle).Add<Collider>().SetBox({1, 1});
    Collider& door = At("Door", 3).Add<Collider>().SetBox({1, 1});

    // The door begins at 2.5 and the circle reaches 0.3 ahead: 2.3 touches, 2.1 ends at 2.4 and
    // does not, 2.4 touches again. At 0 it stands inside the wall, whose layer is masked out.
    for (const float x : {0.f, 2.3f, 2.1f, 2.4f}) {
        walker.Object().SetPosition({x, 0});
        Wait(0.1f);
        EXPECT_EQ(walker.Object().Position().x, x);
    }
    door.Object().Destroy();
    Wait(0.1f);
    EXPECT_EQ(feeler.heard, "+Door-Door+Door-gone");
    EXPECT_GE(feeler.stays, 6);
}

TEST_F(PhysicsTest, TriggerThatEndsItselfInAContactHitsOnlyOnce) {
    for (const char* name : {"A", "B"}) At(name, 0).Add<Collider>().SetCircle(0.3f);
    int hits = 0;
    for (const bool pooled : {false, true}) {
        const Builder shot = At("Shot", 0);
        shot.Add<Collider>().SetCapsule({0.1f, 0.4f}).AsTrigger();
        shot.Add<Feeler>().onEnter = {shot.Object(), [&hits, shot, pooled] {
                                          ++hits;
                                          if (!pooled) return shot.Object().Destroy();
                                          // The shot overlaps A and B at once. Coming back active
                                          // elsewhere, as a pooled object does, must not bring it
                                          // the second contact.
                                          shot.Object().SetActive(false);
                                          shot.At(9, 9).Object().SetActive(true);
                                      }};
        Wait(0.2f);
    }
    EXPECT_EQ(hits, 2);
}

TEST_F(PhysicsTest, RaysFindTheCollidersOfTheirLayersWhereTheyAreNow) {
    At("Far", 6).OnLayer(layers::Obstacle).Add<Collider>().SetBox({1, 1});
    // The scale turns the offset into -0.5 and the width into 2, so the box spans 1.5 to 3.5.
    At("Near", 3).OnLayer(layers::Obstacle).Scaled(-2, 2).Add<Collider>().SetBox({1, 1}, {0.25f, 0});
    At("Around", 0).Add<Collider>().SetCapsule({2, 1});

    std::string hits;
    for (const RayHit& hit : Physics::CastRayAll({0, 0}, {5, 0}, 10)) hits += hit.collider->Name();
    EXPECT_EQ(hits, "AroundNearFar");
    const LayerMask walls = MaskOf(layers::Obstacle);
    EXPECT_NEAR(Physics::CastRay({0, 0}, {1, 0}, 10, walls).value().distance, 1.5f, 1e-3);
    // No frame passes before the next ray, which must still see the move. Far begins at 5.5,
    // beyond the ray's length of 5.
    Scene::Find("Near")->SetPosition({3, 5});
    EXPECT_FALSE(Physics::CastRay({0, 0}, {1, 0}, 5, walls));
    EXPECT_FALSE(Physics::CastRay({0, 0}, {0, 0}, 5, walls));
}

}  // namespace
}  // namespace engine
