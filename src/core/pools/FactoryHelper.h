#pragma once

#include "core/entities/HybridEntity.h"

/// Produces through the factory of the current gameplay scene.
namespace game::FactoryHelper {

HybridEntity& Produce(PrefabId prefabId, Vec3 position, Quat rotation = {}, Vec3 scale = Vec3(1));

/// The pose is local to `parent`.
HybridEntity& Produce(PrefabId prefabId, SceneObject* parent, Vec3 position, Quat rotation = {},
                      Vec3 scale = Vec3(1));

}  // namespace game::FactoryHelper
