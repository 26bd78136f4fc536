#pragma once

#include "core/entities/Filter.h"
#include "economy/resources/ResourceGenerator.h"

namespace game {

/// The first generator of that resource, or null.
inline const ResourceGenerator* FindGenerator(const Filter<ResourceGenerator>& generators,
                                              ResourceType type) {
  for (int entity : *generators) {
    const auto& generator = GetComponent<ResourceGenerator>(entity);
    if (generator.ResourceType == type) return &generator;
  }
  return nullptr;
}

/// How far the next unit of the resource has come, from 0 to 1.
inline float GeneratedShare(const ResourceGenerator& generator) {
  return InverseLerp(0, generator.GeneratingTime, generator.CurrentGeneratingTime);
}

}  // namespace game
