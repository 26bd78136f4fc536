#pragma once

/// What stands on the battlefield besides the units, and the requests that set it up.
namespace game {

/// How far inside a building's aim point, or the place where the undead rise, the field ends.
inline constexpr float BuildingLineInset = 0.25f;

/// Either side's base. It needs an `AttackTargetCustomPoint`, from which its building line is measured.
struct Building {};
struct EnemyBuilding {};
/// The ruin that a building leaves.
struct DestroyedBuilding {};

struct PlayerBuildingPoint {};
struct EnemyBuildingPoint {};

/// The root of an era's landscape.
struct Decoration {};

/// Puts a fresh battle in place on a field that has been cleared.
struct ResetBattleSessionRequest {};
/// Lists the units that the player can buy anew.
struct UpdateCurrentUnitsRequest {};

struct CreateBuildingsRequest {};
struct ReplacePlayerBuildingRequest {};
struct ReplaceEnemyBuildingRequest {};
/// Ruins go too, and nothing explodes.
struct DestroyAllBuildingsRequest {};

struct ReplaceDecorationsRequest {};

}  // namespace game
