#include "engine/scene/Scenes.h"

#include "engine/assets/Assets.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/Template.h"

namespace engine {
namespace {

struct Project {
  std::vector<std::string> Scenes;
  std::vector<std::string> Layers;
  STORED_FIELDS(Scenes, Layers)
};

SceneObject* FindActiveDescendant(const SceneObject& object, std::string_view name) {
  for (const auto& child : object.Children()) {
    if (!child->IsActive()) continue;
    if (child->Name == name) return child.get();
    if (SceneObject* found = FindActiveDescendant(*child, name)) return found;
  }
  return nullptr;
}

}  // namespace

Scenes::Scenes() {
  auto project = Read<Project>(Assets::Get().ReadDocument("scenes/Project.json"));
  sceneNames = std::move(project.Scenes);
  layerNames = std::move(project.Layers);
}

Scenes::~Scenes() = default;

void Scenes::Load(const std::string& name) {
  const Json description = Template::Resolve(Assets::Get().ReadDocument("scenes/" + name + ".json"));
  ObjectBuilder::BuildScene(description, AddScene(name));
}

void Scenes::Load(int index) {
  if (index < 0 || index >= std::ssize(sceneNames)) {
    throw std::out_of_range(fmt::format("There is no scene with the index {}", index));
  }
  Load(sceneNames[index]);
}

void Scenes::ThrowMissingComponent(const std::type_info& type) {
  throw std::logic_error(fmt::format("The loaded scenes have no {}", TypeName(type)));
}

SceneObject& Scenes::AddScene(const std::string& name) {
  const auto listed = std::ranges::find(sceneNames, name);
  const int index = listed == sceneNames.end() ? -1 : static_cast<int>(listed - sceneNames.begin());
  return *loaded.emplace_back(LoadedScene{name, index, std::unique_ptr<SceneObject>(new SceneObject(name))})
              .Root;
}

SceneObject& Scenes::DefaultRoot() {
  if (loaded.empty()) AddScene("Untitled").SyncActivity();
  return *loaded.front().Root;
}

bool Scenes::Unload(int index) {
  const auto scene = std::ranges::find(loaded, index, &LoadedScene::Index);
  if (index < 0 || scene == loaded.end()) return false;
  UnloadAt(scene - loaded.begin());
  return true;
}

void Scenes::UnloadAll() {
  while (!loaded.empty()) UnloadAt(loaded.size() - 1);
}

void Scenes::UnloadAt(std::size_t position) {
  loaded[position].Root->Destroy();
  FreeAtEndOfFrame(std::move(loaded[position].Root));
  loaded.erase(loaded.begin() + position);
}

SceneObject* Scenes::FindObject(std::string_view name) const {
  for (const LoadedScene& scene : loaded) {
    if (SceneObject* found = FindActiveDescendant(*scene.Root, name)) return found;
  }
  return nullptr;
}

void Scenes::Enlist(Component& component) {
  for (std::size_t i = 0; i < phases.size(); ++i) {
    const auto phase = static_cast<FramePhase>(i);
    if (!component.Wants(phase) || (component.listedPhases & Component::Bit(phase))) continue;
    component.listedPhases |= Component::Bit(phase);
    phases[i].push_back(&component);
  }
}

void Scenes::RunPhase(FramePhase phase) {
  std::vector<Component*>& listed = phases[static_cast<int>(phase)];
  // By index, since callbacks enlist further components. One that has stopped does nothing.
  for (std::size_t i = 0; i < listed.size(); ++i) listed[i]->Run(phase);
  // Only a component that has stopped running or ignores the phase leaves the list, and one that is destroyed
  // stops first, so the list stays as it is until one has.
  const std::uint8_t bit = Component::Bit(phase);
  if (!(unwantedPhases & bit)) return;
  unwantedPhases &= ~bit;
  std::erase_if(listed, [phase, bit](Component* component) {
    if (component->Wants(phase)) return false;
    component->listedPhases &= ~bit;
    return true;
  });
}

void Scenes::FreeDestroyed() {
  // What goes now has stopped, and so has left its phases due a sweep. Only what goes leaves them here: the
  // sweep after a phase's next walk takes out the rest, as a component that starts again before it keeps its
  // place.
  if (!destroyed.empty() || !removedComponents.empty()) {
    for (std::size_t i = 0; i < phases.size(); ++i) {
      if (!(unwantedPhases & Component::Bit(static_cast<FramePhase>(i)))) continue;
      std::erase_if(phases[i], [](const Component* component) { return component->IsExpired(); });
    }
  }
  removedComponents.clear();
  destroyed.clear();
}

void Scenes::NotifyPause(bool isPaused) {
  for (Component* component : FindAll<Component>()) {
    if (component->IsRunning()) component->OnAppPause(isPaused);
  }
}

void Scenes::NotifyQuit() {
  for (Component* component : FindAll<Component>()) {
    if (component->IsRunning()) component->OnAppQuit();
  }
}

}  // namespace engine
