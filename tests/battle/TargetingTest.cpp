/*
 * Checks how targets are chosen, counted and measured, and how often damage is critical. The
 * helpers are called directly on posted entities, and only the distance test runs a system.
 * TargetIndex is held against the plain search, which serves as its reference.
 */
#include "battle/FieldTest.h"
#include "battle/targeting/AttackHelper.h"
#include "battle/targeting/AttackTargetOwnerSystem.h"
#include "battle/targeting/TargetHelper.h"
#include "battle/targeting/TargetIndex.h"
#include "engine/base/Random.h"

namespace game {
namespace {

using namespace TargetHelper;

class TargetingTest : public FieldTest {
 protected:
  static int AttackersOf(int entity) { return GetComponent<AttackLockedTarget>(entity).AttackersCount; }

  Filter<Health, Without<Dead>> living;
};

TEST_F(TargetingTest, TheNearestIsTheFirstOfEqualsAndStrictlyInsideTheLimit) {
  EnemyAt({1, 0, 0}, NonAttackable{});
  const int mobbed = EnemyAt({2, 0, 0}, AttackLockedTarget{2});
  EnemyAt({-2, 0, 0}, AttackLockedTarget{2});
  const int lone = EnemyAt({3, 0, 1});

  // Two candidates stand at distance 2, and the first in the filter wins.
  EXPECT_EQ(FindNearestTarget(*living, TeamId::Enemy, {}), mobbed);
  // The limit is a squared distance: 4 is 2 * 2, and a target exactly on it is refused.
  EXPECT_EQ(FindNearestTarget(*living, TeamId::Enemy, {}, 4), EcsEntity::None);
  // With true the two that already have two attackers each give way to the farther one that has
  // none.
  EXPECT_EQ(FindNearestTarget(*living, TeamId::Enemy, {}, {}, true), lone);
  EXPECT_EQ(FindFarthestTarget(*living, TeamId::Enemy, {}), lone);
  EXPECT_FALSE(IsAnyTargetOnBattleground(*living, TeamId::Player));
}

TEST_F(TargetingTest, TheIndexAnswersAsThePlainSearchDoes) {
  // Whole coordinates make for many ties, and for candidates exactly at the limit.
  const auto anywhere = [] { return Vec3(Random().Range(-8, 8), 0, Random().Range(-3, 3)); };
  for (int i = 0; i < 60; ++i) {
    const int entity = At(anywhere(), Team{i % 2 ? TeamId::Enemy : TeamId::Player}, Health{});
    if (i % 7 == 0) AddComponent<NonAttackable>(entity);
  }
  TargetIndex index;
  index.Rebuild(*living);

  for (int i = 0; i < 600; ++i) {
    const Vec3 from = anywhere();
    const TeamId team = i % 2 ? TeamId::Enemy : TeamId::Player;
    // Every third query has no limit; the others take 0 to 4, again as a squared distance.
    const auto limit = i % 3 ? std::optional<float>(i % 5) : std::nullopt;
    ASSERT_EQ(index.FindNearestTarget(team, from, limit), FindNearestTarget(*living, team, from, limit));
  }
  EXPECT_TRUE(index.IsAnyTargetOnBattleground(TeamId::Enemy));
  EXPECT_FALSE(index.IsAnyTargetOnBattleground(TeamId::None));
}

TEST_F(TargetingTest, AChangeOfTargetMovesOneCountButLeavesTheDeadTheirs) {
  const int first = EnemyAt({}), second = EnemyAt({});
  AttackTargetOwner owner;
  // The repeated target is counted once; the change then takes that one from the first and gives
  // it to the second.
  for (int target : {first, first, second}) ChangeTargetIfNotTheSame(owner, target);
  EXPECT_EQ(AttackersOf(first), 0);
  EXPECT_EQ(AttackersOf(second), 1);

  AddComponent<Dead>(second);
  EXPECT_FALSE(HasTarget(owner));
  ChangeTargetIfNotTheSame(owner, first);
  EXPECT_EQ(AttackersOf(second), 1);
}

TEST_F(TargetingTest, AWallIsMeasuredAlongTheRoadAndADeadTargetIsOutOfReach) {
  StartSystems<AttackTargetOwnerSystem>();
  const int wall = EnemyAt({5, 0, 10}, AttackTargetCustomShape{TargetShapeType::Wall},
                           AttackTargetCustomPoint{TransformOf(At({3, 1, 10}))});
  const auto& owner = GetComponent<AttackTargetOwner>(At({}, AttackTargetOwner{Pack(wall)}));
  RunFrames(1);
  // The wall's point is (3, 1, 10), but only x counts; the straight distance would be about 10.5.
  // Once the wall is dead, the vector keeps its last value.
  EXPECT_EQ(owner.DistanceToTarget, 3);

  AddComponent<Dead>(wall);
  RunFrames(1);
  EXPECT_EQ(owner.DistanceToTarget, AttackTargetOwner::NoTargetDistance);
  EXPECT_EQ(owner.VectorToTarget, Vec3(3, 0, 0));
}

TEST_F(TargetingTest, CriticalHitsFollowTheirChance) {
  // At 0.9 percent no hit may be critical, where 2000 rolls would otherwise give about 18. At 25
  // the standard deviation is about 19, so the tolerance of 80 is some four of them.
  for (const auto& [chance, expected, tolerance] : {std::tuple{0.9f, 0, 0}, {25, 500, 80}, {100, 2000, 0}}) {
    int tripled = 0;
    for (int i = 0; i < 2000; ++i) {
      tripled +=
          AttackHelper::GetDamage({.Damage = 2, .CriticalChance = chance, .CriticalMultiplier = 3}).Damage ==
          6;
    }
    EXPECT_NEAR(tripled, expected, tolerance) << chance;
  }
}

}  // namespace
}  // namespace game
