#pragma once

#include <optional>

#include "core/Prelude.h"
#include "engine/base/BigDouble.h"
#include "engine/ecs/Entity.h"

namespace engine {
class Label;
class SceneObject;
}  // namespace engine

namespace game {

class SizableUIProgressBar;

/// Gives an entity with `Health` and a `Team` a health bar.
struct HealthBarOwner {
  /// Otherwise the bar hides at full health.
  bool IsAlwaysVisible = false;
  bool IsVisibleText = false;
  /// Where the bar hangs, and announcer texts and emoji too.
  Ref<SceneObject> HealthBarPoint;
  bool HasHealthBar = false;

  STORED_FIELDS(IsAlwaysVisible, IsVisibleText, HealthBarPoint)
};

struct HealthBarIndicator {
  /// May be empty.
  Ref<Label> Text;
  Ref<SizableUIProgressBar> FrontProgressBar;
  /// Trails behind the front bar, showing the recent damage.
  Ref<SizableUIProgressBar> BackProgressBar;
  PackedEntity LinkedEntity;
  /// The state of its animation that was last asked for, none at 0.
  int AskedAnimationHash = 0;
  /// The fill that the bars were last given, so that they are given one only when it changes.
  std::optional<float> ShownFill;
  /// What `Text` says, so that it is written only when that changes.
  std::optional<BigDouble> ShownHealth;

  STORED_FIELDS(Text, FrontProgressBar, BackProgressBar)
};

}  // namespace game
