/*
 * Plays the game from start-up through mode switches, pauses, quits and kills, and checks what
 * survives in the save and in the runtime data. Many checks count lines of the log, so they depend
 * on the exact wording of those messages. Counts are often compared with an earlier count, as the
 * log goes on growing across restarts within a test. Tests that need a particular save, level or
 * remote file put it in place before the game starts.
 */
#include "battle/dungeon/DungeonsData.h"
#include "core/timers/Timer.h"
#include "economy/DailyReset.h"
#include "engine/assets/Assets.h"
#include "engine/base/Clock.h"
#include "engine/scene/Scenes.h"
#include "flow/modes/EcsGameplayController.h"
#include "flow/modes/GameController.h"
#include "flow/remote/RemoteConfigsService.h"
#include "flow/save/SaveProgressRequest.h"
#include "flow/startup/InitOperations.h"
#include "support/GameTest.h"
#include "ui/screens/UiService.h"

namespace game {
namespace {

class GameFlowTest : public GameTest {
 protected:
  // Counts successful writes since the log began, so tests compare it with a value taken earlier.
  int SaveCount() const { return log.Count("Save file written successfully"); }
  static std::multiset<std::string> ComponentNames() {
    // A multiset keeps duplicates: a second component of the same type on an object of the same
    // name still shows up as one too many.
    std::multiset<std::string> names;
    for (const Component* component : Scenes::Get().FindAll<Component>(Inactive::Include)) {
      names.insert(component->Object().Name + "." + TypeName(typeid(*component)));
    }
    return names;
  }
  static GameController& Controller() { return Shared<GameController>::Get(); }
};

TEST_F(GameFlowTest, TheStartUpRunsItsOperationsInOrderAndHandsOverToThePlayer) {
  Start();
  std::vector<std::string> finished;
  for (const std::string& line : log.Lines) {
    if (!line.starts_with("[Loading] Execution") || line.find("finished") == line.npos) continue;
    // Takes the text between the first and the last quote. For "InitData" the quotes are 9 apart,
    // and 9 - 1 gives its 8 letters.
    finished.push_back(line.substr(line.find('"') + 1, line.rfind('"') - line.find('"') - 1));
  }
  EXPECT_THAT(finished, testing::ElementsAre(
                            "ShowTitleScreen", "EnableVelkaro", "WaitForVelkaro", "InitEngineServices",
                            "InitFirebase", "InitGameEnvironmentDefaults", "InitServices",
                            "WaitForOperations", "InitData", "InitServicesThatDependentOnPreviousInitSteps"));
  EXPECT_EQ(log.Count("[Loading] Step"), 10);
  EXPECT_THAT(log.Errors, testing::IsEmpty());

  // Input is still off when Start returns. It comes on during the hand-over, and by then the title
  // screen has to be gone.
  EXPECT_FALSE(Shared<UiService>::Get().IsInputEnabled());
  RunUntil([] { return Shared<UiService>::Get().IsInputEnabled(); }, 3);
  EXPECT_EQ(Scenes::Get().FindObject("TitleScreen"), nullptr);
}

TEST_F(GameFlowTest, QuittingAtAnyFrameOfTheStartUpLosesNothing) {
  StartFrom(R"("SummonLevel": 2)");
  const auto frameCount = FrameCount();
  // Walks the start-up in steps of 5 frames and its last stretch frame by frame. With 100 frames
  // it tries 0, 5 and so on to 90, then 91 to 99. The save is put in place once, before the loop,
  // so a level lost in any round would still be missing at the final check.
  for (int frames = 0; frames < frameCount; frames += frames < frameCount - 12 ? 5 : 1) {
    Launch();
    RunFrames(frames);
    Quit();
  }
  Start();
  EXPECT_EQ(Save().SummonLevel, 2);
}

TEST_F(GameFlowTest, AnOperationThatNeverEndsHoldsTheStartUpForFiveRealSeconds) {
  Start();
  // This operation is listed as pending but never executed, so it can't complete and the wait has
  // to end by its own time limit.
  const WaitForGDPR neverRun;
  InitOperationsProgress progress{{}, {&neverRun}};
  WaitForOperations waiting;
  // Declared after the progress and the waiting operation, so it is destroyed before them.
  const Scope owner;
  // Game time stands still from here on, so a limit measured in scaled time would never run out.
  // The two waits add up to 5.1 seconds, just past the limit of five.
  Clock::Get().TimeScale = 0;
  StartRoutine(owner, waiting.ExecuteCoroutine(progress));
  RunSeconds(4.9f);
  EXPECT_FALSE(waiting.IsCompleted());
  RunSeconds(0.2f);
  EXPECT_TRUE(waiting.IsCompleted());
  EXPECT_EQ(log.Count("Some operations with timeout are not completed"), 1);
}

TEST_F(GameFlowTest, ASwitchSavesDropsLaterRequestsAndLeavesNothingOfTheOldScene) {
  Start();
  // The fade builds its renderer when it first shows.
  Controller().ChangeGameMode(GameMode::MainGameplay, TransitionMode::WithFade);
  AwaitGameMode();
  RunSeconds(2);
  // These references don't keep their targets alive: they turn false once the old scene's world
  // and controller are gone, which is checked after the switch.
  const Ref<EcsWorld> oldWorld = CurrentWorld();
  const Ref<EcsGameplayController> oldController = Scenes::Get().Require<EcsGameplayController>();
  // Taken after a complete faded switch, so whatever the first fade creates belongs to the
  // baseline and isn't mistaken for a leftover.
  const std::multiset<std::string> oldComponents = ComponentNames();
  const int saves = SaveCount();

  Controller().ChangeGameMode(GameMode::MainGameplay, TransitionMode::WithFade);
  // Arrives while the first switch is under way and must be dropped, not queued: the game ends in
  // MainGameplay, never in UnitsTest.
  Controller().ChangeGameMode(GameMode::UnitsTest, TransitionMode::None);
  RunFrames(2);
  EXPECT_EQ(Controller().CurrentGameMode(), GameMode::Switching);
  EXPECT_TRUE(oldWorld) << "the fade has not covered the screen yet";
  AwaitGameMode();
  RunSeconds(2);

  EXPECT_EQ(Controller().CurrentGameMode(), GameMode::MainGameplay);
  EXPECT_EQ(SaveCount(), saves + 1);
  EXPECT_FALSE(oldWorld || oldController);
  std::vector<std::string> leftOver;
  // Keeps what the new scene has beyond the old one, counting duplicates: two of a component
  // against one before reports one. Components that disappeared aren't reported. Both multisets
  // are sorted, as set_difference requires.
  std::ranges::set_difference(ComponentNames(), oldComponents, std::back_inserter(leftOver));
  EXPECT_THAT(leftOver, testing::IsEmpty());
  EXPECT_TRUE(Shared<UiService>::Get().IsInputEnabled());
}

TEST_F(GameFlowTest, QuittingKeepsTheProgressAndAKillKeepsTheLastSave) {
  Start();
  // 2.5e900 is far beyond what a double can hold, so the amount survives only if mantissa and
  // exponent are saved apart.
  Runtime().IncrementResourceValue(ResourceType::Gem, BigDouble(2.5, 900));
  Runtime().IncrementResourceValue(ResourceType::GoldCollected, 40);
  Runtime().IncrementLastOpenedDungeonDifficultyFightNumber(DungeonType::Undead);
  Save().NarrativeProgress.CompletedSequencesIds.insert(SequenceId::OpenBank);
  Restart();
  // This change comes after the last save and Kill writes none, so the next start must bring the
  // old amount back.
  Runtime().ChangeResourceValue(ResourceType::Gem, 0);
  Kill();
  Start();

  EXPECT_EQ(Save().SessionCount, 2);
  EXPECT_EQ(Runtime().GetResourceValue(ResourceType::Gem), BigDouble(2.5, 900));
  // The 40 added before the restart are gone: unlike gems, collected gold doesn't carry over into
  // a later session.
  EXPECT_EQ(Runtime().GetResourceValue(ResourceType::GoldCollected), 0);
  EXPECT_EQ(Runtime().LastOpenedDungeonsDifficulties[DungeonType::Undead], DungeonDifficulty(1, 2));
  EXPECT_TRUE(Save().NarrativeProgress.CompletedSequencesIds.contains(SequenceId::OpenBank));
}

TEST_F(GameFlowTest, SavesComeOnceAFrameOnRequestEveryFifteenSecondsAndOnPause) {
  Start();
  Runtime().IsSaveProgressAvailable = true;
  const int before = SaveCount();
  // Three requests within one frame are answered by a single save.
  for (int i = 0; i < 3; ++i) Post(SaveProgressRequest{});
  RunFrames(3);
  EXPECT_EQ(SaveCount(), before + 1);

  Runtime().IsSaveProgressAvailable = false;
  // A request made while saving is switched off is lost, not postponed: switching it on again
  // brings no save during the next 14 seconds.
  Post(SaveProgressRequest{});
  RunFrames(1);
  Runtime().IsSaveProgressAvailable = true;
  RunSeconds(14);
  EXPECT_EQ(SaveCount(), before + 1);
  // Crosses the fifteen-second mark that the 14 seconds stopped short of, so the periodic save is
  // due.
  RunSeconds(1.1f);
  EXPECT_EQ(SaveCount(), before + 2);

  player.PauseAndResume();
  const auto firstPause = Save().LastSessionTimeUtc;
  player.MoveClock(1);
  player.PauseAndResume();
  EXPECT_EQ(SaveCount(), before + 4);
  // Without this check, two empty times would compare as equal. The second pause still saves, but
  // it keeps the time noted by the first, although the clock has moved on.
  ASSERT_TRUE(firstPause);
  EXPECT_EQ(Save().LastSessionTimeUtc, firstPause);
}

TEST_F(GameFlowTest, AFinishedTimerOfTheSceneComesBackFinished) {
  // Adds an object with a one-second timer to a copy of the real level. The copy has to be written
  // before Start, which loads it.
  Json level = Json::ParseFile(FolderBesideProgram("assets") / "scenes/Level.json");
  level.Find("Children")
      ->Set("Saved", Json::Parse(R"({"Components": {"HybridEntity": {},
      "SaveContentProvider": {"ContentId": 7}, "TimerProvider": {"TimeLeft": 1, "IsEnabled": true}}})",
                                 "timer"));
  assets.Write("scenes/Level.json", level.ToString());
  Start();
  RunSeconds(1.1f);
  Quit();
  EXPECT_THAT(data.Read("Progress.json"), testing::HasSubstr(R"("Timers":[{"Id":7,)"));
  Start();
  // The level still describes a timer with one second left, so a finished one at this point can
  // only come from the save. The extra parentheses keep the macro from splitting at the comma
  // between the template arguments.
  EXPECT_EQ((Filter<SaveContent, TimerFinished>()->Count()), 1);
}

