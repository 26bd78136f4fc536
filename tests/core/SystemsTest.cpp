/*
 * Runs the small core systems together in one world and checks what they leave behind after a
 * known number of frames. The fixture starts the systems, the tests add components or requests to
 * entities, and RunFrames lets the systems answer them. At 8 frames a second a frame lasts 0.125
 * s, which a float holds exactly, so a test can name the very frame in which something must
 * happen. The last tests call the distance, team and filter helpers directly, without running a
 * frame.
 */
#include "core/contacts/ContactEvents.h"
#include "core/contacts/PhysicsEventsCleanUpSystem.h"
#include "core/lifecycle/CleanupSequenceOwnerSystem.h"
#include "core/lifecycle/LifetimeSystem.h"
#include "core/lifecycle/SceneObjectActivationSystem.h"
#include "core/spatial/Team.h"
#include "core/timers/TimerSystem.h"
#include "engine/physics/Physics.h"
#include "support/WorldTest.h"

namespace game {
namespace {

class CoreSystemsTest : public WorldTest {
 protected:
  CoreSystemsTest() {
    platform.Settings.FrameRate = 8;
    StartSystems<TimerSystem, LifetimeSystem, SceneObjectActivationSystem, PhysicsEventsCleanUpSystem,
                 CleanupSequenceOwnerSystem, DestroySystem>();
  }

  int PlaceAt(Vec3 position) {
    const int entity = Place(R"({"Components": {"HybridEntity": {}, "TransformableProvider": {}}})");
    TransformOf(entity).SetPosition(position);
    return entity;
  }
};

TEST_F(CoreSystemsTest, ALifetimeEndsAsItsTypeSaysAndLeavesItsEffect) {
  DefinePrefab(PrefabId::VfxHit,
               R"({"Components": {"HybridEntity": {}, "TransformableProvider": {}, "TeamProvider": {}}})");
  // A Ref turns false when its object is destroyed, so it can be asked after the shell is gone.
  const Ref shell = &ObjectOf(Place(R"({"Position": [5, 0, 0], "Rotation": [0, 90, 0], "Components": {
      "HybridEntity": {}, "TransformableProvider": {},
      "LifetimeProvider": {"EndLifetimeType": "Destroy", "TotalTime": 0.5},
      "EffectOnDestroyProvider": {"EffectPrefabId": "VfxHit", "EffectOffset": [0, 0, 1]}}})"));
  const int mortal = Post(Lifetime{EndLifetimeType::Dead, 0.5f});
  const int endless = Post(Lifetime{EndLifetimeType::None, 0});
  // Three frames make 0.375 s, still short of the 0.5 s lifetime; the fourth reaches it exactly.
  RunFrames(3);
  EXPECT_TRUE(shell);
  EXPECT_FALSE(Has<Dead>(mortal));

