#pragma once

#include "core/entities/Filter.h"

namespace game {

/// Something that a unit can do. One ability serves every unit of its list, so it keeps nothing about a unit:
/// that belongs in the unit's components.
class Ability {
 public:
  virtual ~Ability() = default;

  /// At the start of every world.
  virtual void Init() { World = CurrentWorld(); }
  /// Asked every frame, so it must change nothing.
  virtual bool IsAvailable(int entity) const = 0;
  virtual void OnStart(int /*entity*/) const {}
  /// Every frame while it is the unit's current ability, the frame of its start included.
  virtual void Execute(int /*entity*/) const {}
  virtual void OnExit(int /*entity*/) const {}
  /// For every unit that has the ability, when the world ends.
  virtual void CleanUp(int /*entity*/) const {}

 protected:
  /// Asks for an animation state. `transition` and `offset` are fractions of that state's length.
  static void Animate(int entity, int animationHash, float transition, std::optional<float> offset = {});
  /// Asks for a state from its start, even when it is playing already.
  static void Restart(int entity, int animationHash, float transition);
  /// Plays the unit's clips at that rate, times the game's time speed.
  static void SetAnimationSpeed(int entity, float rate);
  static void StandStill(int entity);

  Ref<EcsWorld> World;
};

}  // namespace game
