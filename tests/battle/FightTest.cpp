/*
 * Puts single units on the real field and counts what they do. Create posts a request, runs one
 * frame and returns the new unit; Watch then runs the game for a while, keeps everybody alive and
 * returns counts of swings, projectiles and hits, which the tests compare with each other. That
 * comparison is repeated at several frame rates and game speeds, and the long test takes the three
 * types through 18 eras. Requests are carried out when frames run, so tests run some before they
 * look.
 */
#include "battle/damage/RewardOnDamage.h"
#include "battle/health/Health.h"
#include "battle/projectiles/Projectile.h"
#include "battle/session/Battlefield.h"
#include "battle/targeting/TargetHelper.h"
#include "battle/units/EraUnitsData.h"
#include "battle/units/Unit.h"
#include "battle/units/UnitHelper.h"
#include "core/spatial/Transformable.h"
#include "economy/eras/ErasData.h"
#include "engine/render/model/ModelRenderer.h"
#include "presentation/animation/Animatable.h"
#include "support/GameTest.h"

namespace game {
namespace {

using TeamId::Player, TeamId::Enemy;
using enum UnitType;

/// The real field between two battles, where no wave disturbs the units that a test puts there.
class FightTest : public GameTest {
 protected:
  /// The first era's shooter takes its stone in hand so shortly before the throw that a long frame spans
  /// both.
  void Start() {
    // The stone appears at 0.42 and flies at 0.48. At 20 frames a second and speed 3 a frame
    // covers 0.15 seconds of game time, so both events can fall into one frame. The file must be
    // there before GameTest::Start() loads the units.
    assets.Write("Resources/Units/Era1_1/Era1_1Ranged.json", R"({"Extends": "Units/Soldier", "Components": {
      "ModelRenderer": {"Model": "Era1_1/Ranged"},
      "AnimationController": {"animations": {"Default": "Idle", "States": {
        "Idle": {"Length": 1}, "Run": {"Length": 1},
        "RangedAttack": {"Length": 1, "Events": [
          [0.42, "CreateProjectile"], [0.48, "StartProjectile"], [0.7, "AttackTailStarted"], [1, "AttackFinished"]]}}}}}})");
    GameTest::Start();
    RunFrames(2);
  }

  int Create(TeamId team, UnitType type, Vec3 position, Price reward = {}) {
    // The era is read from the runtime at the time of the call, so a change of PlayerEraIndex or
    // EnemyEraIndex in the save decides what the next call creates.
    const EraId era = team == Player ? Runtime().PlayerEraId() : Runtime().EnemyEraId();
    Post(CreateUnitRequest{&Shared<EraUnitsData>::Get().Get(era, type, team), position, {}, reward});
    // Exactly one frame: the event of an earlier call must be gone and that of this one still
    // there, or First() would give another unit.
    RunFrames(1);
    return Filter<UnitCreatedEvent>()->First();
  }

  /// Runs the game with everybody's health refilled, and counts what `unit` does: the events of its clips by
  /// name, its "Projectile"s, and each "Hit" on a main target.
  std::map<std::string, int> Watch(int unit, float seconds) {
    std::map<std::string, int> counts;
    std::set<std::pair<int, int>> projectiles;
    for (int frame = 0; frame < seconds * platform.Settings.FrameRate; ++frame) {
      for (int entity : *Filter<Health>()) GetComponent<Health>(entity).CurrentHealth = 1e12;
      RunFrames(1);
      for (int entity : *Filter<AnimationEvent>()) {
        const auto& event = GetComponent<AnimationEvent>(entity);
        counts[std::string(event.EventName)] += event.SourceEntity == Pack(unit);
      }
      for (int entity : *Filter<DamageTakenEvent>()) {
        const auto& hit = GetComponent<DamageTakenEvent>(entity);
        counts["Hit"] += hit.Owner == Pack(unit) && !hit.IsFlashEffectDisabled;
      }
      // Set back in each frame, so that at the end it holds what was in flight in the last one.
      counts["InFlight"] = 0;
      for (int entity : *Filter<Projectile>()) {
        if (GetComponent<Projectile>(entity).Owner != Pack(unit)) continue;
        // The generation tells two projectiles apart when the second gets the id of the first.
        projectiles.emplace(entity, Pack(entity).Gen);
        ++counts["InFlight"];
      }
    }
    counts["Projectile"] = projectiles.size();
    return counts;
  }

  static void Slay(int unit) { Post(InstantKillRequest{Pack(unit)}); }
};