TEST_F(GameFlowTest, PlayTimeReportsEachLaterMilestoneOnceAndKeepsCounting) {
  StartFrom(R"("TotalPlayTime": 60)");
  // Play time is in seconds. Two milestones lie between 60 and 185, and five frames must report
  // each of them once. The one named 1 was already reached in the stored time.
  Save().TotalPlayTime = 185;
  RunFrames(5);
  EXPECT_EQ(log.Count("TIMESPEND"), 2);
  EXPECT_EQ(log.Count("TIMESPEND</color>: 1"), 0);

  StartFrom(R"("TotalPlayTime": 5000000)");
  RunSeconds(1);
  // A 32-bit float has steps of 0.5 at five million, so adding a frame's small fraction would
  // round away. The sum has to be kept more precisely to pass. The count of 2 below means this
  // session reported nothing new.
  EXPECT_GT(Save().TotalPlayTime, 5'000'001);
  EXPECT_EQ(log.Count("TIMESPEND"), 2);
}

TEST_F(GameFlowTest, ImpossibleSavedValuesAreRepairedAndTheRestIsKept) {
  StartFrom(R"("TimelineIndex": 99, "PlayerEraIndex": -4, "EnemyEraIndex": 6, "SessionCount": 2147483647,
    "ProfitableBattleCount": 9, "UnlockedUnits": [10, 10, 77], "WinEnemyEras": null, "NarrativeProgress": null,
    "Resources": [{"ResourceType": 1, "Count": {"Mantissa": "NaN", "Exponent": 0}}, null,
                  {"ResourceType": 3, "Count": {"Mantissa": 1e999, "Exponent": 0}},
                  {"ResourceType": 2, "Count": {"Mantissa": 7, "Exponent": 1}}, {"ResourceType": 55}],
    "Upgrades": [{"Type": 10, "Level": 100000}, {"Type": 3}], "SummonLevel": 50, "SummonProgress": -1,
    "OpenedPassiveCards": [11, 11, 99], "RewardChests": [{"RewardChestType": 10}],
    "PassiveCardsProgress": [{"PassiveCardType": 11, "Level": 400, "Count": -2}, {"PassiveCardType": 99}],
    "QuestsProgress": {"CurrentQuestIndex": -3, "GeneratedQuestsIds": [1, 5, 20], "NextResetTimeLocal": "2030-01-01T05:00:00",
                       "ProgressSaveData": [{"QuestId": 20, "TotalCount": 4}, {"QuestId": 20, "TotalCount": "NaN"}]},
    "LastOpenedDungeonsDifficulties": [{"DungeonType": 10, "Difficulty": {"LevelNumber": 1, "FightNumber": 99}}],
    "PendingBattleResult": {"GoldCollected": {"Mantissa": "Infinity", "Exponent": 0}, "IsCounted": true})");
  RunSeconds(1);
  EXPECT_THAT(log.Errors, testing::IsEmpty());
  // Eras are brought into range: -4 becomes the first of the timeline and 6 the last. The fight
  // number 99 likewise becomes 10, while the NaN amount of gold becomes 0 and its valid neighbour,
  // 7e1 gems, stays.
  EXPECT_EQ(Runtime().PlayerEraId(), EraId::Era3_1);
  EXPECT_EQ(Runtime().EnemyEraId(), EraId::Era3_6);
  EXPECT_EQ(Runtime().GetResourceValue(ResourceType::Gold), 0);
  EXPECT_EQ(Save().ProfitableBattleCount, 9);
  EXPECT_EQ(Runtime().GetResourceValue(ResourceType::Gem), 70);
  EXPECT_EQ(Runtime().LastOpenedDungeonsDifficulties[DungeonType::Undead], DungeonDifficulty(1, 10));
  EXPECT_THAT(Save().QuestsProgress.VisibleQuestIds,
              testing::ElementsAre(QuestId::CollectGold, QuestId::SpawnAny));

  const int repairs = log.Count("Impossible saved value");
  EXPECT_GT(repairs, 15);
  Runtime().IsSaveProgressAvailable = true;
  // The stored count was the largest 32-bit integer, so it is replaced before the next round. The
  // restart then loads the repaired record, which must give no further repairs.
  Save().SessionCount = 1;
  Restart();
  EXPECT_EQ(log.Count("Impossible saved value"), repairs);
}

