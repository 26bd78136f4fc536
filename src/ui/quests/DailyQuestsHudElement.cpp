/*
 * Drives the quest card by polling: while shown, `Run` rereads the save each frame, rewrites the
 * labels and then handles the blinking. `ShowClaimable` decides whether the button is
 * interactable, and `UpdateBlink` takes that as its sign that the quest can be claimed. A click
 * goes through `Claim` to `GiveReward`, and the card shows the result on a later pass.
 */
#include "ui/quests/DailyQuestsHudElement.h"

#include "core/MinMax.h"
#include "core/Shared.h"
#include "core/utilities/Collections.h"
#include "economy/quests/BaseQuestData.h"
#include "engine/animation/AnimationController.h"
#include "engine/base/Clock.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "flow/data/UiData.h"
#include "flow/save/SaveData.h"
#include "flow/state/AnimationKeys.h"
#include "ui/currency/UiCollectCurrencyService.h"
#include "ui/localization/LocalizationSheets.h"
#include "ui/quests/QuestLook.h"
#include "ui/widgets/Bindings.h"

namespace game {
namespace {

constexpr float CalmDownFade = 0.1f;
// The card picks a random number of gem icons from this range, whatever the size of the reward.
constexpr MinMaxInt CardGemIcons{5, 8};
constexpr FlightOptions CardGemsFlight{.CustomOffset = 0.25f, .CustomScale = 0.8f};

/// Null also between a claim and the moment the quests move on.
const BaseQuestData* FindQuestInProgress() {
  const QuestsProgress& quests = Shared<SaveData>::Get().QuestsProgress;
  const BaseQuestData* quest = quests.ActiveBaseQuestData;
  return quest && !Contains(quests.ClaimedQuestsIds, quest->Id) ? quest : nullptr;
}

}  // namespace

void DailyQuestsHudElement::Init() {
  HudElement::Init();
  OnClick(WhileInited(), *questsButton, [this] { Claim(); });
}

void DailyQuestsHudElement::Shutdown() {
  // The blink state is reset along with the animation, so that after another `Init` the first
  // claimable quest blinks at once.
  animator->Play(AnimationKeys::NoneHash);
  isBlinked = false;
  blinkedTimer = 0;
  HudElement::Shutdown();
}

void DailyQuestsHudElement::Run() {
  if (!IsShown()) return;
  // Must come before `UpdateBlink`, which reads the button state that this sets.
  UpdateView();
  UpdateBlink();
}

void DailyQuestsHudElement::UpdateView() {
  HudElement::UpdateView();
  UpdateQuestView(FindQuestInProgress());
}

void DailyQuestsHudElement::UpdateQuestView(const BaseQuestData* quest) {
  const QuestsProgress& quests = Shared<SaveData>::Get().QuestsProgress;
  // The quest in progress counts as one more. With 2 of 5 claimed and a third running this gives
  // 3/5, and it stays 3/5 right after the claim, when 3 are claimed and `quest` is null.
  questsLabel->SetText(fmt::format("{0} {1}/{2}", Translate("Quests.Daily"),
                                   quests.ClaimedQuestsIds.size() + (quest ? 1 : 0),
                                   quests.GeneratedQuestsIds.size()));
  hindQuestId = quest ? quest->Id : QuestId::None;
  if (quest) {
    // Kept in a field because `UpdateQuestProgressView` gets only the id.
    questText = quest->HudText();
    rewardLabel->SetText(QuestRewardText(*quest));
  }
  UpdateQuestProgressView(hindQuestId);
}

void DailyQuestsHudElement::UpdateQuestProgressView(QuestId questId) {
  ShowClaimable(*questsButton, questId);
  const QuestProgressData* count = Shared<SaveData>::Get().QuestsProgress.ProgressDataSet.Find(questId);
  if (!count) return progressLabel->SetText("");

  const UiQuestsPanelData& data = Shared<UiData>::Get().QuestsPanel;
  const std::string& color = count->CurrentCount >= count->TotalCount
                                 ? data.HintProgressCompletedColorAsText
                                 : data.HintProgressNotCompletedColorAsText;
  const std::string counts =
      QuestCountText(count->CurrentCount, count->TotalCount, questId == QuestId::CollectGold);
  progressLabel->SetText(fmt::format("{0} <color=#{1}>{2}", questText, color, counts));
}

void DailyQuestsHudElement::UpdateBlink() {
  if (!questsButton->IsInteractable) {
    // The exchange lets the fade start once, on the frame in which the button stops being
    // claimable.
    if (std::exchange(isBlinked, false)) animator->CrossFade(AnimationKeys::NoneHash, CalmDownFade);
    return;
  }
  blinkedTimer -= FrameTime();
  // Without a blink so far the timer is ignored, so a quest that has just become claimable blinks
  // without delay.
  if (isBlinked && blinkedTimer > 0) return;
  animator->Play(AnimationKeys::BlinkHash);
  isBlinked = true;
  blinkedTimer = Shared<UiData>::Get().QuestsPanel.BlinkTime;
}

void DailyQuestsHudElement::Claim() {
  const BaseQuestData* quest = FindQuestInProgress();
  if (!quest) return;
  GiveReward(*quest, this, CardGemIcons.Random(), questsButton->Object().Position(), CardGemsFlight);
}

}  // namespace game
