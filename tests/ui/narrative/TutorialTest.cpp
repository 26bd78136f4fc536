/*
 * Plays the game's own tutorial by following the finger, first along the intended path and then
 * with a mishap at each step of each lesson. StartAt writes a save in which one lesson is due, and
 * FollowUntil acts like an obedient player and throws if the goal is not reached in time.
 * FollowToTheEnd goes on until the lessons have been quiet for a while. The long tests combine
 * these to prove that the player ends up free, with the lesson done and saved.
 */
#include <fmt/ranges.h>

#include "economy/upgrades/UpgradesHelper.h"
#include "engine/base/Clock.h"
#include "support/GameTest.h"
#include "ui/controlpanel/ControlPanelHudElement.h"
#include "ui/evolution/Evolution.h"
#include "ui/hud/HudService.h"
#include "ui/narrative/NarrativeInputLocker.h"
#include "ui/narrative/NarrativeSequence.h"

namespace game {
namespace {

using testing::UnorderedElementsAre;

/// A new player and the game's own lessons.
class TutorialTest : public GameTest {
 protected:
  TutorialTest() { isNewcomer = true; }

  static NarrativeProgress& Story() { return Save().NarrativeProgress; }
  static bool IsDone(SequenceId id) { return Story().CompletedSequencesIds.contains(id); }
  static bool IsPlaying(SequenceId id) { return Story().ActiveSequence && Story().ActiveSequence->Id == id; }
  static void SetGold(BigDouble gold) { Runtime().ChangeResourceValue(ResourceType::Gold, gold); }

  /// Starts from a save in which the lessons before this one are done, and this one is due.
  void StartAt(SequenceId lesson) {
    // The lesson on buying is only ever reached through the one that opens the panel.
    if (lesson == SequenceId::BuyUpgrades) lesson = SequenceId::OpenUpgrades;
    // Relies on the ids growing in the order of the lessons: those below the wanted one count as
    // done, and None is left out.
    std::vector<int> done;
    for (SequenceId id : EnumValues<SequenceId>()) {
      if (id != SequenceId::None && id < lesson) done.push_back(static_cast<int>(id));
    }
    // Exactly one finished lesson means that OpenUpgrades is due, which gets 100 gold.
    // OpenEvolutions gets a million, and the others start with none.
    const int gold = lesson == SequenceId::OpenEvolutions ? 1'000'000 : done.size() == 1 ? 100 : 0;
    Kill();
    // Removed while the game is down, so that a language or other setting from an earlier run does
    // not carry over.
    std::filesystem::remove(data.Path / "Settings.json");
    // The comparisons are printed as 0 or 1: OpenDungeons starts in timeline 1 and OpenBank in era
    // 1. The tabs are open once more than one lesson is done.
    StartFrom(fmt::format(
        R"("NarrativeProgress": {{"CompletedSequencesIdsList": [{}]}}, "OpenedControlItems": [{}],
        "TimelineIndex": {:d}, "PlayerEraIndex": {:d}, "Resources": [{{"ResourceType": {}, "Count": {{"Mantissa": {}, "Exponent": 0}}}}])",
        fmt::join(done, ","), done.size() > 1 ? "120, 151" : "", lesson == SequenceId::OpenDungeons,
        lesson == SequenceId::OpenBank, static_cast<int>(ResourceType::Gold), gold));
  }

  /// Follows the finger, and taps away the screens that open between lessons.
  void FollowUntil(const std::function<bool()>& isReached, float seconds = 60) {
    // The deadline is in the player's time, and a frame runs after each pass, also after a
    // continue.
    for (const double deadline = player.Elapsed() + seconds; !isReached(); RunFrames(1)) {
      if (player.Elapsed() > deadline) throw std::runtime_error("The player is trapped");
      // Acts on every tenth frame, which leaves the screen time to respond. The closing buttons
      // are tried only if there was no finger to follow.
      if (FrameCount() % 10 != 0 || player.FollowTutorial()) continue;
      for (const char* name : {"ContinueChest", "OpenChest", "Close"}) player.TryTap(Target::Object(name));
    }
  }

