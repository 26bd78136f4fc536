/*
 * Runs presentation systems on small entities built from JSON and checks what they leave on the
 * scene objects: positions, scales, tints, events and effects. A test places its entity, starts
 * the systems it needs, adds a request or event component, steps the frames and then reads the
 * object back. The waits follow from the delays and durations in the JSON, so a change to one
 * calls for a change to the other.
 */
#include "core/lifecycle/SceneObjectActivationSystem.h"
#include "engine/render/model/ModelRenderer.h"
#include "presentation/animation/AnimationEventCleanUpSystem.h"
#include "presentation/animation/ChangeAnimationSystem.h"
#include "presentation/appear/UnlockableSystem.h"
#include "presentation/appear/Vfx.h"
#include "presentation/appear/VisualAppearableSystem.h"
#include "presentation/bounce/BounceSystem.h"
#include "presentation/flash/HighlightableSystem.h"
#include "presentation/items/MovementSystem.h"
#include "support/WorldTest.h"

namespace game {
namespace {

using MotionTest = WorldTest;

constexpr std::string_view Item =
    R"({"Position": [2, 0.3, 0], "Components": {"HybridEntity": {}, "TransformableProvider": {}}})";

// The flag is due at full size 0.7 seconds after the unlock: 0.5 of delay, then 0.2 of growth. The
// waits in both tests that use it rest on these numbers.
constexpr std::string_view Gate = R"({
  "Components": {"HybridEntity": {}, "UnlockableProvider": {"UnlockedStateEntities": ["Flag"]}},
  "Children": {"Flag": {"Components": {"HybridEntity": {}, "TransformableProvider": {}, "VisualAppearableProvider":
      {"AppearDelay": 0.5, "AppearDuration": 0.2, "AppearVfxPrefabId": "VfxAppear"}}}}})";

TEST_F(MotionTest, ARepeatedStateRestartsOnlyWhenAskedToAndItsEventsLastOneRun) {
  const int actor = Place(R"({
    "Components": {"HybridEntity": {}, "AnimatableProvider": {"isNestedAnimationController": true}},
    "Children": {"Model": {"Components": {
      "AnimationController": {"animations": {"States": {"Attack": {"Length": 1, "Events": [[0.1, "Blow"]]}}}},
      "AnimationEventView": {"isNestedAnimationController": true}}}}})");
  StartSystems<ChangeAnimationSystem, AnimationEventCleanUpSystem>();
  // Sums the events seen after each of 20 frames. An event that outlived its frame would be
  // counted again on the next one, so a result of 1 proves both that it came and that it was
  // cleaned up.
  const auto countEvents = [&](bool isInterruptsItself) {
    AddComponent(actor, ChangeAnimationRequest{.AnimationHash = AnimationHash("Attack"),
                                               .IsInterruptsItself = isInterruptsItself});
    int count = 0;
    for (int frame = 0; frame < 20; ++frame) {
      RunFrames(1);
      for (int event : *Filter<AnimationEvent>()) {
        EXPECT_THAT(GetComponent<AnimationEvent>(event), testing::FieldsAre(Pack(actor), "Blow"));
        ++count;
      }
    }
    return count;
  };
  EXPECT_EQ(countEvents(false), 1);
  // Attack is already the current state and has passed its event at 0.1, so a plain request
  // neither restarts it nor repeats the blow.
  EXPECT_EQ(countEvents(false), 0);
  EXPECT_EQ(countEvents(true), 1);
}

TEST_F(MotionTest, EveryMoveReachesItsHeightEndsInPlaceAndReportsItsArrival) {
  const Vec3 start{2, 0.3f, 0}, target{11, 0, 1};
  // Peak is the greatest height seen after a frame, starting from 0. ScaleUp expects 0 although
  // the item lies at 0.3, so it must already be at the target after its first frame. None and
  // ScaleDown never leave the start.
  const struct {
    MovementType Type;
    float Seconds, Peak;
    Vec3 End;
    float EndScale;
  } cases[]{{MovementType::None, 0, 0.3f, start, 1},
            {MovementType::Simple, 0.5f, 2.3f, target, 1},
            {MovementType::HoverThenMove, 1, 4.4f, target, 1},
            {MovementType::Parabola, 0.5f, 2.5f, target, 1},
            {MovementType::LowParabolaWithRotation, 0.5f, 1.5f, target, 1},
            {MovementType::SimpleWithScaleUp, 0.8f, 2.3f, target, 1},
            {MovementType::SimpleWithScaleDown, 0.5f, 2.3f, target, 0},
            {MovementType::SimpleWithScaleDownAndDelay, 0.5f, 2.3f, target, 0.35f},
            {MovementType::ScaleUp, 0.25f, 0, target, 1},
            {MovementType::ScaleDown, 0.25f, 0.3f, start, 0}};
  StartSystems<MovementSystem>();
  SceneObject& shelf = Build(R"({"Position": [10, 0, 0]})");
  for (const auto& move : cases) {
    SCOPED_TRACE(ToString(move.Type));
    const int item = Place(Item);
    AddComponent(
        item, InMovement{.TargetTransform = shelf, .TargetPosition = {1, 0, 1}, .MovementType = move.Type});
    // Time is counted in frames until the system takes InMovement away. The limit of 2 seconds
    // turns a move that never ends into a failed check instead of a hang.
    float seconds = 0, peak = 0;
    for (; Has<InMovement>(item) && seconds < 2; seconds += FrameTime()) {
      RunFrames(1);
      peak = std::max(peak, PositionOf(item).y);
    }
    // The loop stops right after the frame that removed InMovement, so the event has to be present
    // at that same moment.
    EXPECT_TRUE(Has<MovementFinishedEvent>(item));
    EXPECT_NEAR(seconds, move.Seconds, 0.05);
    EXPECT_NEAR(peak, move.Peak, 0.05);
    EXPECT_LT(glm::distance(PositionOf(item), move.End), 1e-4);
    EXPECT_EQ(TransformOf(item).LocalScale(), Vec3(move.EndScale));
  }
}

