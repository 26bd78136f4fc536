#pragma once

#include <vector>

#include "ui/hud/HudElement.h"

namespace engine {
class Button;
}  // namespace engine

namespace game {

class BaseQuestData;

/// Opens and closes the quests panel.
class QuestsButtonHudElement final : public HudElement {
 public:
  STORED_FIELDS_EXTENDING(HudElement, questsButtons)

  HudElementType Type() const override { return HudElementType::QuestsButton; }
  void Init() override;

  /// The quest that the button hints at: it gives no hints.
  const BaseQuestData* FindFirstVisibleNotCompletedQuest() const { return nullptr; }

 private:
  std::vector<Ref<Button>> questsButtons;
};

}  // namespace game
