/*
 * Shows one quest and passes clicks on. `Init` must run first, as it sets the quest pointer that
 * the other methods follow, and the item does not own that quest. Icon and reward are written
 * once, the rest on each `UpdateView`.
 */
#include "ui/quests/QuestPanelItem.h"

#include "core/Shared.h"
#include "core/utilities/Collections.h"
#include "economy/quests/BaseQuestData.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "flow/save/SaveData.h"
#include "ui/localization/LocalizationSheets.h"
#include "ui/quests/QuestLook.h"

namespace game {

void QuestPanelItem::Init(const BaseQuestData& linkedQuest) {
  quest = &linkedQuest;
  iconLabel->SetText(fmt::format("<sprite index={0}>", quest->IconIndex));
  for (const auto& label : rewardLabels) label->SetText(QuestRewardText(*quest));
  // Raised on the click, before anything is claimed; the subscriber does the claiming.
  claimButton->Clicked.Subscribe(*this, [this] { OnQuestClaimed.Raise(*this); });
  UpdateView();
}

void QuestPanelItem::UpdateView() {
  ShowClaimable(*claimButton, quest->Id);
  const QuestsProgress& quests = Shared<SaveData>::Get().QuestsProgress;
  const QuestProgressData* count = quests.ProgressDataSet.Find(quest->Id);
  if (!count) return;

  titleLabel->SetText(quest->TitleText());
  descriptionLabel->SetText(Translate(quest->DescriptionText));
  progressLabel->SetText(QuestCountText(count->CurrentCount, count->TotalCount, false));
  // The lower bound of 1 avoids a division by zero for a quest with a total of 0; 3 of 4 gives
  // 0.75.
  progressFill->FillAmount = static_cast<float>(count->CurrentCount / std::max(count->TotalCount, 1.0));

  const bool isOpen = Contains(quests.CompletedQuestsIds, quest->Id) || quests.ActiveBaseQuestData == quest;
  claimButton->Object().SetActive(isOpen);
  progressLabel->Object().SetActive(isOpen);
  lockImage->Object().SetActive(!isOpen);
}

}  // namespace game