TEST_F(GameFlowTest, SavedDatesAndGoalsThatWouldNeverBeReachedAreDropped) {
  StartFrom(R"("NextKeysResetTimeLocal": "9999-12-31T05:00:00", "ProfitableBattleCount": 9,
    "FirstTimeGetEnergyBoosterUtc": "9999-01-01T00:00:00Z", "GetEnergyBoosterCount": 5,
    "QuestsProgress": {"GeneratedQuestsIds": [20], "NextResetTimeLocal": "2026-02-01T05:00:00",
                       "ProgressSaveData": [{"QuestId": 20, "TotalCount": 1e300}]})");
  // Year 9999 would block the reset practically for good, so the date has to come back to within a
  // day.
  EXPECT_LT(Save().NextKeysResetTimeLocal.value(), LocalNow().AddDays(1));
  EXPECT_EQ(Save().GetEnergyBoosterCount, 0);
  EXPECT_LT(Save().QuestsProgress.ProgressDataSet[QuestId::SpawnAny].TotalCount, 1000);
  // A reset further ahead than a day is brought back, not dropped with the quests' progress.
  EXPECT_EQ(Save().QuestsProgress.NextResetTimeLocal, GetNextResetTime());
  // Only the quest's unreachable goal is replaced; the quest itself stays in the list.
  EXPECT_EQ(Save().QuestsProgress.GeneratedQuestsIds, std::vector{QuestId::SpawnAny});
}