  /// Until no lesson has played for longer than an evolution takes.
  void FollowToTheEnd() {
    // Moves forward as long as a lesson plays, so the wait ends after more than 6 seconds without
    // one. A short gap between two lessons does not end it.
    double lastLesson = player.Elapsed();
    FollowUntil([&] {
      if (Story().ActiveSequence) lastLesson = player.Elapsed();
      return player.Elapsed() > lastLesson + 6;
    });
  }
};

TEST_F(TutorialTest, LessonsWaitForExactlyTheGoldThatTheySpend) {
  StartAt(SequenceId::SpawnUnit);
  FollowUntil([] { return IsDone(SequenceId::SpawnUnit); });
  Restart();
  const Price upgrade =
      *UpgradesHelper::TryGetNextLevelPrice(Runtime().PlayerEraId(), UpgradeType::FoodGenerating);
  for (const auto& [lesson, price] : {std::pair(SequenceId::OpenUpgrades, upgrade.Amount),
                                      std::pair(SequenceId::OpenEvolutions, GetEvolutionPrice().Amount)}) {
    SCOPED_TRACE("The lesson's gold in Story/Tutorial.json must be the price in the sheets");
    // One coin short must not start the lesson, and the exact price must. A lesson that came
    // earlier would ask for a purchase the player cannot make.
    SetGold(price - 1);
    RunFrames(2);
    EXPECT_FALSE(IsPlaying(lesson));
    SetGold(price);
    RunFrames(2);
    ASSERT_TRUE(IsPlaying(lesson));
    // Plays through the purchase before the loop goes on, because the evolution lesson comes after
    // it.
    if (lesson == SequenceId::OpenUpgrades) FollowUntil([] { return IsDone(SequenceId::BuyUpgrades); });
  }
}

class TutorialLongTest : public TutorialTest {};

TEST_F(TutorialLongTest, FollowingTheFingerFightsUpgradesEvolvesOpensAChestAndFindsTheDungeon) {
  Start();
  FollowUntil([] { return IsDone(SequenceId::SpawnUnit); });
  // The first lesson ends inside the battle, and no tab has been opened so far.
  EXPECT_EQ(Runtime().GameplayState, GameplayState::Battle);
  EXPECT_THAT(Save().OpenedControlItems, testing::IsEmpty());

  // The two warriors that the finger bought earn the first upgrade by themselves.
  FollowUntil([] { return IsDone(SequenceId::BuyUpgrades); }, 300);
  EXPECT_EQ(Runtime().UpgradeLevels[UpgradeType::FoodGenerating], 1);
  // The player must be free to start a battle as soon as the lesson is over.
  EXPECT_TRUE(player.TryTap(Target::Object("StartBattleButton"), 1));
  Restart();

  SetGold(GetEvolutionPrice().Amount);
  FollowToTheEnd();
  EXPECT_EQ(Save().PlayerEraIndex, 1);
  EXPECT_THAT(Save().OpenedPassiveCards, testing::Not(testing::IsEmpty()));

  // Sets the timeline directly, which makes the dungeon lesson due without playing through the
  // eras.
  Save().TimelineIndex = 1;
  FollowUntil([] { return IsDone(SequenceId::OpenDungeons); });
  player.WaitFor(Target::Object("EnterWithKey"));
  using enum HudElementType;
  EXPECT_THAT(Save().OpenedControlItems, UnorderedElementsAre(Upgrades, LevelMap, Bank, Cards, Dungeons));
  EXPECT_EQ(log.Count("has no button"), 0);
  EXPECT_THAT(log.Errors, testing::IsEmpty());
}

TEST_F(TutorialTest, ATabThatTheSaveHasLostIsOpenedAgainIfItsLessonIsDone) {
  // The lessons in this save are done, but the upgrades tab is missing from its opened items.
  // Loading has to put it back, or no lesson would ever open it again.
  StartFrom(
      R"("NarrativeProgress": {"CompletedSequencesIdsList": [10, 20, 21]}, "OpenedControlItems": [-1, 151])");
  player.Tap(Target::Object("UpgradesTab"));
  player.WaitFor(Target::Object("FoodGenerating/Improve"));
  EXPECT_THAT(Save().OpenedControlItems,
              UnorderedElementsAre(HudElementType::Upgrades, HudElementType::LevelMap));
}

// The trap test goes through all of these by EnumValues, so a new mishap needs a case in Suffer.
// Without one it would do nothing and the test would pass for no reason.
NAMED_ENUM(Mishap, StrayTaps, Settings, OtherTab, IdleBattle, NoGold, Pause, Restart, Kill);

class TutorialTrapLongTest : public TutorialTest, public testing::WithParamInterface<SequenceId> {
 protected:
  void Suffer(Mishap mishap) {
    switch (mishap) {
      case Mishap::StrayTaps: return TapEverywhere();
      // The lock keeps a finger from these two, so they are forced.
      case Mishap::Settings: return Shared<UiService>::Get().ChangeActiveScreen(UiScreenType::Settings);
      case Mishap::OtherTab: return ControlPanelHudElement::Get().ShowHudElement(HudElementType::QuestsPanel);
      // Leaves the battle to itself until it is over and the game is back at the base, for up to
      // 600 seconds. At the base it returns at once.
      case Mishap::IdleBattle:
        return RunUntil([] { return Runtime().GameplayState == GameplayState::Base; }, 600);
      case Mishap::NoGold: return SetGold(0);
      case Mishap::Pause: return player.PauseAndResume();
      case Mishap::Restart: return Restart();
      case Mishap::Kill: return Start();
    }
  }

