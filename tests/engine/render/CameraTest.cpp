/*
 * Joins one real camera and two virtual ones in a rig, changes the virtual ones, and checks after
 * some frames what the real camera shows.
 */
#include "engine/render/camera/CameraRig.h"
#include "engine/scene/Scene.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

class CameraTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        rig = Scene::Create("Rig").Add<CameraRig>();
        camera = rig->camera = Scene::Create("Camera").Add<Camera>();
        first = Scene::Create("First").Add<VirtualCamera>();
        second = Scene::Create("Second").Add<VirtualCamera>();
        rig->virtualCameras = {first, second};
    }

    Handle<CameraRig> rig;
    Handle<Camera> camera;
    Handle<VirtualCamera> first, second;
};

TEST_F(CameraTest, GlidesToTheViewWithTheHighestPriority) {
    second->Object().SetPosition({10, 0});
    second->halfHeight = 4;
    Step();
    // Neither has been given a priority yet, and the first in the list wins.
    EXPECT_EQ(camera->Position(), Vec2(0, 0));

    second->priority = 1;
    Wait(rig->blendSeconds / 2);
    EXPECT_NEAR(camera->Position().x, 5, 0.6f);
    Wait(rig->blendSeconds);
    // A halfHeight of 4 around (10, 0) puts the top edge at 4 and the bottom edge at -4.
    EXPECT_EQ(camera->WorldToViewport({10, 4}), Vec2(0.5f, 1));
    EXPECT_LT(Distance(camera->ScreenToWorld({540, 0}), {10, -4}), 1e-4f);
}

TEST_F(CameraTest, FollowsItsTargetAsFarAsTheBorderAndOutlivesIt) {
    SceneObject& target = Scene::Create("Target");
    target.SetPosition({3, 100});
    first->follow = target;
    first->lag = 1;
    first->border = Box{{-20, -20}, {20, 20}};
    Step();
    // Even with a lag the first frame is already at the target's x; only the border holds the
    // height back.
    EXPECT_EQ(camera->Position().x, 3);
    EXPECT_FLOAT_EQ(camera->VisibleArea().max.y, 20);

    target.Destroy();
    first->border = Box::Around({7, 7}, {1, 1});
    Step();
    EXPECT_EQ(camera->Position(), Vec2(7, 7));
}

}  // namespace
}  // namespace engine
