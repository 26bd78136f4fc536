#pragma once

#include <optional>

#include "core/Prelude.h"

namespace game {

NAMED_ENUM(PlayerInputMode, None = 0, Default = 1, MovingCamera = 2, ZoomingCamera = 3, TouchingUi = 4);

/// What the player's fingers are doing on the battlefield. One entity carries it.
struct PlayerInput {
  PlayerInputMode Mode{};
  /// A finger is down.
  bool IsInteracts = false;
  /// In screen pixels: where a pan is measured from, and where the finger is now.
  std::optional<Vec3> LastTouchPosition;
  std::optional<Vec3> CurrentTouchPosition;
  /// What the camera glides on with after the finger lifts.
  Vec3 InertiaVelocity;
};

/// For one frame, on the entity whose object was tapped.
struct TapEvent {};

}  // namespace game
