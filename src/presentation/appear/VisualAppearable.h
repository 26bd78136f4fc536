#pragma once

#include "core/Prelude.h"
#include "engine/tween/Tween.h"

namespace game {

enum class PrefabId;

/// Grows an object from nothing when it gets an `AppearAnimationRequest`.
struct VisualAppearable {
  float AppearDelay = 0;
  float AppearDuration = 0;
  Ease AppearEase{};
  PrefabId AppearVfxPrefabId{};
  Tween AppearTween;

  STORED_FIELDS(AppearDelay, AppearDuration, AppearEase, AppearVfxPrefabId)
};

struct AppearAnimationRequest {};
/// The object is growing.
struct Appearable {};

}  // namespace game
