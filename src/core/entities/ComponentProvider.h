#pragma once

#include "core/entities/HybridEntity.h"
#include "engine/assets/TypeRegistry.h"

namespace game {

/// A scene component that writes one component onto the entity of its hybrid object.
class BaseComponentProvider : public Component {
 public:
  /// When the object is built or registered, before its first setup.
  virtual void Prepare(HybridEntity& hybridEntity) = 0;
  /// At every setup of the object, when its entity is alive.
  virtual void AddComponentToEntity(HybridEntity& hybridEntity) = 0;
};

/// Holds a value of `T` and copies it onto the entity at every setup. Assets write the provider as the
/// stored fields of `T`. Derive from it only to override something, and call the base from the override.
template <class T>
class ComponentProvider : public BaseComponentProvider {
 public:
  void Prepare(HybridEntity&) override { World = CurrentWorld(); }
  void AddComponentToEntity(HybridEntity& hybridEntity) override {
    World->AddOrGet<T>(hybridEntity.Entity()) = Component;
  }

  void ReadFrom(const Json& json, const ReadContext& context) { ReadFields(json, Component, context); }

  T Component{};
  Ref<EcsWorld> World;
};

/// Registers the plain provider of each component type: `Team` as "TeamProvider".
template <class... Components>
void AddProviders(TypeRegistry& types) {
  (types.AddAs<ComponentProvider<Components>>(TypeName<Components>() + "Provider"), ...);
}

}  // namespace game
