#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/ecs/EcsFilter.h"
#include "engine/ecs/EcsPool.h"
#include "engine/ecs/Entity.h"

namespace engine {

/// Entities, their components and the filters over them. Once the world has grown to its working size, no
/// operation allocates. A reference to a component stays good for as long as the entity has that component.
class EcsWorld final : public Trackable {
 public:
  EcsWorld();
  ~EcsWorld();

  /// An entity without components. The id that was freed last is used first.
  int NewEntity();
  /// Deletes the entity with all its components; does nothing when it is not alive.
  void DeleteEntity(int entity);
  bool IsAlive(int entity) const { return GenerationOf(entity) > 0; }
  int AliveCount() const { return static_cast<int>(generations.size() - freeIds.size()); }

  /// What is not alive packs to a value that never unpacks.
  PackedEntity Pack(int entity) const {
    return IsAlive(entity) ? PackedEntity{entity, GenerationOf(entity)} : PackedEntity{};
  }
  std::optional<int> Unpack(PackedEntity packed) const {
    return packed.Gen > 0 && GenerationOf(packed.Id) == packed.Gen ? std::optional(packed.Id) : std::nullopt;
  }

  /// Adds a value-initialised component; throws when the entity has one or is not alive.
  template <class T>
  T& Add(int entity) {
    return *static_cast<T*>(AddComponent(entity, ComponentIndex<T>, LayoutOf<T>));
  }

  /// The component, or null when the entity lacks it or is no entity.
  template <class T>
  T* Find(int entity) const {
    return static_cast<T*>(FindComponent(entity, ComponentIndex<T>));
  }

  /// Throws when the entity lacks the component.
  template <class T>
  T& Get(int entity) const {
    if (T* component = Find<T>(entity)) return *component;
    ThrowComponentError(entity, "has no", typeid(T));
  }

  template <class T>
  T& AddOrGet(int entity) {
    T* component = Find<T>(entity);
    return component ? *component : Add<T>(entity);
  }

  /// Does nothing when the component is absent. An entity goes with its last component.
  template <class T>
  void Remove(int entity) {
    RemoveComponent(entity, ComponentIndex<T>);
  }

  /// The one filter of these `ComponentIndex` values, in whatever order; at least one must be included.
  EcsFilter& GetFilter(std::span<const int> included, std::span<const int> excluded);

 private:
  friend class EcsFilter;

  static constexpr int WordBits = 64;

  struct EntityRecord {
    std::int16_t ComponentCount = 0;
    /// A bit for each component type that the entity has.
    std::array<std::uint64_t, MaxComponentTypes / WordBits> Types{};
  };

  struct TypeRecord {
    std::unique_ptr<EcsPool> Pool;
    std::vector<void*> Components;
    std::vector<EcsFilter*> Including;
    std::vector<EcsFilter*> Excluding;
  };

  int GenerationOf(int entity) const {
    return static_cast<std::size_t>(entity) < generations.size() ? generations[entity] : 0;
  }
  void* FindComponent(int entity, int type) const {
    return static_cast<std::size_t>(entity) < capacity ? tables[type][entity] : nullptr;
  }

  void* AddComponent(int entity, int type, const ComponentLayout& layout);
  void RemoveComponent(int entity, int type);
  void ReleaseComponent(int entity, int type);
  bool Matches(const EcsFilter& filter, int entity) const;
  void UpdateMatching(const std::vector<EcsFilter*>& candidates, int entity, bool isMember);
  void Reserve(std::size_t newCapacity);
  [[noreturn]] static void ThrowComponentError(int entity, const char* problem, const std::type_info& type);

  std::size_t capacity = 0;
  /// By type, then by entity: the component or null. Types without a pool share `noComponents`.
  std::array<void* const*, MaxComponentTypes> tables{};
  std::vector<void*> noComponents;
  std::vector<TypeRecord> types;
  /// By entity: its generation, negative while the id is free. It stands apart from the rest of the record,
  /// in two bytes an entity, since every packed reference to an entity is checked against it.
  std::vector<std::int16_t> generations;
  std::vector<EntityRecord> entities;
  std::vector<int> freeIds;
  std::vector<std::unique_ptr<EcsFilter>> filters;
  std::vector<EcsFilter*> walkedFilters;
};

/// A packed entity that is unpacked against its own world.
struct PackedEntityWithWorld {
  PackedEntity Entity;
  Ref<EcsWorld> World;

  std::optional<int> Unpack() const { return World ? World->Unpack(Entity) : std::nullopt; }
};

}  // namespace engine
