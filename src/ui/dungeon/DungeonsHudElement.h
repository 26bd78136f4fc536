#pragma once

#include <vector>

#include "ui/hud/HudElement.h"

namespace engine {
class Label;
}  // namespace engine

namespace game {

class DungeonView;

/// The tab of the dungeons: their cards, and the time until the keys are refilled.
class DungeonsHudElement final : public HudElement {
 public:
  STORED_FIELDS_EXTENDING(HudElement, timerLabel)

  HudElementType Type() const override { return HudElementType::Dungeons; }
  void Init() override;
  void Run() override;
  void UpdateView() override;

 private:
  void UpdateTimer();

  Ref<Label> timerLabel;
  /// The seconds until the timer's minute changes.
  float updateTimer = 0;
  std::vector<Ref<DungeonView>> dungeonHudElements;
};

}  // namespace game
