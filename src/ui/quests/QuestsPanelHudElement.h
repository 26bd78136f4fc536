#pragma once

#include <vector>

#include "core/entities/Filter.h"
#include "flow/data/QuestId.h"
#include "ui/hud/HudElement.h"

namespace engine {
class Button;
class Label;
class Template;
}  // namespace engine

namespace game {

class BaseQuestData;
class QuestPanelItem;
class ResetDailyQuestPanelItem;
struct DailyQuestsResetEvent;

/// Lists the visible daily quests and pays the completed ones. It keeps no copy of their state, which a reset
/// replaces whole.
class QuestsPanelHudElement final : public HudElement {
 public:
  STORED_FIELDS_EXTENDING(HudElement, closeButtons, questPanelItemPrefab, headerLabel, noMoreQuestsLabel,
                          taskProgressTransform, contentRect, resetDailyQuestPanelItem)

  HudElementType Type() const override { return HudElementType::QuestsPanel; }
  void Init() override;
  void Shutdown() override;
  void Show() override;
  void Run() override;
  void UpdateView() override;

  /// For hints at a quest and for a quest paid by ads, of which the panel has neither.
  QuestPanelItem* TryGetQuestPanelItem(QuestId) const { return nullptr; }
  bool IsQuestCompletedAndNotRewarded(QuestId) const { return false; }
  void ClaimRewardFromAdsQuestPanel() {}

 private:
  void UpdateQuestsItems();
  QuestPanelItem& CreateItem(const BaseQuestData& quest);
  void ClaimRewardFromSimpleQuestPanel(QuestPanelItem& item);
  void PlayFirstOpenAnimation();
  /// Shrinks the items of the quests that have gone, and moves the others up into their place.
  void PlayClaimRewardAnimation();
  void RemoveItems(const std::vector<Ref<QuestPanelItem>>& items);

  std::vector<Ref<Button>> closeButtons;
  const Template* questPanelItemPrefab = nullptr;
  Ref<Label> headerLabel;
  Ref<Label> noMoreQuestsLabel;
  Ref<UiRect> taskProgressTransform;
  Ref<UiRect> contentRect;
  Ref<ResetDailyQuestPanelItem> resetDailyQuestPanelItem;

  Filter<DailyQuestsResetEvent> dailyQuestsResetEventsFilter;
  /// From the top down.
  std::vector<Ref<QuestPanelItem>> questItems;
  Tween initialSequence;
  Tween closingSequence;
  bool isAnimationInProgress = false;
  bool isFirstUpdateView = false;
  float currentCooldown = 0;
};

}  // namespace game
