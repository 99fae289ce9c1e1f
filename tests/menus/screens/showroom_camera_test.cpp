/*
 * Drives the showroom's orbit camera and the drag panel that steers it, in a small scene built in
 * code. The tests set orbit fields or send drags, run frames, then read the result either from
 * orbitX and orbitY, the wanted angles, or from where the camera stands, which follows those
 * angles over several frames. Tests that need exact yaw first switch orbitingNow off, since the
 * camera otherwise turns by itself.
 */
#include <gtest/gtest.h>

#include "engine/math.h"
#include "engine/pointer.h"
#include "menus/screens/wz_showroom_camera.h"
#include "menus/screens/wz_ui_mobile_drag.h"
#include "support/world_fixture.h"

namespace {

using game::Wz_ShowroomCamera;
using game::Wz_UIMobileDrag;

const engine::Vector3 kTurntable{3.0f, 0.5f, -2.0f};

class ShowroomCamera : public testing_support::WorldTest {
 protected:
  void SetUp() override {
    Load("Showroom", [this](engine::World& w) {
      auto turntable = w.CreateGameObject("Turntable");
      turntable->transform().set_position(kTurntable);
      camera = w.CreateGameObject("ShowroomCamera")->AddComponent<Wz_ShowroomCamera>();
      camera->target = turntable;
      auto panel = w.CreateGameObject("DragPanel");
      drag = panel->AddComponent<Wz_UIMobileDrag>();
      drag->canvas = w.CreateGameObject("canvas");
      drag->canvas_1 = w.CreateGameObject("canvas_1");
      // One canvas starts shown and the other hidden, so that a swap shows up in activeSelf.
      drag->canvas_1->SetActive(false);
    });
  }
  void Drag(float dx, float dy) {
    engine::PointerEventData event;
    event.delta = {dx, dy};
    // The handler is called directly, so no pointer or hit test takes part and the delta is all
    // that is set on the event.
    drag->OnDrag(event);
  }
  engine::Vector3 Position() const { return camera->transform().position(); }
  // Pitch and yaw the camera looks from, read off where it stands.
  float Pitch() const {
    const engine::Vector3 d = Position() - kTurntable;
    // Height over distance is the sine of the pitch: 4 units up at a distance of 8 gives
    // asin(0.5), 30 degrees.
    return glm::degrees(std::asin(d.y / engine::Magnitude(d)));
  }
  float Yaw() const {
    // The vector runs from camera to turntable, the reverse of the one in Pitch, so that a camera
    // standing on the negative z side reads 0, the same as orbitX 0.
    const engine::Vector3 d = kTurntable - Position();
    return engine::WrapAngle(glm::degrees(std::atan2(d.x, d.z)));
  }

