/*
 * Plays tweens in simulated time and compares positions and callback letters with values worked
 * out from the timeline. MoveTo makes a linear tween of one coordinate, so that a share of the
 * time is the same share of the way, and Note makes a callback that appends its letter to a shared
 * string, whose order shows what ran when. A Tween is a handle that turns false once its timeline
 * has ended, even if the memory serves a new one.
 */
#include "engine/tween/Tween.h"

#include "engine/base/Clock.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/Tweens.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

constexpr float Near = 1e-3f;

class TweenTest : public EngineTest {
 protected:
  Tween MoveTo(float x, float seconds) {
    return TweenLocalPosition(object, Axis::X, x, seconds).Eased(Ease::Linear);
  }
  float X() const { return object.LocalPosition().x; }
  Tween::Callback Note(char letter) {
    return [this, letter] { notes += letter; };
  }

  Scope owner;
  SceneObject& object = Build("{}");
  std::string notes;
};

TEST(EaseTest, EveryEaseRunsFromZeroToOneWithoutAJump) {
  for (Ease ease : EnumValues<Ease>()) {
    float previous = Evaluate(ease, 0);
    EXPECT_EQ(previous, 0);
    for (int i = 1; i <= 2000; ++i) {
      const float value = Evaluate(ease, static_cast<float>(i) / 2000);
      // A step is 1/2000 of the time, so even a slope of 80 passes, while a real jump does not.
      ASSERT_NEAR(value, previous, 0.04f) << ToString(ease) << " at " << i;
      previous = value;
    }
    EXPECT_EQ(previous, 1);
  }
  // The default ease slows down towards its end: 1 - 0.5 * 0.5 = 0.75. OutBack shoots past 1
  // unless its overshoot is set to 0.
  EXPECT_FLOAT_EQ(Evaluate(Ease{}, 0.5f), 0.75f);
  EXPECT_NEAR(Evaluate(Ease::OutBack, 0.58f), 1.1f, Near);
  EXPECT_LT(Evaluate(Ease::OutBack, 0.58f, 0), 1);
}

TEST_F(TweenTest, TakesItsStartValueAfterTheDelayAndIsKilledOnCompletion) {
  const Tween tween = MoveTo(10, 1).Delayed(0.5f).OnComplete(owner, Note('a')).OnComplete(owner, Note('b'));
  RunSeconds(0.25f);
  object.SetLocalPosition({6, 0, 0});
  RunSeconds(0.75f);
  // The delay ends at 0.5 with the object at 6, so halfway through the move it is at 6 + 4 / 2 =
  // 8.
  EXPECT_NEAR(X(), 8, Near);
  RunSeconds(0.5f);
  EXPECT_EQ(X(), 10);
  EXPECT_EQ(notes, "ab");
  EXPECT_FALSE(tween);
  // Calls on an ended tween do nothing, and a tween appended to it is dropped too instead of
  // moving the object to 0.
  tween.Restart().AppendCall(Note('c')).Append(MoveTo(0, 0)).CompleteAndKill();
  RunFrames(1);
  EXPECT_EQ(X(), 10);
  EXPECT_EQ(Tweens::Get().Count(), 0);
}

TEST_F(TweenTest, Loops) {
  const struct {
    LoopType Type;
    float Midway, End;
  } cases[] = {{LoopType::Restart, 1, 4}, {LoopType::Yoyo, 3, 0}, {LoopType::Incremental, 5, 8}};
  for (const auto& each : cases) {
    object.SetLocalPosition(Vec3(0));
    MoveTo(4, 1).Looped(2, each.Type);
    // This is a quarter into the second loop: 1 from the start again, 4 - 1 on the way back, or 4
    // + 1 when loops add up.
    RunSeconds(1.25f);
    EXPECT_NEAR(X(), each.Midway, Near);
    RunSeconds(1);
    EXPECT_EQ(X(), each.End);
  }
}

