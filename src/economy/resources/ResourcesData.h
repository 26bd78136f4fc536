#pragma once

#include <vector>

#include "engine/base/OrderedMap.h"
#include "flow/data/ResourceType.h"

namespace engine {
class Sprite;
}

namespace game {

/// Groups resources by their look. The open-resource screen does not announce those of `None`.
NAMED_ENUM(ResourceCollectionType, None = 0, Wood = 1, Stone = 2, Wheat = 3);

struct ResourceData {
  game::ResourceType ResourceType{};
  ResourceCollectionType CollectionType{};
  /// The icon's index in rich text.
  int SpriteIndex = 0;
  const engine::Sprite* Sprite = nullptr;
  int PrefabId = 0;

  STORED_FIELDS(ResourceType, CollectionType, SpriteIndex, Sprite, PrefabId)
};

/// What each resource looks like, and which of them an evolution keeps.
class ResourcesData {
 public:
  STORED_FIELDS(resources, SaveOnResetResources)

  void Init();

  const ResourceData& operator[](ResourceType type) const { return resourcesSet[type]; }

  OrderedMap<ResourceCollectionType, std::vector<ResourceType>> CollectionSet;
  std::vector<ResourceType> SaveOnResetResources;

 private:
  std::vector<ResourceData> resources;
  OrderedMap<ResourceType, ResourceData> resourcesSet;
};

}  // namespace game
