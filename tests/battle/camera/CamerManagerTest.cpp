/*
 * Drives one camera manager through three jobs: following the miner, being dragged by a finger,
 * and closing in on a boss. The fixture points the camera at a miner and gives it a border, then
 * each test moves objects or fakes touches, lets frames pass and reads the main camera back.
 * Nothing is checked before a Step or a Wait, since the view follows over frames.
 */
#include "battle/camera/CamerManager.h"
#include "battle/camera/CameraMoveController.h"

#include "core/events/EventManager.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "game_support/GameTest.h"

namespace game {
namespace {

class CamerManagerTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        cameras = CamerManager::Instance();
        miner = Scene::Create("Miner");
        cameras->ChangePlayerLook(miner);
        // The box is 40 wide around the origin, so the border runs from -20 to 20 on both axes.
        // The drag test counts on the -20.
        cameras->SetBorder(Scene::Create("Border").Add<Collider>().SetBox({40, 40}));
    }

    Vec2 View() const { return cameras->mainCam->Position(); }

    // One frame's move of a finger that is down.
    void MoveFinger(float x) {
        Service<Input>().Move({x, 900});
        Step();
    }

    Handle<CamerManager> cameras;
    Handle<SceneObject> miner;
};

TEST_F(CamerManagerTest, FollowsTheMinerAndJumpsOnceToSomeoneElse) {
    miner->SetPosition({3, -2});
    Wait(2);
    EXPECT_LT(Distance(View(), {3, -2}), 0.01f);

    Vec2 announced{0, 0};
    const auto listen = [&](const EventArgs& args) { announced = {args.Get<float>(0), args.Get<float>(1)}; };
    EventManager::Instance().RegisterEvent(GameEventType::CameraMove, {miner, listen});
    SceneObject& robot = Scene::Create("Robot");
    robot.SetPosition({-6, 4});
    // The place is taken at the call: the robot's later move to {9, 9} must change neither the
    // view nor the announced point.
    cameras->ChangeOtherLook(robot);
    robot.SetPosition({9, 9});
    Wait(2);
    EXPECT_EQ(View(), Vec2(-6, 4));
    EXPECT_EQ(announced, Vec2(-6, 4));
}

TEST_F(CamerManagerTest, AFingerDragsTheViewWithinTheBorder) {
    cameras->StartMoveCam();
    cameras->moveController->OnPointerDown();
    Wait(1);
    EXPECT_EQ(View(), Vec2(0)) << "no touch, no drag";

    Service<Input>().Press({500, 900});
    Step();
    MoveFinger(600);
    // The view goes against the finger: 100 pixels to the right shift it 0.833 units to the left.
    EXPECT_NEAR(View().x, -0.833f, 0.001f);
    const Handle<CameraMoveController> drag = cameras->moveController;
    EXPECT_EQ(Vec2(drag->moveX, drag->moveY), Vec2(100, 0));
    EXPECT_NEAR(drag->moveV.x, -0.833f, 0.001f);
    // With time stopped the view holds still, moveV drops to zero and moveX keeps the 100 of the
    // last running frame.
    Time::SetScale(0);
    MoveFinger(700);
    EXPECT_NEAR(View().x, -0.833f, 0.001f);
    EXPECT_EQ(drag->moveX, 100);
    EXPECT_EQ(drag->moveV, Vec2(0));
    Time::SetScale(1);
    Step();
    EXPECT_EQ(Vec2(drag->moveX, drag->moveY), Vec2(0)) << "a finger that rests drags nothing";

    // Far more than the border allows, so the left edge of the view stops at -20. The excess is
    // not stored: 100 pixels back move the view by the full 0.833 at once.
    MoveFinger(9000);
    EXPECT_NEAR(cameras->mainCam->VisibleArea().min.x, -20, 0.001f);
    MoveFinger(8900);
    EXPECT_NEAR(cameras->mainCam->VisibleArea().min.x, -20 + 0.833f, 0.001f);

    cameras->StopMoveCam(miner);
    const Vec2 left = cameras->other_vir_cam->Position();
    MoveFinger(100);
    EXPECT_EQ(cameras->other_vir_cam->Position(), left);
}

TEST_F(CamerManagerTest, TheCloseUpWaitsZoomsAndFinishesUnlessTheMatchEnds) {
    SceneObject& boss = Scene::Create("Boss");
    boss.SetPosition({19, 0});
    int finished = 0;
    cameras->ZombieDeadCamAnim(boss, {boss, [&] { ++finished; }});
    Wait(0.95f);
    // The centre is one unit from the border at 20, so the close-up is not held inside the border
    // as a drag is.
    EXPECT_EQ(View(), Vec2(19, 0));
    EXPECT_FLOAT_EQ(cameras->mainCam->halfHeight, 8.6f);
    Wait(0.95f);
    EXPECT_EQ(finished, 0);
    Wait(0.5f);
    // 8.6 / 1.7 = 5.0588. The callback comes between 1.9 and 2.4 seconds after the call.
    EXPECT_NEAR(cameras->mainCam->halfHeight, 5.0588f, 0.001f);
    EXPECT_EQ(finished, 1);

    cameras->ZombieDeadCamAnim(boss, {boss, [&] { ++finished; }});
    Wait(1.5f);
    // Reset comes 1.5 seconds in, before the callback is due. It must restore the height by the
    // next frame and drop the callback for good, so the count stays at 1.
    cameras->Reset();
    Step();
    EXPECT_FLOAT_EQ(cameras->mainCam->halfHeight, 8.6f);
    Wait(2);
    EXPECT_EQ(finished, 1);
}

}  // namespace
}  // namespace game
