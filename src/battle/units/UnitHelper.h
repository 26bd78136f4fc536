#pragma once

#include <optional>

#include "core/entities/Filter.h"
#include "engine/base/BigDouble.h"

namespace game {

struct Health;
struct UnitView;
enum class TeamId;

namespace UnitHelper {

inline const BigDouble MaxHealthForHealFactor = 0.9999;

/// Null when the unit's visual object is gone.
const UnitView* FindView(int entity);

/// Heads for the target, aslant while a team mate is in the way, and stops a little inside `radius`.
void MoveUnitToTarget(int entity, float radius);
float GetUnitActualSpeed(int entity);
/// Ends the path of the unit's navigation agent where it stands.
void StopUnit(int entity);

/// Whether the health is below that share of its maximum.
bool IsEntityCanBeHealed(const Health& health, float healthFactor);
bool IsEntityCanBeHealed(int entity, float healthFactor);
bool IsEntityCanBeHealed(PackedEntity entity, float healthFactor);
bool IsUnitsTeamHasDamagedMember(EcsFilter& unitsFilter, TeamId teamId, float healthFactor);

/// The team's weakest member that can be healed, or `EcsEntity::None`. `selfEntity` yields to any other that
/// was the weakest when the walk met it, unless `ifSelfFirst`.
int GetUnitWithMinimalHealth(EcsFilter& filter, int selfEntity, TeamId teamId, bool ifSelfFirst,
                             float healthFactor, std::optional<Vec3> position = {},
                             std::optional<float> maxSqrDistance = {});

}  // namespace UnitHelper

}  // namespace game
