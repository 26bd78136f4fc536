#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Module.h"
#include "engine/scene/SceneObject.h"

namespace engine {

struct LoadedScene {
  std::string Name;
  /// The position in the project's list of scenes; -1 for a scene that is not listed.
  int Index = -1;
  /// The hidden parent of the scene's top objects.
  std::unique_ptr<SceneObject> Root;
};

/// Owns the loaded scenes and calls their components. "scenes/Project.json" lists the scenes and the layers.
class Scenes final : public Module<Scenes> {
 public:
  Scenes();
  ~Scenes();

  /// Adds "scenes/<name>.json" to the loaded scenes; its active components are running on return.
  void Load(const std::string& name);
  void Load(int index);
  /// Destroys the scene's objects. False when it is not loaded.
  bool Unload(int index);
  void UnloadAll();

  /// In the order they were loaded.
  const std::vector<LoadedScene>& Loaded() const { return loaded; }
  const std::vector<std::string>& SceneNames() const { return sceneNames; }
  const std::vector<std::string>& LayerNames() const { return layerNames; }

  /// The first active object of that name, depth first, or null.
  SceneObject* FindObject(std::string_view name) const;

  /// The first component of that type in the loaded scenes, or null.
  template <class T>
  T* Find(Inactive inactive = Inactive::Skip) const {
    for (const LoadedScene& scene : loaded) {
      if (T* component = scene.Root->FindInChildren<T>(inactive)) return component;
    }
    return nullptr;
  }

  /// The same, but throws when there is none.
  template <class T>
  T& Require(Inactive inactive = Inactive::Skip) const {
    if (T* component = Find<T>(inactive)) return *component;
    ThrowMissingComponent(typeid(T));
  }

  template <class T>
  std::vector<T*> FindAll(Inactive inactive = Inactive::Skip) const {
    std::vector<T*> all;
    for (const LoadedScene& scene : loaded) {
      for (T* component : scene.Root->FindAllInChildren<T>(inactive)) all.push_back(component);
    }
    return all;
  }

  /// Calls the running components, in the order they began to run.
  void RunPhase(FramePhase phase);
  void NotifyPause(bool isPaused);
  void NotifyQuit();
  void FreeDestroyed();

 private:
  friend class Component;
  friend class ObjectBuilder;
  friend class SceneObject;

  [[noreturn]] static void ThrowMissingComponent(const std::type_info& type);

  SceneObject& AddScene(const std::string& name);
  SceneObject& DefaultRoot();
  void UnloadAt(std::size_t position);
  void Enlist(Component& component);
  void FreeAtEndOfFrame(std::unique_ptr<SceneObject> object) { destroyed.push_back(std::move(object)); }

  std::vector<std::string> sceneNames;
  std::vector<std::string> layerNames;
  std::vector<LoadedScene> loaded;
  std::vector<std::unique_ptr<SceneObject>> destroyed;
  std::vector<std::unique_ptr<Component>> removedComponents;
  /// By phase: the components that run in it. Held plainly, since each is checked at every walk: one that is
  /// destroyed or removed stops at once and stays listed, passed over, until its memory goes.
  std::array<std::vector<Component*>, static_cast<int>(FramePhase::Count)> phases;
  /// The phases of whose lists a component has dropped out since they were last swept.
  std::uint8_t unwantedPhases = 0;
  /// Scratch space of `SceneObject::SyncActivity`.
  std::vector<Component*> affectedComponents;
};

}  // namespace engine