TEST_F(FightTest, ANewUnitWearsItsTeamAndOnlyThePlayersGetTheCards) {
  Start();
  Runtime().CardEffects.Set(PassiveCardEffectType::GoldGained, 50);
  Runtime().CardEffects.Set(PassiveCardEffectType::AllUnitDamage, 50);
  const int ours = Create(Player, Type1, {-8, 0, 0});
  // Only this unit is given a reward: 10 grows by the 50 percent of GoldGained to 15.
  const int theirs = Create(Enemy, Type1, {5, 0, 2}, {ResourceType::GoldCollected, 10});
  EXPECT_EQ(UnitHelper::FindView(theirs)->FlashableRenderers.at(0)->Palette, "Enemy");
  EXPECT_EQ(GetComponent<RewardOnDamage>(theirs).Reward.Amount, 15);
  EXPECT_FALSE(Has<RewardOnDamage>(ours));
  EXPECT_TRUE(Has<NonAttackable>(ours));
  EXPECT_FALSE(Has<NonAttackable>(theirs));

  for (int unit : {ours, theirs}) {
    const UnitData& row = *GetComponent<Unit>(unit).UnitData;
    EXPECT_EQ(GetComponent<Health>(unit).CurrentHealth, row.LevelsData[0].Health);
    EXPECT_EQ(GetComponent<Attack>(unit).Damage, row.LevelsData[0].AttackDamage * (unit == ours ? 1.5 : 1));
  }
}

TEST_F(FightTest, AUnitInTheFieldTakesOnTheCardsAsTheyChange) {
  Start();
  const int unit = Create(Player, Type1, {-8, 0, 0});
  const UnitLevelData& level = GetComponent<Unit>(unit).UnitData->LevelsData[0];
  Runtime().CardEffects.Set(PassiveCardEffectType::AllUnitDamage, 50);
  Runtime().CardEffects.Set(PassiveCardEffectType::AllUnitHealth, 100);
  RunFrames(2);
  EXPECT_EQ(GetComponent<Attack>(unit).Damage, level.AttackDamage * 1.5);
  EXPECT_EQ(GetComponent<Health>(unit).MaxHealth, level.Health * 2);
}

TEST_F(FightTest, ABoughtUnitMarchesOutOnlyDuringABattle) {
  Start();
  const SpawnUnitRequest request{Runtime().CurrentUnits().at(0).UnitData};
  Post(request);
  RunFrames(1);
  EXPECT_TRUE(Filter<Unit>()->IsEmpty());

  Runtime().NextGameplayState = GameplayState::Battle;
  RunFrames(1);
  Post(request);
  RunFrames(1);
  const int unit = Filter<Unit>()->First();
  RunUntil([&] { return !Has<NonAttackable>(unit); }, 3);
  EXPECT_GT(TransformOf(unit).Forward().x, 0.9);
}

TEST_F(FightTest, AUnitStepsRoundTheTeamMateWhoFightsInItsWay) {
  Start();
  // All three stand on one line, with the mate in between. Watch refills everybody's health, so
  // the way never comes free by a death and the second unit has to go round.
  Create(Enemy, Type3, {2, 0, 0});
  Create(Player, Type1, {0, 0, 0});
  const int second = Create(Player, Type1, {-2, 0, 0});
  EXPECT_GT(Watch(second, 5)["Hit"], 0);
}

TEST_F(FightTest, AShooterWhoseTargetDiesTakesOnePlaceAmongTheNextOnesAttackers) {
  Start();
  // The first is 3 away from the shooter and the second about 3.74, so the shooter starts on the
  // first.
  const int first = Create(Enemy, Type2, {3, 0, 0}), second = Create(Enemy, Type2, {3.6f, 0, 1});
  const int shooter = Create(Player, Type2, {0, 0, 0});
  RunUntil([&] { return GetComponent<Attack>(shooter).State == AttackState::ActivePhase; });
  Slay(first);
  RunFrames(10);

  EXPECT_EQ(TargetHelper::TryGetTarget(shooter), second);
  EXPECT_EQ(GetComponent<AttackLockedTarget>(second).AttackersCount, 1);
  EXPECT_EQ(Watch(shooter, 1.3f)["Hit"], 1);
}

TEST_F(FightTest, TheDeadLeaveNoVisualAndNoProjectileInTheirHand) {
  Start();
  const int shooter = Create(Player, Type2, {4, 0, 0});
  RunUntil([] { return !Filter<Projectile>()->IsEmpty(); });
  // The projectile must still be in the hand here; once thrown, it would make another case.
  ASSERT_EQ(GetComponent<RangedAttack>(shooter).ProjectileState, ProjectileState::Preparing);
  Slay(shooter);
  RunFrames(2);

  EXPECT_TRUE(Filter<Unit>()->IsEmpty() && Filter<UnitView>()->IsEmpty() && Filter<Projectile>()->IsEmpty());
}

