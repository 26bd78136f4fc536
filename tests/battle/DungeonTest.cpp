/*
 * Plays the undead dungeon through the whole game: the tests tap interface objects by name, run
 * frames until a condition holds, and then read Runtime(), Save() and the entity filters. A
 * typical visit goes from StartWithKeys through Enter to a win, a loss or a tap on Leave, and back
 * to MainGameplay. Visit goes round the card and its keys where only the fight matters.
 */
#include <malloc.h>

#include "battle/damage/Damage.h"
#include "battle/dungeon/DungeonsData.h"
#include "battle/dungeon/UndeadWaves.h"
#include "battle/session/Battlefield.h"
#include "battle/targeting/Attack.h"
#include "battle/units/Unit.h"
#include "core/spatial/Team.h"
#include "core/spatial/Transformable.h"
#include "engine/platform/WallClock.h"
#include "engine/scene/Scenes.h"
#include "flow/modes/EcsGameplayController.h"
#include "flow/modes/GameController.h"
#include "flow/state/BuyHelper.h"
#include "support/GameTest.h"
#include "ui/hud/HudService.h"
#include "ui/screens/UiService.h"

namespace game {
namespace {

class DungeonTest : public GameTest {
 protected:
  /// In the second universe, with the dungeon's tab open and fight 13 the last that has been opened.
  void StartWithKeys(int free, int forAds, int timelineIndex = 1) {
    // fmt::format turns doubled braces into single ones. Level 2, fight 3 is what ToString() gives
    // as 13: (2 - 1) * 10 + 3.
    StartFrom(fmt::format(R"("TimelineIndex": {},
        "Keys": [{{"Type": 1, "FreeKeys": {}, "AdsKeys": {}}}],
        "LastOpenedDungeonsDifficulties": [{{"DungeonType": 10, "Difficulty": {{"LevelNumber": 2, "FightNumber": 3}}}}])",
                          timelineIndex, free, forAds));
    Tap("DungeonsTab");
    RunSeconds(0.5f);
  }

  void Tap(const char* name) { player.Tap(Target::Object(name)); }
  bool Shows(const std::string& text) const { return player.See(Target::Text(text)).has_value(); }

  void AwaitMode(GameMode mode) {
    RunUntil([&] { return Runtime().GameMode == mode && application->IsInGameMode(); });
  }

  void Enter() {
    Tap("OpenDungeon");
    Tap("EnterWithKey");
    AwaitMode(GameMode::DungeonUndeadGameplay);
  }

  /// Enters that fight as the developer build's key does, without a key.
  static void Visit(DungeonDifficulty fight) {
    Runtime().CurrentDungeonType = DungeonType::Undead;
    Runtime().SetCurrentDungeonDifficulty(fight);
    Shared<GameController>::Get().ChangeGameMode(GameMode::DungeonUndeadGameplay, TransitionMode::WithFade);
  }

  void SlayUndeadUntil(const std::function<bool()>& isReached) {
    RunUntil(
        [&] {
          // Undead that are still rising carry NonAttackable and are passed over; a later round
          // finds them once they are up.
          for (int undead : *Filter<UndeadUnit, Without<NonAttackable>>())
            Post(InstantKillRequest{Pack(undead)});
          return isReached();
        },
        120);
  }

