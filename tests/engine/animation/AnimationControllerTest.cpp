/*
 * Plays small clips on an animation controller and checks the events, poses and state changes that
 * come out. The fixture builds one object with a child and four states, and records the name of
 * each event that fires. Most tests move time by calling Advance themselves, so they can choose
 * steps that land on, between or far beyond the events. One test lets the engine's frames drive
 * the controller, and the last checks the messages for faulty data.
 */
#include "engine/animation/AnimationController.h"

#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// States are addressed by the hash of their name, so these names must match those in the fixture's
// data.
constexpr int Swing = AnimationHash("Swing");
constexpr int Walk = AnimationHash("Walk");

class AnimationControllerTest : public EngineTest {
 protected:
  AnimationControllerTest() {
    controller.EventFired.Subscribe(scope, [this](const std::string& name) { fired.push_back(name); });
  }

  // Swing moves the arm to x = 10 and the hand bone to y = 4 in a straight line over one second,
  // so a pose can be read off from the time. The members below are initialised from this object
  // and have to stay after it.
  SceneObject& object = Build(R"({
    "Components": {"AnimationController": {"animations": {"Default": "Rest", "States": {
      "Rest": {},
      "Swing": {"Length": 1, "Events": [[0, "Start"], [0.4, "Hit"], [1, "End"]],
                "Tracks": {"Arm.Position": [[0, 0], [1, [10, 0, 0], "Linear"]], "Arm.Active": [[0, true], [0.9, false]]},
                "Bones": {"Hand.Position": [[0, 0], [1, [0, 4, 0], "Linear"]]}},
      "Walk": {"Length": 0.5, "Loop": true, "Events": [[0, "Left"], [0.5, "Right"]]},
      "Rise": {"Length": 0.25, "Next": "Swing", "Events": [[0.25, "Risen"]]}}}}},
    "Children": {"Arm": {"Position": [0, 7, 0]}}})");
  AnimationController& controller = object.GetComponent<AnimationController>();
  SceneObject& arm = *object.FindChild("Arm");
  Scope scope;
  std::vector<std::string> fired;
};

TEST_F(AnimationControllerTest, EachEventFiresOnceWhateverTheStep) {
  // The steps range from many per event to one that covers the whole clip. 0.4 lands on the event
  // at 0.4, which must not fire again in the step that follows.
  for (float step : {0.007f, 0.2f, 0.4f, 3.0f}) {
    fired.clear();
    controller.CrossFade(Swing, 0.5f);
    for (float time = 0; time < 3; time += step) controller.Advance(step);
    EXPECT_THAT(fired, ElementsAre("Start", "Hit", "End")) << step;
  }
}

TEST_F(AnimationControllerTest, LoopSeamsAndFollowingStatesLoseNoEvent) {
  controller.Play(Walk);
  controller.Advance(0.5f);
  // 1.25 s in all: Left at 0, Right and Left at the seam at 0.5, and both again at 1.0.
  controller.Advance(0.75f);
  EXPECT_THAT(fired, ElementsAre("Left", "Right", "Left", "Right", "Left"));

  fired.clear();
  controller.Play(AnimationHash("Rise"));
  // Rise ends at 0.25, and the remaining 0.45 s go to Swing, which passes its events at 0 and 0.4.
  controller.Advance(0.7f);
  EXPECT_THAT(fired, ElementsAre("Risen", "Start", "Hit"));
  EXPECT_EQ(controller.CurrentStateHash(), Swing);
}

TEST_F(AnimationControllerTest, AbandonedAndSkippedEventsNeverFire) {
  // Starts a tenth into the clip, which skips Start. 0.2 s later it stands at 0.3, still before
  // Hit, and the fade to Rest must not let the abandoned clip fire the rest.
  controller.CrossFade(Swing, 0, AnimationController::DefaultLayer, 0.1f);
  controller.Advance(0.2f);
  controller.CrossFade(AnimationHash("Rest"), 1);
  controller.Advance(2);
  EXPECT_THAT(fired, IsEmpty());

  // Switching the object off from within a handler must end the same Advance early, so End at 1 s
  // is not reached.
  controller.EventFired.Subscribe(scope, [this](const std::string& name) {
    if (name == "Hit") object.SetActive(false);
  });
  controller.Play(Swing);
  controller.Advance(2);
  EXPECT_THAT(fired, ElementsAre("Start", "Hit"));
}

TEST_F(AnimationControllerTest, HandlersSeeThePoseOfTheEventsMoment) {
  const int hand[] = {AnimationHash("Hand")};
  BonePose pose[1];
  controller.EventFired.Subscribe(scope, [&](const std::string& name) {
    if (name == "Hit") controller.SampleBones(hand, pose);
  });
  controller.Play(Swing);
  controller.Advance(0.9f);
  // At 0.4 s the hand is at 4 * 0.4 = 1.6. The end of the step, 0.9 s, would give 3.6.
  EXPECT_FLOAT_EQ(pose[0].Position.y, 1.6f);
}

TEST_F(AnimationControllerTest, DrivesChildrenAtItsSpeedAndStartsAfreshWhenReused) {
  controller.Speed = 2;
  controller.Play(Swing);
  // At double speed 0.2 s are 0.4 s of the clip, which puts the arm at x = 4. The next 0.3 s bring
  // it to its end, past 0.9, where the arm is switched off.
  RunSeconds(0.2f);
  EXPECT_NEAR(arm.LocalPosition().x, 4, 0.01f);
  RunSeconds(0.3f);
  EXPECT_FALSE(arm.IsActive());

  // Reactivating must undo all that the clip and the test changed: state, speed, and the arm's
  // position and activity.
  object.SetActive(false);
  object.SetActive(true);
  EXPECT_EQ(controller.CurrentStateHash(), AnimationHash("Rest"));
  EXPECT_EQ(controller.Speed, 1);
  EXPECT_EQ(arm.LocalPosition(), Vec3(0, 7, 0));
  EXPECT_TRUE(arm.IsActive());
}

TEST_F(AnimationControllerTest, MistakesAreNamed) {
  const std::pair<const char*, const char*> cases[] = {
      {R"("A": {"Tracks": {"Leg.Scale": 1}})", "no child \"Leg\""},
      {R"("A": {"Tracks": {"Size": 1}})", "no property \"Size\""},
      {R"("A": {"Next": "B", "Length": 1})", "no such state"},
      {R"("A": {"Loop": true})", "needs a length"},
      {R"("A": {"Length": 1, "Events": [[2, "Late"]]})", "within the clip's length"},
      {R"("A": {"Tracks": {"Scale": [[1, 0], [0, 1]]}})", "rising time"}};
  for (const auto& [states, problem] : cases) {
    // Puts the fragment into a complete set of states. Building the object must already throw,
    // without anything being played.
    const std::string set = std::string(R"({"States": {)") + states + "}}";
    EXPECT_THROW_WITH(Build(R"({"Components": {"AnimationController": {"animations": )" + set + "}}}"),
                      problem);
  }
  EXPECT_THROW_WITH(controller.Play(AnimationHash("Fly")), "no animation state");
}

}  // namespace
}  // namespace engine
