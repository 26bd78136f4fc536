#pragma once

#include <optional>
#include <utility>

#include "core/Shared.h"
#include "engine/ecs/EcsWorld.h"

/// The operations on the entities of the current world, the one in `Shared<EcsWorld>`.
namespace game {
inline namespace EntityExtensions {

inline EcsWorld& CurrentWorld() { return Shared<EcsWorld>::Get(); }

inline int NewEntity() { return CurrentWorld().NewEntity(); }

/// Deletes the entity with all its components. One that has a scene object takes a `DestroyRequest` instead.
inline void Dispose(int entity) { CurrentWorld().DeleteEntity(entity); }

inline PackedEntity Pack(int entity) { return CurrentWorld().Pack(entity); }

/// The entity's id, or nothing when it has been deleted.
inline std::optional<int> Unpack(PackedEntity packed) { return CurrentWorld().Unpack(packed); }

/// Adds a blank component; throws when the entity has one.
template <class T>
T& AddComponent(int entity) {
  return CurrentWorld().Add<T>(entity);
}

/// Adds a component of that value; throws when the entity has one.
template <class T>
T& AddComponent(int entity, T value) {
  return AddComponent<T>(entity) = std::move(value);
}

template <class T>
T& AddOrGetComponent(int entity) {
  return CurrentWorld().AddOrGet<T>(entity);
}

/// Throws when the entity lacks the component.
template <class T>
T& GetComponent(int entity) {
  return CurrentWorld().Get<T>(entity);
}

/// The component, or null when the entity lacks it.
template <class T>
T* FindComponent(int entity) {
  return CurrentWorld().Find<T>(entity);
}

/// The component, or null when the entity lacks it or has been deleted.
template <class T>
T* FindComponent(PackedEntity packed) {
  return FindComponent<T>(Unpack(packed).value_or(EcsEntity::None));
}

template <class T>
bool Has(int entity) {
  return FindComponent<T>(entity) != nullptr;
}

/// Does nothing when the component is absent. An entity goes with its last component.
template <class T>
void RemoveComponent(int entity) {
  CurrentWorld().Remove<T>(entity);
}

/// Puts a request or an event, and whatever goes beside it, on a new entity, and returns that entity.
template <class... Components>
int Post(Components... components) {
  const int entity = NewEntity();
  (AddComponent(entity, std::move(components)), ...);
  return entity;
}

}  // namespace EntityExtensions
}  // namespace game