TEST_F(TweenTest, AKeptTweenCanBeRewoundAndPlayedAgain) {
  const Tween tween = MoveTo(4, 1).Delayed(1).Kept().Pause().OnComplete(owner, Note('a'));
  RunSeconds(3);
  EXPECT_EQ(X(), 0);
  tween.Complete();
  EXPECT_TRUE(tween.IsComplete());
  // Rewinding leaves the tween paused. Once played, it waits through its delay again, so 1.5
  // seconds bring it half the way.
  tween.Rewind();
  RunSeconds(2);
  EXPECT_EQ(X(), 0);
  tween.Play();
  RunSeconds(1.5f);
  EXPECT_NEAR(X(), 2, Near);
  tween.CompleteAndKill();
  EXPECT_EQ(X(), 4);
  EXPECT_EQ(notes, "aa");
  EXPECT_FALSE(tween);
}

TEST_F(TweenTest, FollowsTheTimeScales) {
  Clock::Get().TimeScale = 0;
  CallAfter(owner, 0.1f, Note('s'));
  CallAfter(owner, 0.1f, Note('u')).Unscaled();
  // Double speed turns the 4 seconds into 2, and one real second covers half of them.
  MoveTo(4, 4).Unscaled().AtSpeed(2);
  RunSeconds(1);
  EXPECT_EQ(notes, "u");
  EXPECT_NEAR(X(), 2, Near);
}

TEST_F(TweenTest, ASequenceKeepsItsOrderHoweverItIsPlayed) {
  // The first move ends at 0.1, the interval at 0.4 and the inner sequence at 0.6. The joined
  // tween starts with the inner sequence at 0.4, waits 0.3 and ends at 0.8, where 'e' and 'f'
  // follow.
  const auto build = [&] {
    notes.clear();
    object.SetLocalPosition(Vec3(0));
    return NewSequence(owner)
        .AppendCall(Note('a'))
        .Append(MoveTo(1, 0.1f).OnComplete(owner, Note('b')))
        .AppendInterval(0.3f)
        .Append(NewSequence(owner).Append(MoveTo(3, 0.2f)).AppendCall(Note('d')))
        .Join(TweenScale(object, 2, 0.1f).Delayed(0.3f))
        .AppendCall(Note('e'))
        .InsertCall(0.2f, Note('c'))
        .OnComplete(owner, Note('f'));
  };
  EXPECT_NEAR(build().Duration(), 0.8f, Near);
  RunSeconds(0.5f);
  EXPECT_NEAR(X(), 2, Near);
  EXPECT_EQ(notes, "abc");
  RunSeconds(0.4f);
  EXPECT_EQ(notes, "abcdef");

  // A single jump to the end must still pass every callback in timeline order.
  build().CompleteAndKill();
  EXPECT_EQ(notes, "abcdef");
  EXPECT_EQ(X(), 3);
}

TEST_F(TweenTest, ASequenceLoopsAndRewinds) {
  const auto build = [&] {
    return NewSequence(owner).Append(MoveTo(1, 1)).Append(MoveTo(5, 1)).AppendCall(Note('a'));
  };
  const Tween yoyo = build().Looped(Endless, LoopType::Yoyo);
  RunSeconds(2.5f);
  EXPECT_NEAR(X(), 3, Near);
  RunSeconds(2);
  // After 4.5 seconds the third pass, a forward one, is half a second in. Completing the endless
  // yoyo puts it back at its start, without a second 'a'.
  EXPECT_NEAR(X(), 0.5f, Near);
  yoyo.CompleteAndKill();
  EXPECT_EQ(X(), 0);
  EXPECT_EQ(notes, "a");

  build().Looped(3).Complete();
  EXPECT_EQ(notes, "aaaa");
  EXPECT_EQ(X(), 5);
  EXPECT_THROW_WITH(NewSequence(owner).Append(MoveTo(1, 1).Looped(Endless)), "endless");
}

TEST_F(TweenTest, CallbacksMayAppendRestartKillAndCreate) {
  Tween sequence = NewSequence(owner).Kept();
  // The sequence grows while its last callback runs, so completion has to be judged afterwards, or
  // 'b' would come before 'a'.
  sequence.AppendCall([&] { sequence.AppendInterval(0.5f).AppendCall(Note('a')); })
      .OnComplete(owner, Note('b'));
  RunSeconds(0.25f);
  EXPECT_EQ(notes, "");
  RunSeconds(0.5f);
  EXPECT_EQ(notes, "ab");

  sequence = NewSequence(owner).AppendCall([&] {
    sequence.Kill();
    // A tween made during a frame's update first runs in the next frame, even with no delay.
    sequence = CallAfter(owner, 0, Note('c'));
  });
  sequence.AppendCall(Note('x')).OnComplete(owner, Note('x'));
  RunFrames(1);
  EXPECT_EQ(notes, "ab");
  RunFrames(1);
  EXPECT_EQ(notes, "abc");

  // A restart from its own completion also waits for the next frame: one 'd' per frame, not an
  // endless loop within one.
  sequence = CallAfter(owner, 0, Note('d')).OnComplete(owner, [&] { sequence.Restart(); });
  RunFrames(3);
  EXPECT_EQ(notes, "abcddd");
}

