/*
 * Plays the developer edition of the game from the outside: its cheat console and hotkeys, and the
 * tester scenes for units, timelines and waves. The fixture sets the edition before the game
 * starts, since the edition decides which scene and tools the launch brings up. Tests then tap
 * buttons or press keys, let frames pass, and read the runtime state, the save, the texts on
 * screen or the error log. Tester scenes are adjusted by writing their JSON file first and
 * launching afterwards.
 */
#include "battle/damage/RewardOnDamage.h"
#include "battle/level/LevelFlowSystem.h"
#include "battle/session/Battlefield.h"
#include "battle/units/Unit.h"
#include "battle/units/UnitProvider.h"
#include "core/spatial/Team.h"
#include "devtools/DeveloperEdition.h"
#include "devtools/console/CheatsConsole.h"
#include "devtools/testers/UnitViewTestProjectile.h"
#include "devtools/testers/WavesTester.h"
#include "economy/QuestsTest.h"
#include "economy/boosters/Boosters.h"
#include "economy/cards/CardsService.h"
#include "engine/ui/AlphaGroup.h"
#include "flow/modes/EcsGameplayController.h"
#include "flow/modes/GameController.h"
#include "flow/modes/SystemsProviders.h"
#include "ui/hud/HudService.h"

namespace game {
namespace {

class DeveloperToolsTest : public QuestsTest {
 protected:
  DeveloperToolsTest() {
    platform.Settings.FrameRate = 20;
    player.Edition = DeveloperEdition();
  }

  // Replaces the edition set by the constructor with one that opens the named scene. The frames
  // after the launch give the tester time to build its objects.
  void OpenTester(std::string_view scene) {
    player.Edition = DeveloperEdition(scene);
    Launch();
    RunFrames(3);
  }

  // Takes the inside of a JSON object, such as "timelineIndex": 0, and puts it over the tester's
  // template. The file has to be written before OpenTester launches the game.
  void OpenTimeline(const std::string& fields) {
    assets.Write(
        "scenes/TimelineTester.json",
        R"({"Children": {"Tester": {"Extends": "Testers/Timeline", "Components": {"TimelineResourcesTester": {)" +
            fields + "}}}}}");
    OpenTester("timeline");
  }

  // Waits until input is accepted, as a tap during a transition could be lost, and leaves a few
  // frames for the cheat's effect to arrive.
  void Use(const std::string& cheat) {
    AwaitInput();
    Tap(cheat);
    RunFrames(3);
  }

  // Only waits for the mode; the caller must have asked for the change already, or this runs into
  // the limit of RunUntil.
  void SwitchTo(GameMode mode) {
    RunUntil([=] { return Shared<GameController>::Get().CurrentGameMode() == mode; });
    AwaitInput();
  }