TEST_F(GameFlowTest, RemoteValuesReplaceTheDefaultsOnlyWhenTheFetchSucceeds) {
  // Counts the events in the journal file, which outlives the sessions. Each case therefore
  // compares the count before and after its own start.
  const auto reports = [this] {
    const std::string journal = data.Read("analytics/usage.jsonl");
    const std::string_view event = R"("name":"banner_start")";
    int count = 0;
    for (auto at = journal.find(event); at != journal.npos; at = journal.find(event, at + 1)) ++count;
    return count;
  };
  // Without the file, the game is as it is without a network.
  const struct {
    std::optional<std::string> File;
    int BannerStart;
    const char* Line;
    int Reports;
  } cases[] = {
      {std::nullopt, 20, "[Remote Config] Fetch failed for unknown reason", 0},
      {R"({"banner_start": 0, "energy_booster_count": "many"})", 0,
       "[Remote Config] Fetch and activate completed successfully!", 1},
      {R"({"banner_start": 0,)", 20, "[Remote Config] Fetch and activate encountered an error.", 0},
  };
  for (const auto& [file, bannerStart, line, expectedReports] : cases) {
    if (file) data.Write("RemoteConfig.json", *file);
    Kill();
    // Cleared after the old session has ended, so the counts below cover this start alone.
    log.Lines.clear();
    const int reportsBefore = reports();
    Start();
    const auto& remote = Shared<RemoteConfigsService>::Get();
    EXPECT_EQ(remote.BannerStart(), bannerStart) << line;
    EXPECT_EQ(remote.EnergyBoosterCount(), 5) << line;
    EXPECT_EQ(log.Count("[Remote Config] Fetch "), 1) << line;
    EXPECT_EQ(log.Count(line), 1);
    EXPECT_EQ(reports() - reportsBefore, expectedReports) << line;
  }
}

