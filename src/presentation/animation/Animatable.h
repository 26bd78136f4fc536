#pragma once

#include <optional>
#include <string>

#include "core/Prelude.h"
#include "engine/animation/AnimationHash.h"
#include "engine/ecs/Entity.h"

namespace engine {
class AnimationController;
}  // namespace engine

namespace game {

struct Animatable {
  Ref<engine::AnimationController> AnimationController;
  /// The state that was last faded to; 0 after a spawn.
  int LastAnimationHash = 0;
};

/// Goes on the animated entity, in place of any earlier request of the frame.
struct ChangeAnimationRequest {
  int AnimationHash = 0;
  /// A fraction of the state's length, like `Offset`.
  float TransitionDuration = 0;
  std::optional<int> Layer;
  std::optional<float> Offset;
  /// Restarts the state if it is playing already.
  bool IsInterruptsItself = false;
};

/// An event that a clip has fired, on an entity of its own until the clean-up of the next system run.
struct AnimationEvent {
  PackedEntity SourceEntity;
  /// The clip's own name for the event, which lives as long as the loaded animations do.
  std::string_view EventName;
};

/// Keeps the idle loops of equal objects out of step.
struct RandomOffsetAnimation {
  bool IsAnimationStarted = false;
};

/// Asks for a state without any fade.
void RequestAnimation(int entity, int animationHash);

}  // namespace game