  RunFrames(1);
  EXPECT_FALSE(shell);
  EXPECT_TRUE(Has<Dead>(mortal));
  EXPECT_FALSE(Has<Dead>(endless) || Has<DestroyRequest>(endless));
  // The shell has no team, so the first entity with one is the effect. The quarter turn about y
  // swings the offset (0, 0, 1) to (1, 0, 0), which puts the effect at 5 + 1 = 6 on x.
  EXPECT_LT(TransformableHelper::GetDistance(FirstOf<Team>(), Vec3(6, 0, 0)), 1e-4);
}

TEST_F(CoreSystemsTest, TheEntityOfAnObjectThatIsGoneAlreadyIsJustDeleted) {
  const int entity = PlaceAt({});
  ObjectOf(entity).Destroy();
  AddComponent<DestroyRequest>(entity);
  RunFrames(1);
  EXPECT_EQ(CurrentWorld().AliveCount(), 0);
}

TEST_F(CoreSystemsTest, SwitchingOffWinsAndADelayedActivationCountsOnlyInBattle) {
  const int entity = PlaceAt({});
  AddComponent<ActivateSceneObjectRequest>(entity);
  AddComponent<DeactivateSceneObjectRequest>(entity);
  AddComponent(entity, ActivateSceneObjectAfterTimeRequest{0.25f});
  // Ten frames last 1.25 s, far beyond the delay of 0.25 s, yet none of it counts before the
  // battle. In battle the delay takes two frames, so the object is still off after the first.
  RunFrames(10);
  Runtime().GameplayState = GameplayState::Battle;
  RunFrames(1);
  EXPECT_FALSE(ObjectOf(entity).IsActive() || Has<Active>(entity));
  RunFrames(1);
  EXPECT_TRUE(ObjectOf(entity).IsActive() && Has<Active>(entity));
}

TEST_F(CoreSystemsTest, ASequenceStopsWithItsOwnerOrWithTheWorld) {
  std::string completed;
  const auto own = [&](char name, bool isCompleteOnKill) {
    // The name is captured by value because the callback runs after this lambda has returned.
    const Tween sequence = NewSequence(root).AppendInterval(9).AppendCall([&, name] { completed += name; });
    const int entity = PlaceAt({});
    AddComponent(entity, SequenceOwner{isCompleteOnKill, sequence});
    return entity;
  };
  AddComponent<DestroyRequest>(own('a', true));
  AddComponent<DestroyRequest>(own('b', false));
  own('c', true);
  RunFrames(1);
  EXPECT_EQ(completed, "a");
  systems.Destroy();
  // Ten seconds outlast the interval of nine, so a sequence of b that was still running would add
  // its letter here.
  RunSeconds(10);
  EXPECT_EQ(completed, "ac");
}

TEST_F(CoreSystemsTest, ATimerStopsAtZeroUntilItIsReset) {
  const int entity = Post(Timer{.InitialTime = 1, .TimeLeft = 0.2f, .IsEnabled = true});
  const Timer& timer = GetComponent<Timer>(entity);
  // The time left goes from 0.2 to 0.075 and would then fall below zero, but it is held at 0. The
  // timer stays enabled all the same.
  RunFrames(3);
  EXPECT_THAT(timer, testing::FieldsAre(1, 0, true, true));
  EXPECT_TRUE(Has<TimerFinished>(entity));

  AddComponent(entity, ResetTimerRequest{.TimeLeft = 5, .IsEnabled = false});
  RunFrames(3);
  // The reset writes 5 to the initial time as well as to the time left, and a disabled timer does
  // not count down.
  EXPECT_THAT(timer, testing::FieldsAre(5, 5, false, false));
  EXPECT_FALSE(Has<TimerFinished>(entity));
}

TEST_F(CoreSystemsTest, AContactNamesBothHybridObjectsForOneFrame) {
  const int arrow = Place(R"({"Components": {"HybridEntity": {}}, "Children": {"Tip": {"Components": {
      "BoxCollider": {"isTrigger": true}, "TriggerEnterView": {"isNestedCollider": true}}}}})");
  const int target = Place(R"({"Components": {"HybridEntity": {}, "BoxCollider": {}},
                               "Children": {"Shield": {"Components": {"BoxCollider": {}}}}})");
  // The second step repeats the overlap and the target has two colliders, yet a pair of hybrid
  // objects must give a single enter event. The event entity lives until the next frame cleans it
  // up.
  Physics::Get().Step();
  Physics::Get().Step();
  ASSERT_EQ(CountOf<TriggerEnterEvent>(), 1);
  const auto& contact = GetComponent<TriggerEnterEvent>(FirstOf<TriggerEnterEvent>());
  EXPECT_EQ(Unpack(contact.SourceEntity), arrow);
  EXPECT_EQ(Unpack(contact.IncomingEntity), target);
  RunFrames(1);
  EXPECT_EQ(CurrentWorld().AliveCount(), 2);

  EXPECT_THROW_WITH(Build(R"({"Components": {"TriggerExitView": {}}})"), "must contains HybridEntity");
}

TEST_F(CoreSystemsTest, DistanceSearchesExcludeTheirBoundAndPreferTheEarlier) {
  using namespace TransformableHelper;
  const Filter<Transformable> all;
  EXPECT_EQ(GetNearest(*all, Vec3()), EcsEntity::None);
  const int placed[]{PlaceAt({5, 0, 0}), PlaceAt({3, 0, 0}), PlaceAt({0, 3, 0}), PlaceAt({0, 0, 4})};
  EXPECT_EQ(GetNearest(*all, Vec3()), placed[1]);
  // Bounds are squared distances and are themselves excluded: 9 rules out both objects at distance
  // 3, and below, 25 rules out the one at distance 5.
  EXPECT_EQ(GetNearest(*all, Vec3(), 9), EcsEntity::None);
  EXPECT_EQ(GetFarthest(*all, Vec3(), 25), placed[3]);
}

TEST_F(CoreSystemsTest, AnEntityWithoutATeamIsNobodysAlly) {
  const int loner = Post(Dead{}), neutral = Post(Team{});
  EXPECT_FALSE(TeamHelper::IsSameTeam(loner, loner));
  EXPECT_EQ(TeamHelper::GetTargetTeamId(neutral, TargetType::Opponent), TeamId::Player);
  EXPECT_THROW_WITH(TeamHelper::GetTargetTeamId(neutral, TargetType::None), "Unknown target type: None");
}

TEST_F(CoreSystemsTest, AFilterFollowsAChangeOfWorld) {
  const Filter<Team> teams;
  Post(Team{});
  EXPECT_EQ(teams->Count(), 1);
  // The filter was made for the former world, so it has to look up the current one when it is
  // read.
  Shared<EcsWorld>::Emplace();
  EXPECT_TRUE(teams->IsEmpty());
}

}  // namespace
}  // namespace game
