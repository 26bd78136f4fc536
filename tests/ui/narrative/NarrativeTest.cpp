/*
 * Plays small stories written by the tests and checks how sequences start, step, cancel, lock the
 * input and save, and how dialogues, pointers and triggers behave. Tell writes the story as an
 * asset and then starts the game on it, so the objects have to be complete before that call.
 * Sequence makes one that depends on a gem, and SetDue gives or takes that gem and runs one frame,
 * which starts or cancels it. The tests then tap as a player would and read the progress from the
 * save.
 */
#include <fmt/ranges.h>

#include "core/entities/HybridEntity.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "support/GameTest.h"
#include "ui/controlpanel/ControlPanelHudElement.h"
#include "ui/hud/HudService.h"
#include "ui/narrative/DialogBubbleHudElement.h"
#include "ui/narrative/NarrativeInputLocker.h"
#include "ui/narrative/NarrativeSequence.h"
#include "ui/narrative/pointers/WorldUiTutorialCamera.h"

namespace game {
namespace {

/// The game with a story of the test's own.
class NarrativeTest : public GameTest {
 protected:
  /// A sequence that is due while the player holds a gem. `components` are its actions and other triggers.
  static std::string Sequence(std::string_view id, std::string_view fields, std::string_view components) {
    // The id names both the object and the sequence. The fields are pasted in right after it, so
    // they must begin with a comma, while the components must not. Doubled braces are literal ones
    // for fmt.
    return fmt::format(R"("{0}": {{"Components": {{"NarrativeSequence": {{"Id": "{0}" {1}}},
        "ResourcesCountTrigger": {{"resourceType": "Gem", "value": 1}}, {2}}}}})",
                       id, fields, components);
  }

  void Tell(const std::vector<std::string>& objects, std::string_view save = R"("TimelineIndex": 0)") {
    // The story has to be in place before StartFrom, which loads it.
    assets.Write("Resources/Story/Tutorial.json",
                 fmt::format(R"({{"Components": {{"NarrativeData": {{}}}}, "Children": {{{}}}}})",
                             fmt::join(objects, ",")));
    isNewcomer = true;
    StartFrom(save);
    AwaitInput();
  }

  void SetDue(bool isDue) {
    Runtime().ChangeResourceValue(ResourceType::Gem, isDue ? 1 : 0);
    // One frame is enough for the triggers to notice the change, and a sequence that starts takes
    // its first step in it.
    RunFrames(1);
  }

  static bool HasEnded(SequenceId id = SequenceId::SpawnUnit) {
    return Save().NarrativeProgress.CompletedSequencesIds.contains(id);
  }
  static bool IsLocked() { return Shared<NarrativeInputLocker>::Get().IsLocked(); }
  // The object must exist, as the result is dereferenced unchecked.
  static SceneObject& Named(std::string_view name) { return *Scenes::Get().FindObject(name); }

  static constexpr std::string_view Cancelable = R"(, "IsCancelable": true, "InputLock": "Locked")";
};

TEST_F(NarrativeTest, SequencesRunInOrderAStepAFrameAndSaveAtTheirEnd) {
  Tell({Sequence("SpawnUnit", R"(, "InputLock": "Locked")",
                 R"("DebugLogAction": {"Message": "one"}, "BeginNarrativeChainAction": {})"),
        Sequence("OpenBank", "", R"("GameStartedTrigger": {})")});
  // Both sequences are due now, but only the first step of the first one runs in this frame. Until
  // that sequence ends the input is locked and progress cannot be saved.
  SetDue(true);
  EXPECT_EQ(log.Count("[Action] one]"), 1);
  EXPECT_TRUE(IsLocked());
  EXPECT_FALSE(Runtime().IsSaveProgressAvailable);
  EXPECT_FALSE(Save().NarrativeProgress.IsNarrativeChainInProgress);

  RunFrames(1);
  EXPECT_TRUE(HasEnded());
  // The second sequence gets its turn in the frame after the first has ended, even though it was
  // due all along.
  EXPECT_FALSE(HasEnded(SequenceId::OpenBank));
  EXPECT_FALSE(IsLocked());

  RunFrames(1);
  EXPECT_TRUE(HasEnded(SequenceId::OpenBank));
  // A new start reads the save again, so both the finished sequence and the chain flag must have
  // been written.
  Start();
  EXPECT_TRUE(HasEnded());
  EXPECT_TRUE(Save().NarrativeProgress.IsNarrativeChainInProgress);
}

