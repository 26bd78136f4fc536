/*
 * Checks touches on two levels. The tap tests play a real battle, send a finger through the
 * platform and count the entities marked with a TapEvent. The gesture tests call CameraGestures
 * directly on a camera with fixed data, and PlayerInput carries the state of a pan from call to
 * call.
 */
#include "battle/input/CameraGestures.h"
#include "battle/input/InputData.h"
#include "battle/input/PlayerInput.h"
#include "battle/session/Battlefield.h"
#include "core/spatial/Transformable.h"
#include "engine/input/Input.h"
#include "support/GameTest.h"
#include "support/WorldTest.h"

namespace game {
namespace {

/// A battle in which both bases can be tapped.
class TapTest : public GameTest {
 protected:
  void SetUp() override {
    Start();
    player.Tap(Target::Object("StartBattleButton"));
    // The camera glides in first; a screen point worked out before it rests would miss the base
    // later.
    RunSeconds(6);
    for (int building : *Filter<Building>()) TransformOf(building).Layer = Layer::Named("TapObject");
    base = Filter<Building, EnemyBuilding>()->First();
    onBase = Runtime().MainCamera->WorldToScreen(PositionOf(base) + AxisUp);
    RunFrames(2);
  }

  /// How many entities carry a tap in the frame in which the finger lifts.
  int TapsOfTouch(Vec2 down, Vec2 up) {
    platform.Press(down);
    // Each step gets a frame of its own, and the events are counted right after the last, since
    // they live for one frame.
    RunFrames(1);
    platform.Move(up);
    RunFrames(1);
    platform.Release(up);
    RunFrames(1);
    return Filter<TapEvent>()->Count();
  }

  int base = EcsEntity::None;
  Vec2 onBase;
};

TEST_F(TapTest, ATouchThatBeginsOffTheInterfaceMarksWhatItEndsOnForOneFrame) {
  const Vec2 onRoad = Runtime().MainCamera->WorldToScreen({});
  const Vec2 onButton = player.WaitFor(Target::Object("BuyType1")).TouchPoint.value();

  EXPECT_EQ(TapsOfTouch(onBase, onBase), 1);
  EXPECT_TRUE(Has<TapEvent>(base));
  RunFrames(1);
  EXPECT_FALSE(Has<TapEvent>(base));

  EXPECT_EQ(TapsOfTouch(onRoad, onBase), 1);
  EXPECT_EQ(TapsOfTouch(onBase, onRoad), 0);
  EXPECT_EQ(TapsOfTouch(onButton, onBase), 0);
  Shared<UiService>::Get().DisableInput(this);
  EXPECT_EQ(TapsOfTouch(onBase, onBase), 0);
}

class CameraGesturesTest : public WorldTest {
 protected:
  CameraGesturesTest() {
    data.DragSpeed = 10;
    data.MinEdgePosition = {-3, 0, -3};
    data.MaxEdgePosition = {3, 0, 3};
    camera.FieldOfView = data.MinFieldOfView;
    camera.Object().SetPosition({0, 20, 0});
    camera.Object().SetRotation(FromEuler({40, 90, 0}));
    RunFrames(1);
  }

  Vec3 Place() const { return camera.Object().Position(); }

  InputData data;
  Camera& camera = *Runtime().MainCamera;
  // Stands after data and camera because members are built in the order of their declaration.
  CameraGestures gestures{data, camera};
  PlayerInput input{.Mode = PlayerInputMode::Default, .LastTouchPosition = Vec3()};
};

TEST_F(CameraGesturesTest, APanStartsPastItsThresholdDragsTheGroundAndGlidesToTheEdge) {
  gestures.Pan(input, {0, 30});
  EXPECT_EQ(input.Mode, PlayerInputMode::Default);
  // 30 pixels are not enough, 31 are; the call that starts the pan doesn't move the camera yet.
  gestures.Pan(input, {0, 31});
  EXPECT_EQ(input.Mode, PlayerInputMode::MovingCamera);
  EXPECT_EQ(Place(), Vec3(0, 20, 0));

  // The camera looks along +x, so a finger that moves up the screen takes it back along x.
  gestures.Pan(input, {0, 31 + Platform::Get().ScreenSize().y / 10.0f});
  // A tenth of the screen's height at a DragSpeed of 10 makes 1 unit.
  EXPECT_LT(glm::distance(Place(), Vec3(-1, 20, 0)), 0.001f);
  EXPECT_NEAR(glm::length(input.InertiaVelocity), data.MaxInertiaSpeed, 0.001f);

  for (int frame = 0; frame < 600; ++frame) gestures.Glide(input);
  EXPECT_NEAR(Place().x, -3, 0.1f);
  EXPECT_NEAR(glm::length(input.InertiaVelocity), 0, 0.001f);
}

TEST_F(CameraGesturesTest, APinchZoomsWithinItsLimits) {
  const auto spreadBy = [&](float pixels) {
    gestures.Pinch({.Position = {0, 0}}, {.Position = {200, 0}, .Delta = {pixels, 0}});
    return camera.FieldOfView;
  };
  // The calls build on each other: 8 pixels closer widen the view from MinFieldOfView to 24, and
  // the larger steps stop at the limits.
  EXPECT_FLOAT_EQ(spreadBy(-8), 24);
  EXPECT_FLOAT_EQ(spreadBy(-100), data.MaxFieldOfView);
  EXPECT_FLOAT_EQ(spreadBy(100), data.MinFieldOfView);
}

}  // namespace
}  // namespace game
