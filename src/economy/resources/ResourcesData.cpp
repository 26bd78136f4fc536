/*
 * Builds the lookup of resources by type and the list of types in each collection.
 */
#include "economy/resources/ResourcesData.h"

namespace game {

void ResourcesData::Init() {
  CollectionSet.Clear();
  // `None` gets no entry, so `Find` returns null for its resources and they join no list.
  for (auto collection : EnumValuesButNone<ResourceCollectionType>()) CollectionSet.Add(collection, {});

  resourcesSet.Clear();
  for (const ResourceData& resource : resources) {
    resourcesSet.Add(resource.ResourceType, resource);
    if (auto* members = CollectionSet.Find(resource.CollectionType)) {
      members->push_back(resource.ResourceType);
    }
  }
}

}  // namespace game
