#pragma once

#include "core/CoreTypes.h"
#include "core/System.h"
#include "core/lifecycle/DestroySystem.h"
#include "core/pools/FactoryHelper.h"
#include "core/pools/HybridEntityFactory.h"
#include "core/pools/PrefabsLookup.h"
#include "core/spatial/Transformable.h"
#include "engine/render/Camera.h"
#include "flow/state/RuntimeData.h"
#include "presentation/PresentationTypes.h"
#include "sdk/SdkTypes.h"
#include "support/EngineTest.h"
#include "ui/UiTypes.h"

namespace game {

/// A world with its factory, a blank `RuntimeData` and only the systems that the test starts. The types of
/// the core, the presentation and the interface are registered.
class WorldTest : public EngineTest {
 protected:
  WorldTest() {
    RegisterCoreTypes(TypeRegistry::Get());
    RegisterPresentationTypes(TypeRegistry::Get());
    RegisterGameUiTypes(TypeRegistry::Get());
    RegisterSdkTypes(TypeRegistry::Get());
    Shared<EcsWorld>::Emplace();
    Shared<RuntimeData>::Emplace().MainCamera = SceneObject::Create("Camera").AddComponent<Camera>();
    LoadShared<PrefabsLookup>("Data/PrefabsLookup");
    Shared<HybridEntityFactory>::Emplace().Init(Shared<PrefabsLookup>::Get(), {}, CurrentWorld(), root,
                                                SceneObject::Create("Pools"));
    root.AddComponent<SystemsRunner>().Systems = &systems;
  }

  ~WorldTest() override {
    systems.Destroy();
    ResetSharedSlots();
  }

  /// From now on these run in every frame, in this order.
  template <class... Systems>
  void StartSystems() {
    systems.Add<Systems...>();
    systems.Init();
  }

  /// Loads, initialises and registers a data asset.
  template <class T>
  T& LoadShared(const std::string& name) {
    T& asset = LoadAsset<T>(name);
    asset.Init();
    Shared<T>::Set(asset, root);
    return asset;
  }

  /// Builds a hybrid object as if it stood in the scene, and returns its entity.
  int Place(std::string_view description) {
    auto& hybridEntity = Build(description, &root).GetComponent<HybridEntity>();
    Shared<HybridEntityFactory>::Get().RegisterEntity(hybridEntity);
    return hybridEntity.Entity();
  }

  /// Gives the id a template of the test's own, in place of the game's.
  void DefinePrefab(PrefabId id, std::string_view description) {
    auto& lookup = Shared<PrefabsLookup>::Get();
    const std::string name =
        lookup.Contains(id) ? AssetPath::ConvertToResourcesPath(lookup[id]) : fmt::format("Units/{}", id);
    folder.Write("Resources/" + name + ".json", description);
    lookup.Init();
  }

  template <class... Terms>
  static int CountOf() {
    return Filter<Terms...>()->Count();
  }
  template <class... Terms>
  static int FirstOf() {
    return Filter<Terms...>()->First();
  }

  static RuntimeData& Runtime() { return Shared<RuntimeData>::Get(); }

  SceneObject& root = SceneObject::Create("Root");
  EcsSystems systems;

 private:
  struct SystemsRunner final : Component {
    void OnFrame() override { Systems->Run(); }
    EcsSystems* Systems = nullptr;
  };
};

}  // namespace game