TEST_F(FightTest, TheEnemyBasePaysItsDamageAndFromTheSecondEraOnInFives) {
  Start();
  const PackedEntity base = Pack(Filter<EnemyBuilding>()->First());
  // The damage is the wanted worth divided by the factor, so that their product is the worth
  // again. At era index 0 that is paid as it is, later to the nearest five: 37 gives 35, 13 gives
  // 15 and 11 gives 10.
  for (const auto& [eraIndex, worth, paid] :
       {std::tuple{0, 37.0, 37}, {1, 37, 35}, {1, 13, 15}, {2, 11, 10}}) {
    Save().EnemyEraIndex = eraIndex;
    const BigDouble factor = eraIndex == 0 ? 1 : Shared<ErasData>::Get()[eraIndex].BuildingRewardFactor;
    const BigDouble before = Runtime().GetResourceValue(ResourceType::GoldCollected);
    Post(DamageRequest{.MainTarget = base, .Damage = worth / factor});
    RunSeconds(4);
    EXPECT_EQ(Runtime().GetResourceValue(ResourceType::GoldCollected) - before, paid) << worth;
  }
}

// A frame covers TimeSpeed / FrameRate seconds of game time: from about 0.007 at 144 and 1 up to
// 0.15 at 20 and 3.
struct Pace {
  int FrameRate;
  int TimeSpeed;
};

class FrameRateTest : public FightTest, public testing::WithParamInterface<Pace> {};

TEST_P(FrameRateTest, EverySwingFinishesAndEveryProjectileHitsOnce) {
  platform.Settings.FrameRate = GetParam().FrameRate;
  Start();
  Runtime().TimeSpeedMultiplier = GetParam().TimeSpeed;
  // A club, a stone held in the hand, and a bullet faster than its target is wide.
  for (const auto& [eraIndex, type] : {std::pair{0, Type1}, {0, Type2}, {5, Type2}}) {
    for (bool isAgainstBuilding : {false, true}) {
      SCOPED_TRACE(fmt::format("era {}, {}, against a building: {}", eraIndex, type, isAgainstBuilding));
      Save().PlayerEraIndex = eraIndex;
      if (!isAgainstBuilding) Create(Enemy, Type1, {6, 0, 1});
      // Ten seconds of game time at each speed. Against a building there is no enemy unit, and
      // ours starts nearer to the base.
      auto counts =
          Watch(Create(Player, type, {isAgainstBuilding ? 3 : -1, 0, 0}), 10.0f / GetParam().TimeSpeed);

      // The last swing may still be under way.
      const int blows = counts["Attack"] + counts["StartProjectile"];
      EXPECT_GE(counts["Hit"], 4);
      EXPECT_THAT(blows - counts["Hit"], testing::AnyOf(0, 1));
      EXPECT_THAT(blows - counts["AttackFinished"], testing::AnyOf(0, 1));
      if (type == Type2) {
        // Each projectile seen has either hit or is still flying, so one that vanishes without a
        // hit or hits twice upsets the sum.
        EXPECT_EQ(counts["Hit"] + counts["InFlight"], counts["Projectile"]);
      }
      Post(DestroyAllProjectilesRequest{});
      Post(DestroyAllUnitsRequest{});
      RunFrames(1);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Paces, FrameRateTest,
                         testing::Values(Pace{20, 1}, Pace{30, 1}, Pace{60, 1}, Pace{144, 1}, Pace{20, 3},
                                         Pace{30, 3}, Pace{60, 3}, Pace{144, 3}),
                         [](const auto& pace) {
                           // GoogleTest allows only letters, digits and underscores in such a
                           // name, as in 20FpsAtSpeed3.
                           return fmt::format("{}FpsAtSpeed{}", pace.param.FrameRate, pace.param.TimeSpeed);
                         });

using FightLongTest = FightTest;

// The alias above gives this test a suite name of its own on the same fixture. Six eras make a
// timeline: era 13 is timeline 2, era index 1.
TEST_F(FightLongTest, EveryUnitOfEveryEraHitsAndDies) {
  Start();
  for (int era = 0; era < 18; ++era) {
    Save().TimelineIndex = era / 6;
    Save().PlayerEraIndex = Save().EnemyEraIndex = era % 6;
    for (UnitType type : {Type1, Type2, Type3}) {
      SCOPED_TRACE(fmt::format("{} {}", Runtime().PlayerEraId(), type));
      const int foe = Create(Enemy, type, {1.5f, 0, 0}), unit = Create(Player, type, {-1.5f, 0, 0});
      EXPECT_GT(Watch(unit, 2.5f)["Hit"], 0);
      for (int fighter : {foe, unit}) Slay(fighter);
      RunFrames(2);
      EXPECT_TRUE(Filter<Unit>()->IsEmpty());
    }
  }
}

}  // namespace
}  // namespace game
