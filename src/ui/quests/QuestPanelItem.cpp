#include "ui/quests/QuestPanelItem.h"

#include "core/IdleGameFormat.h"
#include "core/utilities/Collections.h"
#include "economy/quests/BaseQuestData.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "flow/save/SaveData.h"
#include "ui/localization/LocalizationSheets.h"
#include "ui/quests/QuestLook.h"
#include "ui/widgets/AmountTexts.h"

namespace game {
namespace {

std::string RewardText(const BaseQuestData& quest) {
  if (quest.RewardResourceType == ResourceType::None) return {};
  return fmt::format("<sprite index={0}> {1}", SpriteIndexOf(quest.RewardResourceType),
                     ToIdleGameFormat(quest.ResourceReward));
}

}  // namespace

void QuestPanelItem::Init(const BaseQuestData& linkedQuest) {
  quest = &linkedQuest;
  iconLabel->SetText(fmt::format("<sprite index={0}>", quest->IconIndex));
  for (const auto& label : rewardLabels) label->SetText(RewardText(*quest));
  claimButton->Clicked.Subscribe(*this, [this] { OnQuestClaimed.Raise(); });
  UpdateView();
}

void QuestPanelItem::UpdateView() {
  ShowClaimable(*claimButton, *quest);
  const QuestsProgress& quests = Shared<SaveData>::Get().QuestsProgress;
  const QuestProgressData* count = quests.ProgressDataSet.Find(quest->Id);
  if (!count) return;

  titleLabel->SetText(quest->TitleText());
  descriptionLabel->SetText(Translate(quest->DescriptionText));
  progressLabel->SetText(QuestCountText(count->CurrentCount, count->TotalCount, false));
  progressFill->FillAmount = static_cast<float>(count->CurrentCount / std::max(count->TotalCount, 1.0));

  const bool isOpen = Contains(quests.CompletedQuestsIds, quest->Id) || quests.ActiveBaseQuestData == quest;
  claimButton->Object().SetActive(isOpen);
  progressLabel->Object().SetActive(isOpen);
  lockImage->Object().SetActive(!isOpen);
}

}  // namespace game
