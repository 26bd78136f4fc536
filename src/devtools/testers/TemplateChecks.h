#pragma once

#include "core/Prelude.h"

namespace engine {
class SceneObject;
}  // namespace engine

namespace game {

class EraUnitData;
struct UnitExhibit;
enum class EraId;

// Each logs an error for every fault that it finds in the templates of what is placed.

/// The two must stand mirrored about x = 0. The player's units start at a point of the battlefield.
void CheckBuildings(const SceneObject& player, const SceneObject& enemy, const SceneObject& playerSpawnPoint,
                    EraId era);
void CheckUnit(const UnitExhibit& exhibit, const EraUnitData& unit, bool isEnemy);

}  // namespace game