  static void RazeTheBase() { Post(InstantKillRequest{Pack(Filter<Building>()->First())}); }
  static KeyRuntimeData& Keys() { return Runtime().Keys[KeyType::UndeadKey]; }
  static UiScreenType Screen() { return Shared<UiService>::Get().CurrentScreenType(); }
  static DungeonDifficulty LastOpened() {
    return Runtime().LastOpenedDungeonsDifficulties[DungeonType::Undead];
  }
};

TEST_F(DungeonTest, TheCardIsLockedInTheFirstUniverse) {
  StartWithKeys(3, 2, 0);
  EXPECT_TRUE(Shows("Universe 2"));
  EXPECT_FALSE(player.See(Target::Object("OpenDungeon")));
}

TEST_F(DungeonTest, EveryFightHasAWave) {
  Start();
  const BaseDungeonData& dungeon = *Shared<DungeonsData>::Get().DungeonSet[DungeonType::Undead];
  EXPECT_EQ(dungeon.FinalStep().ToString(), "50");
  // last trails one step behind: exchange puts the next step into step and hands the old one to
  // last. The loop ends when StepAfter returns its own argument, so 50 is still checked once after
  // 49.
  for (auto step = DungeonDifficulty::First, last = DungeonDifficulty::Empty; step != last;
       last = std::exchange(step, dungeon.StepAfter(step))) {
    EXPECT_GT(Shared<UndeadWaves>::Get()[step].TotalUnitsCount(), 0) << step.ToString();
  }
}

TEST_F(DungeonTest, AWonFightPaysItsOwnRewardAndOpensTheNext) {
  StartWithKeys(3, 2);
  Tap("OpenDungeon");
  // From 13 four steps back lead to 9, over the border between levels 2 and 1, and one step
  // forward leads to 10, which is level 1, fight 10.
  for (const char* arrow : {"PreviousFight", "PreviousFight", "PreviousFight", "PreviousFight", "NextFight"})
    Tap(arrow);
  EXPECT_TRUE(Shows("10"));
  const BigDouble gems = Runtime().GetResourceValue(ResourceType::Gem);
  Tap("EnterWithKey");
  AwaitMode(GameMode::DungeonUndeadGameplay);

  const int total = Shared<UndeadWaves>::Get()[{1, 10}].TotalUnitsCount();
  SlayUndeadUntil([&] { return Shows(fmt::format("Undead defeated: {0} / {0}", total)); });
  RunUntil([] { return Screen() == UiScreenType::DungeonResult; });
  Tap("ClaimDungeonReward");
  AwaitMode(GameMode::MainGameplay);
  // The restart makes the checks below read what was saved, not what was still in memory.
  Kill();
  Start();

  const Price reward =
      Shared<DungeonsData>::Get().DungeonSet[DungeonType::Undead]->GetFightData({1, 10}).Reward;
  EXPECT_EQ(Runtime().GetResourceValue(ResourceType::Gem), gems + reward.Amount);
  // The win of fight 10 moves the last opened fight on from 13 to 14, not back to 11.
  EXPECT_EQ(LastOpened().ToString(), "14");
  EXPECT_EQ(Keys().FreeKeys, 2);
}

TEST_F(DungeonTest, TheUndeadRiseToTheGroundAndCanThenBeFought) {
  StartWithKeys(1, 0);
  Enter();
  RunUntil([] { return !Filter<UndeadUnit>()->IsEmpty(); });
  const int undead = Filter<UndeadUnit>()->First();
  EXPECT_LT(PositionOf(undead).y, -1);
  EXPECT_TRUE(Has<NonAttackable>(undead));

  RunUntil([&] { return GetComponent<UndeadUnit>(undead).IsRisen; }, 3);
  RunFrames(1);
  EXPECT_FALSE(Has<NonAttackable>(undead));
  EXPECT_NEAR(PositionOf(undead).y, 0, 0.06);
}

TEST_F(DungeonTest, ALossShowsItsScreenOnlyWhenTheLastKeyIsGone) {
  // The first loss leaves one free key, and the game returns to the main mode without a tap. The
  // second leaves none, so AcceptDefeat must be tapped, although two ad keys remain.
  StartWithKeys(2, 2);
  Enter();
  RazeTheBase();
  AwaitMode(GameMode::MainGameplay);

  Tap("DungeonsTab");
  Enter();
  RazeTheBase();
  Tap("AcceptDefeat");
  AwaitMode(GameMode::MainGameplay);
  EXPECT_EQ(LastOpened().ToString(), "13");
  EXPECT_EQ(Keys().GetFreeKeysCount(), 0);
}

TEST_F(DungeonTest, AFightIsDecidedWhileItFadesInButNotWhileThePlayerLeaves) {
  // Fight 1 has no undead, so it is won as soon as it is judged; fight 2 has one and stays open.
  // The sheet is written before Start so that the game loads this one.
  assets.Write("Resources/Sheets/UndeadDungeon/Waves.csv",
               "Level,Fight,TimePoint,Type1,Type2,Type3\n1,1,0:05,0,0,0\n1,2,0:05,1,0,0\n");
  Start();
  Visit(DungeonDifficulty::First);
  RunUntil([] {
    return Runtime().GameplayState == GameplayState::Battle &&
           Scenes::Get().Require<EcsGameplayController>().State() == EcsControllerState::Ready;
  });
  RunFrames(1);
  EXPECT_EQ(Runtime().GameplayState, GameplayState::BattleEnd);
  EXPECT_TRUE(Shared<GameController>::Get().IsSwitchPending());
  EXPECT_EQ(Runtime().CurrentWonTeamId, TeamId::Player);
  Tap("ClaimDungeonReward");
  AwaitMode(GameMode::MainGameplay);

  Visit({1, 2});
  AwaitMode(GameMode::DungeonUndeadGameplay);
  Tap("Leave");
  // The base falls after the tap on Leave but before the mode has changed, and that must not count
  // as a loss.
  RazeTheBase();
  RunFrames(3);
  EXPECT_EQ(Runtime().GameplayState, GameplayState::Battle);
  AwaitMode(GameMode::MainGameplay);
  EXPECT_EQ(log.Count("dung_und_1_2_fail"), 0);
}

TEST_F(DungeonTest, ASecondTapWhileTheFadeBeginsCostsNoSecondKey) {
  StartWithKeys(3, 2);
  Tap("OpenDungeon");
  RunSeconds(1);
  // Both touches go straight to the platform with no frame between them, at a pixel looked up
  // once, so the second comes before the button can react to the first.
  const Vec2 pixel = player.WaitFor(Target::Object("EnterWithKey")).TouchPoint.value();
  for (int tap = 0; tap < 2; ++tap) {
    platform.Press(pixel);
    platform.Release(pixel);
  }
  AwaitMode(GameMode::DungeonUndeadGameplay);
  EXPECT_EQ(Keys().FreeKeys, 2);
}

TEST_F(DungeonTest, AnAdBuysARunAndTheMorningBringsNewKeys) {
  StartWithKeys(0, 1);
  Tap("OpenDungeon");
  Tap("EnterWithAd");
  RunSeconds(30);
  Tap("CloseAd");
  AwaitMode(GameMode::DungeonUndeadGameplay);
  Tap("Leave");
  AwaitMode(GameMode::MainGameplay);
  EXPECT_EQ(Keys().GetAllKeysCount(), 0);

  // The clock jumps to 80 seconds before the reset. About a second later more than 60 seconds
  // remain, shown as one minute, and the limit of 85 below covers the rest.
  const auto wait = std::lround((*Save().NextKeysResetTimeLocal - LocalNow()).TotalSeconds());
  platform.Settings.Now += std::chrono::seconds(wait - 80);
  Tap("DungeonsTab");
  RunSeconds(1);
  EXPECT_TRUE(Shows("00h 01m"));
  RunUntil([this] { return Shows("3/3"); }, 85);
  // Whole minutes since midnight: 300 is five o'clock, and the division drops the seconds passed
  // since the reset.
  EXPECT_EQ(LocalNow().TimeOfDay().Ticks / TimeSpan::FromMinutes(1).Ticks, 5 * 60);
}

class DungeonLongTest : public DungeonTest {
 protected:
  /// Buys the three types in turn as the food allows, with cards that add that percent to damage and health.
  bool Wins(DungeonDifficulty fight, float cardPercent) {
    Start();
    Visit(fight);
    AwaitMode(GameMode::DungeonUndeadGameplay);
    Runtime().CardEffects.Set(PassiveCardEffectType::AllUnitDamage, cardPercent);
    Runtime().CardEffects.Set(PassiveCardEffectType::AllUnitHealth, cardPercent);

    const auto& offers = Runtime().CurrentUnits();
    std::size_t next = 0;
    RunUntil(
        [&] {
          // next moves on only after a purchase, so the loop waits for the food for that very type
          // and never skips to a cheaper one: 0, 1, 2, 0.
          if (BuyHelper::TryBuy(offers[next].BuyPrice)) {
            Post(SpawnUnitRequest{offers[next].UnitData});
            next = (next + 1) % offers.size();
          }
          return Runtime().GameplayState == GameplayState::BattleEnd;
        },
        300);
    return Runtime().CurrentWonTeamId == TeamId::Player;
  }
};

TEST_F(DungeonLongTest, TheFirstFightNeedsNoCardsAndTheLastNeedsGoodOnes) {
  EXPECT_TRUE(Wins(DungeonDifficulty::First, 0));
  EXPECT_FALSE(Wins({5, 10}, 50));
  EXPECT_TRUE(Wins({5, 10}, 200));
}

TEST_F(DungeonLongTest, TwentyVisitsLeaveTheMainModeAsItWas) {
  // Takes what a visit could leave behind. A subscription that outlives the dungeon, for example,
  // would raise its count with each visit.
  const auto state = [] {
    std::vector<std::string> buttons;
    for (const UiSighting& sighting : InspectUi()) {
      if (!sighting.IsLabel) buttons.push_back(sighting.Name);
    }
    const RuntimeData& runtimeData = Runtime();
    return std::tuple(buttons, runtimeData.GameplayState, Filter<Building>()->Count(),
                      CurrentWorld().AliveCount(), runtimeData.ResourceUpdated.SubscriberCount(),
                      runtimeData.CurrentUnitsUpdated.SubscriberCount(),
                      runtimeData.CurrentDungeonDifficultyUpdated.SubscriberCount());
  };
  // Ends as StartWithKeys does, with the tab open, or state() would see another screen. The log is
  // emptied so that its lines don't count as growth of the heap.
  const auto visit = [this] {
    Enter();
    RunUntil([] { return !Filter<UndeadUnit>()->IsEmpty(); });
    Tap("Leave");
    AwaitMode(GameMode::MainGameplay);
    Tap("DungeonsTab");
    RunSeconds(0.5f);
    log.Lines.clear();
  };
  StartWithKeys(30, 0);
  const auto before = state();
  // Three visits come before the first measurement so that things allocated once and kept don't
  // count. With the 17 after it they use 20 of the 30 keys.
  for (int i = 0; i < 3; ++i) visit();
  const std::size_t bytesBefore = mallinfo2().uordblks;
  for (int i = 3; i < 20; ++i) visit();

  EXPECT_EQ(state(), before);
  EXPECT_EQ(Keys().FreeKeys, 10);
  EXPECT_EQ(Save().BattleCountBeforeWin, 0);
  // Lists reach their working sizes by some 20 KB; a leak of one small template a visit is several times
  // that.
  EXPECT_LT(mallinfo2().uordblks, bytesBefore + 30'000);
}

}  // namespace
}  // namespace game