  /// From the bottom up: the tabs first, the settings button last.
  void TapEverywhere() {
    const Vec2 screen = platform.ScreenSize();
    for (float y = 0.11f; y < 1; y += 0.107f) {
      // Up to 9 rows of 6 taps. They stop when the lesson ends, so that they do not wander through
      // the unlocked game.
      for (float x = 0.08f; x < 1 && Story().ActiveSequence; x += 0.17f) player.Tap(screen * Vec2(x, y));
    }
  }

  /// False when the lesson has no such step.
  bool ReachStep(int step) {
    // Starts afresh for each step, so that one mishap cannot influence the next.
    StartAt(GetParam());
    FollowUntil([] { return IsPlaying(GetParam()); });
    // Ends the caller's loop: a lesson of three actions is tried at steps 0, 1 and 2, and step 3
    // returns false.
    if (step >= std::ssize(Story().ActiveSequence->Actions)) return false;
    // A step can pass between two checks, so the end of the lesson counts as reached too.
    FollowUntil([&] { return Story().CurrentActionIndex >= step || IsDone(GetParam()); });
    RunFrames(1);
    return true;
  }
};

TEST_P(TutorialTrapLongTest, NoMishapAtAnyStepTrapsThePlayer) {
  for (Mishap mishap : EnumValues<Mishap>()) {
    for (int step = 0; ReachStep(step); ++step) {
      SCOPED_TRACE(fmt::format("{} at step {}", mishap, step));
      Suffer(mishap);
      // FollowUntil throws when the player is stuck, which this turns into a failure that names
      // the mishap and the step.
      ASSERT_NO_THROW(FollowToTheEnd());
      ASSERT_TRUE(IsDone(GetParam()));
      ASSERT_TRUE(Runtime().IsSaveProgressAvailable);
      ASSERT_FALSE(Shared<NarrativeInputLocker>::Get().IsLocked());
      ASSERT_FALSE(player.SeeFinger());
      // Some mishaps end in a battle, where these buttons have no place. At the base both must
      // take a tap, or the player would still be shut in.
      if (Runtime().GameplayState == GameplayState::Base) {
        ASSERT_TRUE(player.TryTap(Target::Object("BattleTab"), 5));
        ASSERT_TRUE(player.TryTap(Target::Object("StartBattleButton"), 5));
      }

      // A copy, as the restart below replaces the save. Afterwards the same lessons must be done
      // and none may play again.
      const auto done = Story().CompletedSequencesIds;
      Kill();
      Start();
      RunFrames(5);
      ASSERT_EQ(Story().CompletedSequencesIds, done);
      ASSERT_FALSE(Story().ActiveSequence);
    }
  }
  EXPECT_THAT(log.Errors, testing::IsEmpty());
}

// Names each case after its lesson, so a failure shows which one trapped the player.
INSTANTIATE_TEST_SUITE_P(Lessons, TutorialTrapLongTest,
                         testing::Values(SequenceId::SpawnUnit, SequenceId::OpenUpgrades,
                                         SequenceId::BuyUpgrades, SequenceId::OpenEvolutions,
                                         SequenceId::OpenBank, SequenceId::OpenDungeons),
                         [](const auto& lesson) { return std::string(ToString(lesson.param)); });

}  // namespace
}  // namespace game
