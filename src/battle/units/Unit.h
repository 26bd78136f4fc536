#pragma once

#include <vector>

#include "core/Prelude.h"
#include "engine/ecs/Entity.h"
#include "flow/data/Price.h"

namespace engine {
class AnimationController;
class CapsuleCollider;
class ModelRenderer;
class Outline;
class SceneObject;
class Sprite;
}  // namespace engine

namespace game {

class AnimationEventView;
class UnitData;
enum class PrefabId;
enum class SoundId;

/// On the entity of a unit's logic object, which carries all its gameplay components.
struct Unit {
  const game::UnitData* UnitData = nullptr;
  /// An index into the row's `LevelsData`.
  int Level = 0;
  /// The version of its kind's stats that its components hold, none at 0; see `ApplyUnitsParametersSystem`.
  int StatsVersion = 0;
  PackedEntity UnitViewEntity;
  Ref<CapsuleCollider> Collider;

  STORED_FIELDS(Level)
};

struct UnitDeathData {
  /// With one, the body stays on the field until the battle ends; without, an effect takes its place.
  bool HasDeathAnimation = false;
  SoundId DeathSoundId{};
  PrefabId DeathEffectPrefabId{};
  PrefabId EnhancedDeathEffectPrefabId{};
  PrefabId ExtraEffectPrefabId{};

  STORED_FIELDS(HasDeathAnimation, DeathSoundId, DeathEffectPrefabId, EnhancedDeathEffectPrefabId,
                ExtraEffectPrefabId)
};

/// On the entity of a unit's visual object: the parts that creation wires into the logic entity.
struct UnitView {
  const Sprite* Icon = nullptr;
  /// Where hit effects and projectiles start.
  Ref<SceneObject> AttackPoint;
  PrefabId AttackEffectPrefabId{};
  SoundId HitSoundId{};
  Ref<SceneObject> HealthBarPoint;
  /// They also take on the colours of the unit's team.
  std::vector<Ref<ModelRenderer>> FlashableRenderers;
  float ColliderRadius = 0;
  float AvoidingRadius = 0;
  /// Added to the attack point's height to give the height at which a projectile aims.
  float TargetOffsetY = 0;
  UnitDeathData DeathData;
  Ref<engine::AnimationController> AnimationController;
  /// The length of the attack clip, in seconds.
  float AttackAnimationTime = 0;
  Ref<game::AnimationEventView> AnimationEventView;
  Ref<engine::Outline> Outline;

  STORED_FIELDS(Icon, AttackPoint, AttackEffectPrefabId, HitSoundId, HealthBarPoint, FlashableRenderers,
                ColliderRadius, AvoidingRadius, TargetOffsetY, DeathData, AnimationController,
                AttackAnimationTime, AnimationEventView, Outline)
};

/// A unit that climbs out of the ground before it fights.
struct UndeadUnit {
  float RiseSpeed = 0;
  PrefabId RisenVfxPrefabId{};
  SoundId RisenSoundId{};
  bool IsRisen = false;
  /// The height at which the outline starts to fade in.
  float StartY = 0;

  STORED_FIELDS(RiseSpeed, RisenVfxPrefabId, RisenSoundId)
};

/// A unit that the player has paid for. It is dropped outside a battle.
struct SpawnUnitRequest {
  const game::UnitData* UnitData = nullptr;
};

struct CreateUnitRequest {
  const game::UnitData* UnitData = nullptr;
  Vec3 Position;
  Quat Rotation;
  /// What damaging the unit pays; the empty price leaves the template's reward.
  Price RewardOnDamage;
};

/// On a new unit, until the next run of the creation system.
struct UnitCreatedEvent {};

struct DestroyAllUnitsRequest {};

/// A scene object at which the bought units of its team appear.
struct SpawnUnitsPoint {};

/// The unit faces this point instead of the way it walks.
struct ForcedUnitLookDirection {
  Vec3 LookTargetPoint;
};

/// The unit keeps its facing for one frame.
struct FreezeUnitRotation {};

/// Makes a unit step aside when a team mate is in its way.
struct UnitAvoiding {
  /// How far ahead it looks.
  float Radius = 0;
  /// The seconds for which it goes on stepping aside.
  float AvoidingTime = 0;
  bool IsNeedToAvoidUp = false;
};

struct UnitNavigationLine {
  float LineOffset = 0;
  int UnitsCount = 0;
};

/// Parallel lanes along the road.
struct UnitNavigationLines {
  float StartX = 0;
  float EndX = 0;
  int LinesCount = 0;
  float LineWidth = 0;
  std::vector<UnitNavigationLine> LinesOffsets;

  STORED_FIELDS(StartX, EndX, LinesCount, LineWidth)
};

}  // namespace game