  template <class T>
  static int CountInScene() {
    // Inactive objects count too, so the buttons of a closed console are included.
    return static_cast<int>(Scenes::Get().FindAll<T>(Inactive::Include).size());
  }
  static int SystemCount() {
    return static_cast<int>(Scenes::Get().Require<EcsGameplayController>().UpdateSystems().All().size());
  }
  static int UnitCount(TeamId team) {
    int count = 0;
    for (int unit : *Filter<Unit>()) count += TeamHelper::IsInTeam(unit, team);
    return count;
  }
};

using DeveloperToolsLongTest = DeveloperToolsTest;

TEST_F(DeveloperToolsTest, ThePlayersGameHasNoCheats) {
  // Takes back the developer edition that the constructor has set.
  player.Edition = {};
  Start();
  player.PressKey(KeyCode::G);
  EXPECT_EQ(Stock(ResourceType::Gold), 0);
  EXPECT_FALSE(Shared<ICheatsConsole>::Has());
  // These are exact totals: adding a system to a mode or removing one means changing its number
  // here. The dungeon's systems are only collected below, not run.
  EXPECT_EQ(SystemCount(), 75);
  EcsSystems dungeon;
  CreateSystemsProvider(GameMode::DungeonUndeadGameplay)->FillUpdateSystems(dungeon);
  EXPECT_EQ(dungeon.All().size(), 62);
}

TEST_F(DeveloperToolsTest, AnUnknownSceneListsTheKnown) {
  EXPECT_THAT(
      [] { DeveloperEdition("wave"); },
      testing::ThrowsMessage<std::exception>(testing::HasSubstr("units-test, timeline, unit-view, waves")));
}

// DeveloperToolsLongTest is the same fixture under a second suite name, so a test filter can pick
// these tests out or leave them out.
TEST_F(DeveloperToolsLongTest, EveryButtonOfTheConsoleDoesItsJob) {
  StartWith({QuestId::SpawnAny}, 9);
  Save().ProfitableBattleCount = 6;  // Opens the speed booster.
  // The changed save takes effect in a new session, hence the restart before the console is
  // opened.
  Restart();
  Tap("OpenCheats");
  const int keys = Runtime().Keys[KeyType::UndeadKey].AdditionalKeys;
  const double food = Stock(ResourceType::Food);
  for (const char* cheat : {"Add100Gold", "Add1KGold", "Add1MGold", "Add1BGold", "Add10Energy",
                            "Add100Energy", "Add100Gem", "Add10ZombieKeys", "RefreshEnergyBooster",
                            "Add1Cards", "Add10Cards", "Add100Cards", "Add10Win", "CompleteQuest"}) {
    Use(cheat);
  }
  // The four gold cheats add up: 100 + 1,000 + 1,000,000 + 1,000,000,000. The energy cheats below
  // give 10 + 100 = 110 food.
  EXPECT_NEAR(Stock(ResourceType::Gold), 1'001'001'100, 0.5);
  EXPECT_EQ(Stock(ResourceType::Food), food + 110);
  EXPECT_EQ(Stock(ResourceType::Gem), 100);
  EXPECT_EQ(Runtime().Keys[KeyType::UndeadKey].AdditionalKeys, keys + 10);
  EXPECT_EQ(Save().FirstTimeGetEnergyBoosterUtc, DateTime());
  EXPECT_TRUE(Shared<CardsService>::Get().CanUpgradeLevel(PassiveCardType::SphinxOfGiza));
  EXPECT_EQ(Save().ProfitableBattleCount, 16);
  EXPECT_TRUE(CanClaimQuest(QuestId::SpawnAny));
  Use("ResetQuests");
  EXPECT_TRUE(Quests().CompletedQuestsIds.empty());

  // The readers are functions so that each value is fetched after its cheat has run, from the
  // effect or save that exists by then.
  const auto boosterSeconds = [] {
    return GetComponent<TimeSpeedEffect>(Filter<TimeSpeedEffect>()->First()).TimeLeft;
  };
  const auto speed = [] { return Runtime().TimeSpeedMultiplier; };
  const auto playerEra = [] { return Save().PlayerEraIndex; };
  const auto enemyEra = [] { return Save().EnemyEraIndex; };
  const auto fight = [] { return Runtime().CurrentDungeonDifficulty().FightNumber; };
  // The last two cheats change the difficulty of the current dungeon, so one is selected here
  // without entering it.
  Runtime().CurrentDungeonType = DungeonType::Undead;
  Runtime().SetCurrentDungeonDifficulty(DungeonDifficulty::First);
  // The order matters, as each row starts from what the row before left: the era goes from 0 to 1
  // and back to 0, the fight number from 1 to 2 and back to 1. The 1800 s are 30 minutes and can
  // be compared exactly because the booster's time stands still outside a battle.
  const std::tuple<const char*, std::function<double()>, double> cases[] = {
      {"Add30MinTimeSpeedBooster", boosterSeconds, 1800},
      {"SetX3TimeSpeed", speed, 3},
      {"SetX2TimeSpeed", speed, 2},
      {"ResetTimeSpeed", speed, 1},

      {"GoToNextEra", playerEra, 1},
      {"GoToPreviousEra", playerEra, 0},
      {"GoToNextEraEnemy", enemyEra, 1},
      {"GoToPreviousEraEnemy", enemyEra, 0},
      {"IncrementDungeonDifficulty", fight, 2},
      {"DecreaseDungeonDifficulty", fight, 1}};
  for (const auto& [cheat, read, expected] : cases) {
    Use(cheat);
    EXPECT_EQ(read(), expected) << cheat;
  }

  Tap("CloseCheats");
  Tap("StartBattleButton");
  player.PressKey(KeyCode::K);
  Tap("BuyType1");
  Tap("OpenCheats");
  // Both teams need a unit on the field before the first cheat, or the count of 1 to 0 would not
  // show that it spares the player's side.
  RunUntil([] { return UnitCount(TeamId::Enemy) > 0; });
  Use("DestroyEnemyUnits");
  EXPECT_EQ(std::pair(UnitCount(TeamId::Player), UnitCount(TeamId::Enemy)), std::pair(1, 0));
  Use("DestroyPlayerUnits");
  EXPECT_EQ(UnitCount(TeamId::Player), 0);
}

TEST_F(DeveloperToolsLongTest, AModeSwitchRestoresTheHudAndDoublesNoButton) {
  StartFrom(R"("ProfitableBattleCount": 4)");
  AwaitInput();
  const AlphaGroup& counter =
      *Shared<HudService>::Get().GetHudElement<HudElement>(HudElementType::GoldResource)->AlphaGroup;
  // One button exists in every mode tested here and 27 come with the main mode. If the return from
  // the dungeon added them again, the count would be 55.
  EXPECT_EQ(CountInScene<CheatButton>(), 27 + 1);
  player.PressKey(KeyCode::D);
  EXPECT_TRUE(Shows("BaseHealth: 0 Lvl"));
  Tap("OpenCheats");
  // The odd number of switches leaves the HUD hidden, so the alpha of 1 at the end can only come
  // from the mode change.
  for (float alpha : {0, 1, 0}) {
    Use("SwitchUI");
    EXPECT_EQ(counter.Alpha, alpha);
  }
  Tap("CloseCheats");

  player.PressKey(KeyCode::Z);
  // The key press above is what asks for the dungeon; this line waits for it.
  SwitchTo(GameMode::DungeonUndeadGameplay);
  EXPECT_EQ(CountInScene<CheatButton>(), 1);
  player.PressKey(KeyCode::D);
  EXPECT_TRUE(Shows("Dungeon: Undead") && !Shows("Lvl"));

  Shared<GameController>::Get().ChangeGameMode(GameMode::MainGameplay, TransitionMode::WithFade);
  SwitchTo(GameMode::MainGameplay);
  EXPECT_EQ(CountInScene<CheatButton>(), 27 + 1);
  EXPECT_EQ(counter.Alpha, 1);
}

TEST_F(DeveloperToolsTest, TheLevelKeyIsTakenAndChangesNothing) {
  Start();
  AwaitInput();
  for (const bool isInBattle : {false, true}) {
    if (isInBattle) Tap("StartBattleButton");
    const GameplayState state = Runtime().GameplayState;
    for (int press = 0; press < 3; ++press) player.PressKey(KeyCode::N);
    // Looking for the request alone would miss one that had been handled already, so the state and
    // the era are compared as well.
    EXPECT_TRUE(Filter<ChangeLevelRequest>()->IsEmpty()) << isInBattle;
    EXPECT_EQ(Runtime().GameplayState, state);
    EXPECT_EQ(Runtime().EnemyEraId(), EraId::Era1_1);
  }
}

TEST_F(DeveloperToolsTest, TheUnitsTestIsABattleWithoutRewards) {
  player.Edition = DeveloperEdition("units-test");
  Start();
  EXPECT_EQ(SystemCount(), 62);
  EXPECT_EQ(Runtime().GameplayState, GameplayState::Battle);
  EXPECT_EQ(std::pair(UnitCount(TeamId::Player), UnitCount(TeamId::Enemy)), std::pair(8, 10));
  // Waits for the first enemy to fall, then gives a reward three more seconds to turn up before
  // the stock is checked.
  RunUntil([] { return UnitCount(TeamId::Enemy) < 10; });
  RunSeconds(3);
  EXPECT_EQ(Stock(ResourceType::GoldCollected), 0);
  EXPECT_TRUE(Filter<Decoration>()->IsEmpty());
  EXPECT_THAT(log.Errors, testing::IsEmpty());
}

TEST_F(DeveloperToolsLongTest, NoTimelineHasAFault) {
  for (int timeline : {0, 1, 2}) {
    OpenTimeline(fmt::format(R"("timelineIndex": {})", timeline));
    player.PressKey(KeyCode::Space);
    player.PressKey(KeyCode::A);
    // A timeline shows 6 eras with 3 unit types for 2 teams, which makes 36. A single era, as in
    // the next test, gives 6.
    EXPECT_EQ(CountInScene<UnitProvider>(), 36);
  }
  // The log gathers errors over all three launches, so one check at the end is enough.
  EXPECT_THAT(log.Errors, testing::IsEmpty());
}

TEST_F(DeveloperToolsTest, TheTimelineTesterReportsBrokenTemplates) {
  // Each change breaks one rule of the tester: the building's team, its attack point and its
  // gate's rotation, and below, the ranged enemy's missing reward component.
  assets.Write("Resources/Buildings/Era1_2EnemyBuilding.json", R"({"Extends": "Buildings/Era1_1EnemyBuilding",
      "Components": {"TeamProvider": {"Id": "Player"}},
      "Children": {"AttackPoint": {"Position": [-3, 0.8, 0]}, "Gate": {"Rotation": [0, 90, 0]}}})");
  assets.Write("Resources/Units/Logic/UnitEnemyRanged.json", R"({"Extends": "Units/Logic/Unit"})");
  OpenTimeline(R"("eraIdOnly": "Era1_2")");
  using testing::HasSubstr;
  // Further errors are allowed; only these four must be among them.
  EXPECT_THAT(log.Errors, testing::IsSupersetOf(
                              {HasSubstr("Bad attack point"), HasSubstr("Bad spawn rotation"),
                               HasSubstr("Enemy building has TeamProvider component with wrong team id"),
                               HasSubstr("Enemy unit has no RewardOnDamage component")}));
  EXPECT_EQ(CountInScene<UnitProvider>(), 6);
}

TEST_F(DeveloperToolsTest, TheUnitViewerWrapsAroundAndShoots) {
  OpenTester("unit-view");
  player.PressKey(KeyCode::LeftArrow);
  // One step left from the first unit wraps to the last. The team changes fastest, then the type:
  // three steps right pass Type1 of the player and Type1 of the enemy and reach Type2 of the
  // player.
  EXPECT_TRUE(Shows("18 - Era3_6 - Type3 - Enemy"));
  for (int step = 0; step < 3; ++step) player.PressKey(KeyCode::RightArrow);
  EXPECT_TRUE(Shows("1 - Era1_1 - Type2 - Player"));
  player.PressKey(KeyCode::C);
  RunUntil([] { return CountInScene<UnitViewTestProjectile>() == 1; }, 2);
  player.PressKey(KeyCode::V);
  RunUntil([] { return CountInScene<UnitViewTestProjectile>() == 0; }, 2);
}

TEST_F(DeveloperToolsLongTest, EveryUnitOfTheViewerAttacksAndDies) {
  // 18 eras with 6 units each make 108 steps, a full round. In the dungeon, six steps end on the
  // label that starts with 2.
  for (const auto& [dungeon, unitCount] : {std::pair("None", 18 * 6), std::pair("Undead", 6)}) {
    assets.Write(
        "scenes/UnitViewTester.json",
        std::string(
            R"({"Children": {"Tester": {"Extends": "Testers/UnitView", "Components": {"UnitViewTester": {"dungeonType": ")") +
            dungeon + "\"}}}}}");
    OpenTester("unit-view");
    for (int unit = 0; unit < unitCount; ++unit) {
      for (KeyCode key : {KeyCode::C, KeyCode::V, KeyCode::RightArrow}) {
        player.PressKey(key);
        RunSeconds(1);
      }
    }
  }
  EXPECT_TRUE(Shows("2 - Type1 Player"));
  EXPECT_THAT(log.Errors, testing::IsEmpty());
}

TEST_F(DeveloperToolsTest, TheWavesTesterLabelsItsTimePoints) {
  OpenTester("waves");
  EXPECT_GT(CountInScene<UnitProvider>(), 0);
  // Fractions of a second are cut off; rounding would give 01:16.
  EXPECT_EQ(WavesTester::TimePointToString(75.9f), "01:15");
}

}  // namespace

}  // namespace game
