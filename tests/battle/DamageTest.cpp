/*
 * Posts damage, kill, heal and maximum-health requests, runs frames, and checks the health, death
 * marks, events and rewards that result. The fixture starts all four systems together, so stamina
 * gains and drops run along with the damage that causes them.
 */
#include "battle/FieldTest.h"
#include "battle/damage/Damage.h"
#include "battle/damage/DamageSystem.h"
#include "battle/damage/RewardOnDamage.h"
#include "battle/damage/RewardOnDamageSystem.h"
#include "battle/health/HealthSystem.h"
#include "battle/health/Stamina.h"
#include "battle/health/StaminaSystem.h"
#include "economy/coins/BattleReward.h"

namespace game {
namespace {

class DamageTest : public FieldTest {
 protected:
  DamageTest() { StartSystems<HealthSystem, DamageSystem, RewardOnDamageSystem, StaminaSystem>(); }

  static void Hit(int target, double damage) {
    Post(DamageRequest{.MainTarget = Pack(target), .Damage = damage});
  }
};

TEST_F(DamageTest, ASplashFadesToItsEdgeAndSparesTheOwnTeam) {
  const int main = EnemyAt({4, 0, 0}), near = EnemyAt({5, 0, 0}), atEdge = EnemyAt({6, 0, 0});
  const int immortal = EnemyAt({4, 0, 1}, Immortal{});
  const int teamless = At({4, 0, -1}, Health{100, 100});
  const int attacker = At({3, 0, 0}, Team{TeamId::Player}, Health{100, 100}, Stamina{0.1f, 0.95f});
  Post(DamageRequest{.Owner = Pack(attacker),
                     .IsNeedToIncreaseStamina = true,
                     .TargetTeamId = TeamId::Enemy,
                     .MainTarget = Pack(main),
                     .Range = 2,
                     .RangeMultiplier = 0.5f,
                     .IsDistanceBasedDamage = true,
                     .Damage = 40});
  RunFrames(1);

  // The main target loses the full 40. At distance 1, half the range, the splash takes 15, more
  // than the 10 that a linear fade of 40 * 0.5 would give, and at the edge it takes nothing.
  EXPECT_EQ(HealthOf(main), 60);
  for (int splashed : {near, teamless}) EXPECT_EQ(HealthOf(splashed), 85);
  for (int spared : {atEdge, immortal, attacker}) EXPECT_EQ(HealthOf(spared), 100);
  // The main target, the near enemy and the teamless unit raise events; the spared units raise
  // none.
  EXPECT_EQ(CountOf<DamageTakenEvent>(), 3);
  // Stamina starts at 0.95 and stops at 1 instead of passing it.
  EXPECT_EQ(GetComponent<Stamina>(attacker).Current, 1);
  RunFrames(1);
  EXPECT_EQ(CountOf<DamageTakenEvent>(), 0);
}

TEST_F(DamageTest, WithoutItsTargetAHitStillSplashesWhereItWasAimed) {
  const int bystander = EnemyAt({7, 0, 0});
  // With no main target the hit is centred on Center, where the bystander stands, so it takes the
  // full 30.
  Post(DamageRequest{
      .TargetTeamId = TeamId::Enemy, .Center = {7, 0, 0}, .Range = 1, .RangeMultiplier = 1, .Damage = 30});
  RunFrames(1);
  EXPECT_EQ(HealthOf(bystander), 70);
}

TEST_F(DamageTest, ASliverOfHealthIsDeathAndAnInstantKillIsSilent) {
  const int grazed = EnemyAt({}), crushed = EnemyAt({}), immortal = EnemyAt({}, Immortal{});
  // This leaves 0.0005 of 100, which has to count as dead and end as exactly 0.
  Hit(grazed, 99.9995);
  for (int target : {crushed, immortal}) Post(InstantKillRequest{Pack(target)});
  RunFrames(1);

  for (int dead : {grazed, crushed}) EXPECT_TRUE(Has<Dead>(dead) && HealthOf(dead) == 0);
  EXPECT_FALSE(Has<Dead>(immortal));
  EXPECT_EQ(CountOf<DamageTakenEvent>(), 1);
}

TEST_F(DamageTest, OfSeveralHitsInTheKillingFrameExactlyOnePaysForTheDeath) {
  for (const auto& [isOnDeathOnly, expectedDrops] : {std::pair{true, 1}, {false, 3}}) {
    const int victim =
        EnemyAt({}, RewardOnDamage{.IsOnDeathOnly = isOnDeathOnly, .Reward = {ResourceType::Gold, 5}});
    // Hits of 40 take 100 to 60, 20 and 0, so the third kills and the fourth finds a dead unit.
    // Paying on death gives one drop, paying per hit gives three.
    for (int i = 0; i < 4; ++i) Hit(victim, 40);
    RunFrames(2);
    EXPECT_EQ(CountOf<CreateBattleRewardRequest>(), expectedDrops);
    // Clears the drops so that the second round counts only its own.
    RemoveAllEntities(*Filter<CreateBattleRewardRequest>());
  }
}

TEST_F(DamageTest, AHigherMaximumAddsItsRiseAndALowerOneOnlyCaps) {
  // The old maximum is 100. Raising it to 150 lifts 40 to 90; lowering it to 60 cuts 80 to 60 and
  // leaves 40 as it is.
  for (const auto& [current, maximum, expected] :
       {std::array<double, 3>{40, 150, 90}, {80, 60, 60}, {40, 60, 40}}) {
    const int entity = At({}, Health{100, current});
    Post(UpdateMaxHealthRequest{Pack(entity), maximum});
    RunFrames(1);
    EXPECT_EQ(HealthOf(entity), expected);
  }
}

TEST_F(DamageTest, HealingStopsAtTheMaximumAndPassesOverTheDead) {
  const int healed = At({}, Health{100, 90});
  const int recovering = At({}, Health{100, 10}, HealthRecovery{20});
  const int dead = At({}, Health{100, 0}, HealthRecovery{20}, Dead{});
  for (int target : {healed, dead}) Post(HealRequest{Pack(target), 50});
  RunFrames(1);
  // Two requests were posted, but the one for the dead unit raises no event.
  EXPECT_EQ(CountOf<HealedEvent>(), 1);
  RunSeconds(1);

  EXPECT_EQ(HealthOf(healed), 100);
  // Recovery of 20 per second takes 10 to about 30; the tolerance absorbs the additional frame.
  EXPECT_NEAR(HealthOf(recovering), 30, 0.5);
  EXPECT_EQ(HealthOf(dead), 0);
}

}  // namespace
}  // namespace game
