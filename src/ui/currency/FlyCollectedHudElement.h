#pragma once

#include "ui/hud/HudElement.h"

namespace game {

/// The layer in which currency flies.
class FlyCollectedHudElement final : public HudElement {
 public:
  HudElementType Type() const override { return HudElementType::FlyCollected; }
};

}  // namespace game
