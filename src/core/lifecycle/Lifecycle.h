#pragma once

#include "core/Prelude.h"
#include "engine/tween/Tween.h"

namespace game {

enum class PrefabId;

/// Has the entity's scene object recycled at the end of the frame. Add it with `AddOrGetComponent`.
struct DestroyRequest {};

struct Dead {
  /// Whether the killing hit was enhanced.
  bool IsEnhanced = false;
};

/// What is produced where the entity is destroyed. The entity must have a `Transformable`.
struct EffectOnDestroy {
  /// Turned by the object's local rotation.
  Vec3 EffectOffset;
  PrefabId EffectPrefabId{};

  STORED_FIELDS(EffectOffset, EffectPrefabId)
};

NAMED_ENUM(EndLifetimeType, None = 0, Dead = 1, Destroy = 2);

struct Lifetime {
  game::EndLifetimeType EndLifetimeType{};
  float TotalTime = 0;
  float CurrentTime = 0;

  STORED_FIELDS(EndLifetimeType, TotalTime, CurrentTime)
};

struct ActivateSceneObjectRequest {};
struct DeactivateSceneObjectRequest {};

/// Counts down only during a battle.
struct ActivateSceneObjectAfterTimeRequest {
  float CurrentTime = 0;
};

/// The entity's scene object was switched on by request, or its effect is running.
struct Active {};

/// Holds a sequence that must stop before the object is used again.
struct SequenceOwner {
  bool IsCompleteOnKill = false;
  Tween Sequence;

  STORED_FIELDS(IsCompleteOnKill)
};

}  // namespace game
