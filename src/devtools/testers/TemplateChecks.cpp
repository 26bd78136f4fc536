/*
 * Inspects placed templates and logs what does not fit, without changing them or stopping at the
 * first fault. Buildings are compared as a pair, the enemy's points being reflected onto the
 * player's side, and then checked for components and team ids. Units are checked for missing
 * references. The comparison reads where objects stand, so both buildings must be in place before
 * the call.
 */
#include "devtools/testers/TemplateChecks.h"

#include "battle/damage/RewardOnDamage.h"
#include "battle/session/Battlefield.h"
#include "battle/targeting/Attack.h"
#include "battle/units/EraUnitsData.h"
#include "battle/units/Unit.h"
#include "battle/waves/EnemyUnitsGenerator.h"
#include "core/spatial/Team.h"
#include "devtools/testers/Exhibits.h"
#include "engine/base/Log.h"
#include "presentation/healthbars/HealthBar.h"

namespace game {
namespace {

// Bounds both the distance between two points and the gap to 1 in the product of two rotations.
constexpr float MirrorTolerance = 1e-5f;

bool AreMirrored(Vec3 player, Vec3 enemy) {
  // Negating x reflects the enemy's point, so (-10, 2, 5) for the player matches (10, 2, 5) for
  // the enemy.
  return glm::distance(player, enemy * Vec3(-1, 1, 1)) < MirrorTolerance;
}

bool AreMirrored(Quat player, Quat enemy) {
  // Reverses the turn about the vertical axis: a player turned by 90 degrees matches an enemy
  // turned by -90.
  enemy.y = -enemy.y;
  // A quaternion and its negative are the same rotation, so a product near -1 counts as equal too.
  return std::abs(glm::dot(player, enemy)) > 1 - MirrorTolerance;
}

std::string Written(Vec3 point, int digits) {
  // Argument 0 is the precision inside the other three fields: 2 digits write "(1.00, 2.50,
  // 0.00)".
  return fmt::format("({1:.{0}f}, {2:.{0}f}, {3:.{0}f})", digits, point.x, point.y, point.z);
}

std::string Written(Quat turn) {
  return fmt::format("({:.2f}, {:.2f}, {:.2f}, {:.2f})", turn.x, turn.y, turn.z, turn.w);
}

/// Where a point that the building's provider names stands. The building's own place stands in for a missing
/// one.
template <class T>
Vec3 PointOf(const SceneObject& building, Ref<SceneObject> T::*point) {
  const T* provided = FindProvided<T>(building);
  // If both buildings lack the point, their own places are compared, and x = -10 against x = 10
  // passes. If just one lacks it, an offset of the other's point shows up as an error.
  return provided && provided->*point ? (provided->*point)->Position() : building.Position();
}

template <class T>
void CheckMirrored(const char* what, Ref<SceneObject> T::*point, int digits, const SceneObject& player,
                   const SceneObject& enemy) {
  const Vec3 playerPoint = PointOf(player, point);
  const Vec3 enemyPoint = PointOf(enemy, point);
  if (AreMirrored(playerPoint, enemyPoint)) return;
  LogError("Bad {} point. Building: {}. Player point: {}. Enemy point: {}", what, player.Name,
           Written(playerPoint, digits), Written(enemyPoint, digits));
}

void CheckTeam(const SceneObject& building, TeamId team, EraId era) {
  for (const auto* provider : building.FindAllInChildren<ComponentProvider<Team>>()) {
    if (provider->Component.Id == team) continue;
    LogError("{} building has TeamProvider component with wrong team id. Building: {}. Era: {}.", team,
             building.Name, era);
  }
}

}  // namespace

void CheckBuildings(const SceneObject& player, const SceneObject& enemy, const SceneObject& playerSpawnPoint,
                    EraId era) {
  CheckMirrored("attack", &AttackTargetCustomPoint::AttackPoint, 10, player, enemy);
  const auto* generator = enemy.FindInChildren<ComponentProvider<EnemyUnitsGenerator>>();
  // Without a generator there is no rotation to compare; its absence is reported further down.
  if (generator && !AreMirrored(playerSpawnPoint.Rotation(), generator->Object().Rotation())) {
    LogError("Bad spawn rotation. Building: {}. Player rotation: {}. Enemy rotation: {}", player.Name,
             Written(playerSpawnPoint.Rotation()), Written(generator->Object().Rotation()));
  }
  CheckMirrored("health bar", &HealthBarOwner::HealthBarPoint, 2, player, enemy);

  const auto reportMissing = [&](const char* component) {
    LogError("Enemy building has no {} component. Building: {}. Era: {}.", component, enemy.Name, era);
  };
  if (!FindProvided<EnemyBuilding>(enemy)) reportMissing("EnemyBuildingProvider");
  if (!generator) reportMissing("EnemyUnitsGeneratorProvider");
  CheckTeam(player, TeamId::Player, era);
  CheckTeam(enemy, TeamId::Enemy, era);
}

void CheckUnit(const UnitExhibit& exhibit, const EraUnitData& unit, bool isEnemy) {
  const auto report = [&](const char* fault) {
    LogError("{}. Unit: {}. Era: {}.", fault, unit.Name, unit.EraId);
  };
  const UnitView& view = *exhibit.View;
  const auto isMissing = [](const auto& renderer) { return !renderer; };
  if (isEnemy && !FindProvided<RewardOnDamage>(*exhibit.Object)) {
    report("Enemy unit has no RewardOnDamage component");
  }
  // The test for an empty list is needed because any_of is false for an empty range.
  if (view.FlashableRenderers.empty() || std::ranges::any_of(view.FlashableRenderers, isMissing)) {
    report("Flashable renderer is null");
  }
  if (!view.AttackPoint) report("Attack point is null");
  if (!view.HealthBarPoint) report("Health bar point is null");
}

}  // namespace game