TEST_F(GameFlowTest, TheStockChangesOnlyWhenItCanAndSaysSo) {
  Start();
  int events = 0;
  const Scope listening;
  Runtime().ResourceUpdated.Subscribe(listening, [&](ResourceType) { ++events; });
  Runtime().ChangeResourceValue(ResourceType::Gem, 99.6);
  // 99.6 was already stored as 100, so this changes nothing and raises no event. The refused
  // payment of 101 raises none either, which leaves one event in all.
  Runtime().ChangeResourceValue(ResourceType::Gem, 100);
  EXPECT_FALSE(Runtime().TryDecrementResourceValue(ResourceType::Gem, 101));
  EXPECT_EQ(events, 1);
  EXPECT_TRUE(Runtime().TryDecrementResourceValue(ResourceType::Gem, 100));
  // Held at 0, which the stock already is, so again there is no event.
  Runtime().ChangeResourceValue(ResourceType::Gem, -5);
  EXPECT_EQ(events, 2);
  EXPECT_EQ(Runtime().GetResourceValue(ResourceType::Gem), 0);
  EXPECT_EQ((Price{ResourceType::Food, 12}.ToString()), "<sprite index=3> 12");
}

TEST_F(GameFlowTest, DungeonStepsCrossLevelsAndStopAtTheEnds) {
  Start();
  RuntimeData& runtime = Runtime();
  runtime.CurrentDungeonType = DungeonType::Undead;
  runtime.SetCurrentDungeonDifficulty(DungeonDifficulty::First);
  runtime.IncrementCurrentDungeonDifficultyFightNumber(false);
  runtime.DecrementCurrentDungeonDifficultyFightNumber();
  EXPECT_EQ(runtime.CurrentDungeonDifficulty(), DungeonDifficulty::First);

  // Ten fights make a level: nine steps lead from (1, 1) to (1, 10), and the tenth opens (2, 1).
  // With false, the current step can't pass the last opened one, so 15 attempts also end there.
  for (int i = 0; i < 10; ++i) runtime.IncrementLastOpenedDungeonDifficultyFightNumber(DungeonType::Undead);
  for (int i = 0; i < 15; ++i) runtime.IncrementCurrentDungeonDifficultyFightNumber(false);
  EXPECT_EQ(runtime.CurrentDungeonDifficulty(), DungeonDifficulty(2, 1));
  runtime.DecrementCurrentDungeonDifficultyFightNumber();
  EXPECT_EQ(runtime.CurrentDungeonDifficulty(), DungeonDifficulty(1, 10));

  // With true, the opened limit no longer holds, and the dungeon's final step is what stops the
  // 500 attempts.
  for (int i = 0; i < 500; ++i) runtime.IncrementCurrentDungeonDifficultyFightNumber(true);
  EXPECT_EQ(runtime.CurrentDungeonDifficulty(),
            Shared<DungeonsData>::Get().DungeonSet[DungeonType::Undead]->FinalStep());
}

}  // namespace

}  // namespace game
