#pragma once

#include <string>

#include "core/entities/ComponentProvider.h"
#include "engine/scene/SceneObject.h"

namespace engine {
class Sprite;
}  // namespace engine

namespace game {

class UnitData;
struct UnitView;
enum class PrefabId;

// The testers show the game's templates as plain scene objects, without entities or systems.

/// What the object's own provider of `T` holds, or null.
template <class T>
T* FindProvided(const SceneObject& object) {
  auto* provider = object.FindComponent<ComponentProvider<T>>();
  return provider ? &provider->Component : nullptr;
}

SceneObject& PlaceExhibit(PrefabId prefabId, SceneObject& parent, Vec3 position, Quat rotation = {});

/// A unit's logic object, and the parts of its visual object.
struct UnitExhibit {
  Ref<SceneObject> Object;
  /// Lives as long as `Object`.
  const UnitView* View = nullptr;
};

/// Places the unit with its visual object inside it, in the colours of its team.
UnitExhibit PlaceUnit(const UnitData& unit, SceneObject& parent, Vec3 position, Quat rotation = {});

struct IconPose {
  Vec3 BackgroundPosition;
  Vec3 IconPosition;
  Vec3 Rotation;
  float Scale = 1;
};

/// Places the unit's icon and the background of its type as two sprites.
void PlaceUnitIcon(const UnitData& unit, SceneObject& parent, const IconPose& pose);

}  // namespace game
