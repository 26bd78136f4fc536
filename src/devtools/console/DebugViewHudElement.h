#pragma once

#include "ui/hud/HudElement.h"

namespace engine {
class Label;
}  // namespace engine

namespace game {

/// Prints the live state of the game over the battlefield.
class DebugViewHudElement final : public HudElement {
 public:
  STORED_FIELDS_EXTENDING(HudElement, statsLabel)

  HudElementType Type() const override { return HudElementType::DebugView; }
  void Run() override;

 private:
  Ref<Label> statsLabel;
};

}  // namespace game