  engine::Ref<Wz_ShowroomCamera> camera;
  engine::Ref<Wz_UIMobileDrag> drag;
};

TEST_F(ShowroomCamera, WithTheDefaultsItSettlesEightUnitsOutAndTurnsFiveDegreesASecond) {
  Seconds(2.0);
  EXPECT_NEAR(engine::Distance(Position(), kTurntable), 8.0f, 0.05f);
  EXPECT_FLOAT_EQ(camera->orbitY, 5.0f);  // the default pitch 0 lies below the bound
  EXPECT_NEAR(Pitch(), 5.0f, 0.1f);
  EXPECT_NEAR(camera->orbitX, 10.0f, 0.1f);
  const float yaw = Yaw();
  Seconds(1.0);
  // Taken from the position, this shows that the camera itself goes round and not just the orbitX
  // field.
  EXPECT_NEAR(Yaw() - yaw, 5.0f, 0.1f);
  // Looking at the turntable.
  const engine::Vector3 towards = engine::Normalized(kTurntable - Position());
  EXPECT_LT(engine::Angle(camera->transform().forward(), towards), 1.0f);
}

TEST_F(ShowroomCamera, ThePitchRuleTakesOffOneTurnThenHoldsTheBounds) {
  struct Case {
    float angle, expected;
  };
  // At most one turn is added or taken off before the bounds 5 and 35 apply: -400 becomes -40 and
  // is held at 5, 400 becomes 40 and is held at 35, and 1000 is still 640 after its turn.
  for (const Case c : {Case{20, 20}, Case{-400, 5}, Case{380, 20}, Case{400, 35}, Case{-370, 5},
                       Case{1000, 35}, Case{2, 5}})
    EXPECT_FLOAT_EQ(Wz_ShowroomCamera::ClampAngle(c.angle, 5, 35), c.expected) << c.angle;
  // One turn added gives -20, which lies inside these bounds and so comes back unchanged.
  EXPECT_FLOAT_EQ(Wz_ShowroomCamera::ClampAngle(-380, -30, 30), -20);
}

TEST_F(ShowroomCamera, DraggingTurnsWithoutBoundOnYawAndStopsAtThePitchBounds) {
  camera->orbitingNow = false;
  Frames(1);
  Drag(100.0f, 0.0f);
  // A delta of 100 gives 20 degrees, 0.2 for each unit, and the field changes within OnDrag,
  // before another frame runs.
  EXPECT_FLOAT_EQ(camera->orbitX, 20.0f);
  for (int i = 0; i < 50; ++i) Drag(1000.0f, -1000.0f);  // right and far down
  Frames(1);
  // Each of the 50 drags adds 1000 * 0.2 = 200 degrees, and the sum is kept without wrapping at
  // 360.
  EXPECT_FLOAT_EQ(camera->orbitX, 20.0f + 50 * 200.0f);
  EXPECT_FLOAT_EQ(camera->orbitY, 35.0f);
  Drag(0.0f, 1000.0f);  // up lowers the pitch
  Frames(1);
  EXPECT_FLOAT_EQ(camera->orbitY, 5.0f);
}

TEST_F(ShowroomCamera, AFrameOfATenthOfASecondMovesStraightToTheWantedPose) {
  camera->orbitingNow = false;
  camera->orbitX = 90.0f;
  camera->orbitY = 30.0f;
  world.Frame(0.1);
  // The camera stands 8 units behind the target along its own view. For pitch 30 and yaw 90 the
  // offset is about (-6.93, 4, 0), so the wanted position is about (-3.93, 4.5, -2).
  const engine::Vector3 wanted =
      engine::Euler(30.0f, 90.0f, 0.0f) * engine::Vector3(0, 0, -8) + kTurntable;
  EXPECT_LT(engine::Distance(Position(), wanted), 1e-3f);

  // With smoothing off even a short frame has to land on the pose, here after a quarter turn.
  camera->smooth = false;
  camera->orbitX = 180.0f;
  world.Frame(1.0 / 60.0);
  EXPECT_LT(
      engine::Distance(Position(),
                       engine::Euler(30.0f, 180.0f, 0.0f) * engine::Vector3(0, 0, -8) + kTurntable),
      1e-3f);
}

TEST_F(ShowroomCamera, FrozenPlayStopsTheTurningButTheCameraStillSettles) {
  Seconds(1.0);
  // Turning follows the scaled time and stops at scale 0, but the move towards the wanted pose
  // does not, so a pitch set now is still reached.
  world.time().set_timeScale(0.0f);
  const float yaw = camera->orbitX;
  camera->orbitY = 30.0f;
  Seconds(2.0);
  EXPECT_FLOAT_EQ(camera->orbitX, yaw);
  EXPECT_NEAR(Pitch(), 30.0f, 0.1f);
}

TEST_F(ShowroomCamera, ResetPutsTheViewAtItsHomeAngleWithinTheScenesBounds) {
  camera->orbitingNow = false;
  camera->ResetOrbit();
  Frames(1);
  EXPECT_FLOAT_EQ(camera->orbitX, -52.0f);
  EXPECT_FLOAT_EQ(camera->orbitY, 6.0f);
  // The home pitch of 6 now lies below the lower bound, so the bound wins.
  camera->minY = 10.0f;
  camera->ResetOrbit();
  Frames(1);
  EXPECT_FLOAT_EQ(camera->orbitY, 10.0f);
  camera->ToggleAutoRotation(true);
  Seconds(1.0);
  EXPECT_NEAR(camera->orbitX, -47.0f, 0.1f);
}

TEST_F(ShowroomCamera, WithoutATargetTheCameraSwitchesItselfOff) {
  camera->target.reset();
  Frames(1);
  EXPECT_FALSE(camera->enabled());
}

TEST_F(ShowroomCamera, EveryDragShowsTheGarageUntilTheButtonSwapsBack) {
  // The fixture does not assign this field: the drag component finds the camera on its own.
  ASSERT_EQ(drag->showroomCamera, camera);
  camera->orbitingNow = false;
  Drag(10.0f, 0.0f);
  EXPECT_FLOAT_EQ(camera->orbitX, 2.0f);
  EXPECT_TRUE(drag->canvas_1->activeSelf());
  EXPECT_FALSE(drag->canvas->activeSelf());
  drag->BackFromGarage();
  EXPECT_FALSE(drag->canvas_1->activeSelf());
  EXPECT_TRUE(drag->canvas->activeSelf());

  // Without a camera the panel still swaps the canvases.
  world.Destroy(engine::Ref<engine::GameObject>(&camera->gameObject()));
  Frames(1);
  Drag(10.0f, 0.0f);
  EXPECT_TRUE(drag->canvas_1->activeSelf());
  EXPECT_FALSE(drag->canvas->activeSelf());
}

}  // namespace