TEST_F(MotionTest, AnUnlockedObjectGrowsAfterItsDelayWithAnEffect) {
  const int gate = Place(Gate);
  const SceneObject& flag = ObjectOf(gate).Child(0);
  StartSystems<UnlockableSystem, SceneObjectActivationSystem, VisualAppearableSystem>();
  EXPECT_FALSE(flag.IsActive());

  AddComponent<UnlockEvent>(gate);
  // At 0.4 seconds the delay is still running: the flag is active but has no size, and its effect
  // has not come. The next wait reaches 0.8, past the end of the growth at 0.7.
  RunSeconds(0.4f);
  EXPECT_TRUE(flag.IsActive());
  EXPECT_EQ(flag.LocalScale(), Vec3(0));
  EXPECT_EQ(CountOf<Vfx>(), 0);
  RunSeconds(0.4f);
  EXPECT_EQ(flag.LocalScale(), Vec3(1));
  EXPECT_EQ(CountOf<Vfx>(), 1);
  EXPECT_EQ(CountOf<Appearable>(), 0);
}

TEST_F(MotionTest, AnAppearEffectThatIsStillToComeEndsWithTheWorld) {
  const int gate = Place(Gate);
  StartSystems<UnlockableSystem, SceneObjectActivationSystem, VisualAppearableSystem>();
  AddComponent<UnlockEvent>(gate);
  RunFrames(1);
  // One frame in, the flag is still waiting out its delay. Destroying the systems must bring it to
  // full size at once, and the second that follows would reveal an effect still scheduled for 0.5.
  systems.Destroy();
  EXPECT_EQ(ObjectOf(gate).Child(0).LocalScale(), Vec3(1));
  RunSeconds(1);
  EXPECT_EQ(CountOf<Vfx>(), 0);
}

TEST_F(MotionTest, ALoopingBouncePausesBetweenPulsesAndStopsWithItsObject) {
  const int sign = Place(R"({"Components": {"HybridEntity": {}, "BounceProvider": {
      "TargetTransform": ".", "IsStartOnEnable": true, "IsLoop": true, "BounceCount": 1, "ScaleTarget": 2,
      "Duration": 0.2, "DelayLoopDuration": 0.4}}})");
  StartSystems<BounceSystem, SceneObjectActivationSystem>();
  AddComponent<ActivateSceneObjectRequest>(sign);
  // Duration covers one direction, so a pulse takes 0.4 seconds and a cycle 0.8 with the pause.
  // The checks fall at 0.2 (peak), 0.45 and 0.75 (both in the pause) and 1.0 (second peak).
  for (auto [wait, scale] : {std::pair{0.2f, 2}, {0.25f, 1}, {0.3f, 1}, {0.25f, 2}}) {
    RunSeconds(wait);
    EXPECT_NEAR(ObjectOf(sign).LocalScale().x, scale, 0.1);
  }
  // The sign is at its peak of 2 here, so deactivation has to restore the scale as well as end the
  // loop.
  AddComponent<DeactivateSceneObjectRequest>(sign);
  RunSeconds(0.8f);
  EXPECT_EQ(ObjectOf(sign).LocalScale(), Vec3(1));
}

TEST_F(MotionTest, AHighlightLoopsAndIsTakenOffBeforeItsObjectIsRecycled) {
  const int statue = Place(R"({"Components": {"HybridEntity": {}, "ModelRenderer": {"Model": "shared/Coin"},
      "HighlightableProvider": {"Renderer": ".", "TouchColor": "#ff0000", "TouchColoringStartDuration": 0.1,
                                "TouchColoringDuration": 0.3, "TouchColoringFinishDuration": 0.1}}})");
  // Held by reference, so the last check reads the renderer's own tint and not a copy taken before
  // the highlight.
  const Color& tint = ObjectOf(statue).GetComponent<ModelRenderer>().Tint;
  StartSystems<HighlightableSystem>();
  AddComponent<Highlighted>(statue);
  // One round lasts 0.1 + 0.3 + 0.1 = 0.5 seconds. At 0.75 the second round is 0.25 in, within its
  // full colour, while a highlight that ran once would be over.
  RunSeconds(0.75f);
  EXPECT_EQ(tint, (Color{1, 0, 0, 1}));
  AddComponent<DestroyRequest>(statue);
  RunFrames(2);
  EXPECT_EQ(tint, Color::White);
}

}  // namespace
}  // namespace game
