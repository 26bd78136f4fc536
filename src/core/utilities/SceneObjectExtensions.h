/*
 * Walks the object tree to set layers or to collect components.
 */
#pragma once

#include <vector>

#include "core/Prelude.h"
#include "engine/scene/SceneObject.h"

namespace game::SceneObjectExtensions {

// Overwrites the layer of the object and of everything below it.
inline void SetLayerRecursively(SceneObject& object, Layer layer) {
  object.Layer = layer;
  for (const auto& child : object.Children()) SetLayerRecursively(*child, layer);
}

/// The components of that type below the object of `component`, depth first.
template <class T>
std::vector<T*> GetComponentsOnlyInChildren(const Component& component, Inactive inactive = Inactive::Skip) {
  // The search starts at the children, which keeps the component's own object out of the result. A
  // skipped inactive child takes its whole branch with it.
  std::vector<T*> found;
  for (const auto& child : component.Object().Children()) {
    if (inactive == Inactive::Skip && !child->IsActive()) continue;
    for (T* each : child->FindAllInChildren<T>(inactive)) found.push_back(each);
  }
  return found;
}

}  // namespace game::SceneObjectExtensions