TEST_F(TweenTest, AnEndedTweenIsMadeAgainFromItsMemoryAsIfNew) {
  const auto popup = [&] {
    return NewSequence(object)
        .Append(MoveTo(4, 0.5f))
        .Looped(2, LoopType::Yoyo)
        .Delayed(0.1f)
        .AtSpeed(2)
        .OnComplete(owner, Note('a'));
  };
  const Tween first = popup();
  RunSeconds(1);
  EXPECT_FALSE(first);
  // One spare is the sequence and one the move inside it.
  EXPECT_EQ(Tweens::Get().SpareCount(), 2);

  // Nothing of the old settings, callbacks or handles carries over.
  object.SetLocalPosition({});
  const Tween again = NewSequence(object).Append(MoveTo(10, 1));
  EXPECT_EQ(Tweens::Get().SpareCount(), 0);
  EXPECT_FALSE(first);
  RunSeconds(0.5f);
  EXPECT_NEAR(X(), 5, Near);
  RunSeconds(0.6f);
  EXPECT_EQ(X(), 10);
  EXPECT_FALSE(again);
  EXPECT_EQ(notes, "a");

  // Once warm, the same work makes no new timelines.
  for (int i = 0; i < 3; ++i) {
    popup();
    RunSeconds(1);
  }
  EXPECT_EQ(notes, "aaaa");
  EXPECT_EQ(Tweens::Get().SpareCount(), 2);
  EXPECT_EQ(Tweens::Get().Count(), 0);
}

TEST_F(TweenTest, EndsWithItsOwnerOrItsTarget) {
  Scope shortLived;
  const Tween owned = MoveTo(1, 1).OwnedBy(shortLived);
  CallAfter(shortLived, 0, Note('x'));
  // Only the callback belongs to the short-lived scope, so the call itself still happens.
  CallAfter(owner, 0, Note('a')).OnComplete(shortLived, Note('x'));
  shortLived.End();
  EXPECT_FALSE(owned);

  SceneObject& doomed = Build("{}");
  const Tween orphan = TweenScale(doomed, 2, 1).OnComplete(owner, Note('x'));
  // The sequence outlives its destroyed part: it keeps that second and reaches 'b', but the part's
  // own callback stays silent.
  NewSequence(owner).Append(TweenScale(doomed, 2, 1).OnComplete(owner, Note('x'))).AppendCall(Note('b'));
  RunFrames(1);
  doomed.Destroy();
  EXPECT_FALSE(orphan);
  RunSeconds(2);
  EXPECT_EQ(notes, "ab");
  EXPECT_EQ(X(), 0);
}

TEST_F(TweenTest, RotationsSpinOnThroughHalfTurnsAndIncrementalLoops) {
  // The angles are blended as numbers. At 1.5 seconds the turn is 270 degrees and up points to -z;
  // a blend that turned back would give +z.
  NewSequence(owner)
      .Append(TweenRotation(object, {180, 0, 0}, 1).Eased(Ease::Linear))
      .Append(TweenRotation(object, {360, 0, 0}, 1).Eased(Ease::Linear));
  RunSeconds(0.5f);
  EXPECT_NEAR(object.Up().z, 1, Near);
  RunSeconds(1);
  EXPECT_NEAR(object.Up().z, -1, Near);
  RunSeconds(1);

  // Nine loops of 30 degrees make 270, which points forward to -x.
  TweenLocalRotation(object, {0, 30, 0}, 0.1f).Looped(9, LoopType::Incremental).Complete();
  EXPECT_NEAR(object.Forward().x, -1, Near);
}

}  // namespace
}  // namespace engine
