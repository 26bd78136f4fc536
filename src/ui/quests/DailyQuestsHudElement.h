#pragma once

#include <string>

#include "flow/data/QuestId.h"
#include "ui/hud/HudElement.h"

namespace engine {
class AnimationController;
class Button;
class Label;
}  // namespace engine

namespace game {

class BaseQuestData;

/// The card that follows the quest in progress. It blinks once that is complete, and its button claims it.
class DailyQuestsHudElement final : public HudElement {
 public:
  STORED_FIELDS_EXTENDING(HudElement, questsButton, questsLabel, progressLabel, rewardLabel, animator)

  HudElementType Type() const override { return HudElementType::DailyQuests; }
  void Init() override;
  void Shutdown() override;
  void Run() override;
  void UpdateView() override;

  /// Without a quest, only the counter and an empty progress.
  void UpdateQuestView(const BaseQuestData* quest);
  void UpdateQuestProgressView(QuestId questId);

 private:
  void UpdateBlink();
  void Claim();

  Ref<Button> questsButton;
  Ref<Label> questsLabel;
  Ref<Label> progressLabel;
  Ref<Label> rewardLabel;
  Ref<AnimationController> animator;

  /// The quest on the card, and its text.
  QuestId hindQuestId{};
  std::string questText;
  bool isBlinked = false;
  /// The seconds to the next blink.
  float blinkedTimer = 0;
};

}  // namespace game
