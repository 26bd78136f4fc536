#pragma once

#include <string_view>

#include "battle/abilities/Ability.h"
#include "core/spatial/Team.h"

namespace game {

struct AnimationEvent;

/// Swings at the unit's target. The attack clip drives a swing through its events; until its tail begins,
/// only an ability that stands earlier in the list can break it off.
class BaseAttackAbility : public Ability {
 public:
  STORED_FIELDS(TargetType)

  bool IsAvailable(int entity) const final;
  void OnStart(int entity) const override;
  void Execute(int entity) const override;
  void OnExit(int entity) const override;

  game::TargetType TargetType{};

 protected:
  explicit BaseAttackAbility(int animationHash) : animationHash(animationHash) {}

  /// For each event of the unit's attack clip.
  virtual void OnAnimationEvent(int entity, std::string_view name) const = 0;

  /// The nearest target within `radius`, or `EcsEntity::None`.
  int FindTargetWithin(int entity, float radius) const;
  /// The effect and the sound of a blow or a shot.
  static void CreateAttackEffects(int entity);

 private:
  void StartSwing(int entity) const;
  void StartAttackAnimation(int entity) const;
  void ProcessAnimationEvents(int entity) const;

  int animationHash;
  Filter<AnimationEvent> animationEventsFilter;
};

}  // namespace game