TEST_F(NarrativeTest, AnUnfinishedSequenceReopensTheOneThatLeadsIntoIt) {
  Tell({Sequence("OpenBank", R"(, "IsCancelable": true, "PreviousSequenceId": "SpawnUnit")",
                 R"("WaitForSecondsAction": {"WaitTime": 9})")},
       R"("NarrativeProgress": {"CompletedSequencesIdsList": [10]})");
  // OpenBank has not ended and names SpawnUnit as the one before it, so loading takes SpawnUnit
  // off the finished list and the player is led in again.
  EXPECT_FALSE(HasEnded());

  Save().NarrativeProgress.CompletedSequencesIds.insert(SequenceId::SpawnUnit);
  SetDue(true);
  // Cancels OpenBank during its wait of 9 seconds. That reopens SpawnUnit too, just as loading
  // did, and progress can be saved again.
  SetDue(false);
  EXPECT_FALSE(HasEnded());
  EXPECT_FALSE(HasEnded(SequenceId::OpenBank));
  EXPECT_TRUE(Runtime().IsSaveProgressAvailable);
}

TEST_F(NarrativeTest, ACancelDoesNotReachAnActionThatHasNotStarted) {
  Tell({Sequence("SpawnUnit", Cancelable, R"("WaitForSecondsAction": {},
      "ChangeHudElementsAction": {"HudVisibility": "Show", "HudElementTypes": ["DialogBubble"]},
      "DialogueAction": {"dialogueLines": ["Story.Gold"]})")});
  SetDue(true);
  // The dialogue comes last and has not started yet. The bubble was shown by the action before it,
  // so the cancel must release the lock but leave the bubble open.
  SetDue(false);
  EXPECT_FALSE(IsLocked());
  EXPECT_TRUE(Shared<HudService>::Get().IsHudElementVisible(HudElementType::DialogBubble));
}

TEST_F(NarrativeTest, ADialogueTakesTwoTapsALineAndStartsOverAfterACancel) {
  Tell({Sequence("SpawnUnit", Cancelable,
                 R"("DialogueAction": {"dialogueLines": ["Story.Welcome", "Story.Gold"]})")});
  const Target bubble = Target::Object("ContinueDialog");
  const auto state = [] { return Scenes::Get().Require<DialogBubbleHudElement>().State(); };
  SetDue(true);
  // The first tap completes the line that is still being written, and the second moves on to the
  // next.
  player.Tap(bubble);
  EXPECT_EQ(state(), DialogBubbleHudElementState::WaitingForContinue);
  player.Tap(bubble);
  player.WaitFor(Target::Text("Win or lose"));

  SetDue(false);
  SetDue(true);
  player.WaitFor(Target::Text("A new chief"));
  for (int line = 0; line < 2; ++line) {
    // Five seconds let the line finish by itself, so one tap is now enough for each. They also
    // show that a dialogue does not go on without a tap.
    RunSeconds(5);
    EXPECT_FALSE(HasEnded());
    player.Tap(bubble);
  }
  RunSeconds(1);
  EXPECT_TRUE(HasEnded());
  EXPECT_FALSE(player.See(bubble));
}

TEST(DialogBubbleTest, CountsLettersOutsideTags) {
  // The tags are left out but the space counts: "ab cde" has 6 characters.
  EXPECT_EQ(DialogBubbleHudElement::GetTextLenghtWithoutTags("<color=red>ab</color> cde"), 6);
  EXPECT_EQ(DialogBubbleHudElement::GetTextLenghtWithoutTags("<b></b>"), 0);
  // Counts characters and not bytes: the three Cyrillic letters take two bytes each in UTF-8, yet
  // the result is 4.
  EXPECT_EQ(DialogBubbleHudElement::GetTextLenghtWithoutTags("Уху!"), 4);
}

TEST_F(NarrativeTest, APointerLetsOnlyItsButtonThroughAndForgetsAnEarlierClick) {
  Tell({Sequence("SpawnUnit", Cancelable, R"(
      "UiTutorialButtonAction": {"ButtonId": "OpenBattle", "AnalyticKey": "tab", "IsFadeNeeded": true},
      "WaitForSecondsAction": {"WaitTime": 1})")});
  SetDue(true);
  // While the pointer shows the tab, a tap on another button must not get through.
  EXPECT_FALSE(player.TryTap(Target::Object("StartBattleButton"), 1));
  player.Tap(Target::Object("BattleTab"));
  EXPECT_FALSE(player.SeeFinger());
  // Once the pointer is done, the tab must carry no Canvas of its own.
  EXPECT_FALSE(Named("BattleTab").FindComponent<Canvas>());

  SetDue(false);
  SetDue(true);
  // Longer than the wait of 1 second that follows the pointer. If the click from before the cancel
  // still counted, the sequence would have ended by now.
  RunSeconds(3);
  EXPECT_FALSE(HasEnded());
  player.Tap(*player.SeeFinger());
  RunSeconds(2);
  EXPECT_TRUE(HasEnded());
}

TEST_F(NarrativeTest, PointersWithoutAButtonFinish) {
  Tell({Sequence("SpawnUnit", "", R"("UiTutorialButtonAction": {"ButtonId": "SpawnUnit"},
      "UiTutorialSpawnUnitButtonAction": {"UnitType": "Type3"}, "UiTutorialUpgradeButtonAction": {},
      "WorldUiTutorialButtonAction": {"ButtonId": "SpawnUnit"})")});
  SetDue(true);
  // Four pointers at a step a frame: SetDue ran the first frame and these are the other three. A
  // pointer that finds no button logs it and finishes, so the story goes on.
  RunFrames(3);
  EXPECT_TRUE(HasEnded());
  EXPECT_EQ(log.Count("has no button"), 4);
}

TEST_F(NarrativeTest, APointerGivesUpOnAButtonThatStaysSwitchedOff) {
  Tell({Sequence("SpawnUnit", Cancelable, R"("UiTutorialButtonAction": {"ButtonId": "StartBattle"})")});
  Named("StartBattleButton").GetComponent<Button>().IsInteractable = false;
  SetDue(true);
  // The pointer still hopes for the button after two seconds and has given up after four. Without
  // that limit the locked input would trap the player.
  RunSeconds(2);
  EXPECT_FALSE(HasEnded());
  RunSeconds(2);
  EXPECT_TRUE(HasEnded());
}

TEST_F(NarrativeTest, WorldPointersWaitForTheirButtonAndTheirObject) {
  Tell(
      {R"("Sign": {"Layer": "WorldUi", "Position": [-6, 2, 0],
           "Components": {"UiRect": {"Size": 3}, "Canvas": {"Mode": "World"}}, "Children": {"SignButton": {"Components":
           {"Image": {}, "Button": {}, "WorldUiTutorialButton": {"TutorialButtonId": "SpawnUnit"}}}}})",
       R"("Rock": {"Layer": "TapObject", "Position": [-6, 0, -3], "Components": {"HybridEntity": {}, "BoxCollider": {}}})",
       Sequence("SpawnUnit", R"(, "InputLock": "Locked")",
                R"("TutorialButtonActiveTrigger": {"TutorialButtonId": "SpawnUnit"},
           "WorldUiTutorialButtonAction": {"ButtonId": "SpawnUnit", "IsFadeNeeded": true})"),
       Sequence("OpenBank", "",
                R"("TapOnEntityTutorial": {"TargetTransform": "Rock", "TapTarget": "Rock"})")});
  const auto tap = [this](std::string_view name) {
    RunSeconds(1);
    player.Tap(Vec2(Runtime().MainCamera->WorldToScreen(Named(name).Position())));
  };
  const auto& camera = Shared<WorldUiTutorialCamera>::Get();
  SetDue(true);
  // The rock belongs to the second sequence. While the first still points at the sign, this tap
  // must finish neither.
  tap("Rock");
  EXPECT_FALSE(HasEnded());
  EXPECT_TRUE(camera.IsRunning());
  tap("SignButton");
  EXPECT_TRUE(HasEnded());

  // The second pointer uses the same camera as the first, so it is checked only after the first
  // one's fade has had time to end.
  RunSeconds(1);
  EXPECT_TRUE(camera.IsRunning()) << "The end of the first pointer's fade must not hide the second's finger";
  EXPECT_FALSE(HasEnded(SequenceId::OpenBank));
  tap("Rock");
  EXPECT_TRUE(HasEnded(SequenceId::OpenBank));
  EXPECT_FALSE(camera.IsRunning());
}

TEST_F(NarrativeTest, TriggersReadTheGame) {
  Tell(
      {R"("Rock": {"Components": {"HybridEntity": {}}})",
       R"("Eras": {"Components": {"ErasTrigger": {"minTimelineIndex": 2, "minPlayerEraIndex": 1, "minEnemyEraIndex": 1}}})",
       R"("Battles": {"Components": {"BattleCountTrigger": {"battleCount": 2}}})",
       R"("Cleared": {"Components": {"ObstacleCleanTrigger": {"TargetEntities": ["Rock"]}}})",
       R"("Arrived": {"Components": {"HudElementVisibilityTrigger": {"HudElementType": "Upgrades", "IsShown": true}}})"});
  const auto holds = [](std::string_view name) {
    return Named(name).GetComponent<NarrativeTrigger>().IsTrue();
  };
  ControlPanelHudElement::Get().ShowHudElement(HudElementType::Upgrades);
  EXPECT_FALSE(holds("Arrived"));
  // The trigger holds once the panel has finished appearing, not as soon as it is asked for.
  RunSeconds(1);
  EXPECT_TRUE(holds("Arrived"));

  Save().PlayerEraIndex = Save().ProfitableBattleCount = 1;
  // A rock that is merely switched off does not count as cleared.
  Named("Rock").SetActive(false);
  EXPECT_FALSE(holds("Eras") || holds("Battles") || holds("Cleared"));
  // The two era indexes are enough together: the timeline is still 0, below the trigger's 2, and
  // yet it holds.
  Save().EnemyEraIndex = 1;
  Save().ProfitableBattleCount = 2;
  EXPECT_TRUE(holds("Eras") && holds("Battles"));
}

}  // namespace
}  // namespace game
