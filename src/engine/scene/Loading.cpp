/*
 * Finds the scene object that a written reference names by searching outwards from the object
 * being read, then walking the rest of the path step by step.
 */
#include "engine/scene/Loading.h"

#include "engine/base/Strings.h"
#include "engine/scene/Scenes.h"

namespace engine {
namespace {

void CollectNamed(const SceneObject& object, std::string_view name, std::vector<SceneObject*>& found) {
  for (const auto& child : object.Children()) {
    if (child->Name == name) found.push_back(child.get());
    CollectNamed(*child, name, found);
  }
}

SceneObject* FindBelow(const SceneObject& scope, std::string_view name, const Json& reference) {
  if (SceneObject* child = scope.FindChild(name)) return child;
  // A direct child has won already. Deeper down the name must be unique, or the choice would
  // depend on tree order.
  std::vector<SceneObject*> found;
  CollectNamed(scope, name, found);
  if (found.size() > 1) reference.Fail(fmt::format("several objects in {} have that name", scope.Path()));
  return found.empty() ? nullptr : found.front();
}

SceneObject* FindNearest(const SceneObject& owner, std::string_view name, const Json& reference) {
  for (const SceneObject* scope = &owner; scope; scope = scope->Parent()) {
    if (SceneObject* found = FindBelow(*scope, name, reference)) return found;
  }
  // `Parent` hides the scene's root, so the loop above stops short of it and the top-level objects
  // are searched here.
  for (const LoadedScene& scene : Scenes::Get().Loaded()) {
    if (owner.IsInside(*scene.Root)) return FindBelow(*scene.Root, name, reference);
  }
  return nullptr;
}

}  // namespace

SceneObject& ResolveReference(const Json& reference, const ReadContext& context) {
  if (!context.Owner) reference.Fail("a data asset cannot refer to a scene object");
  std::string_view path = reference.AsString();
  SceneObject* object = context.Owner;
  // For "Header/Title" the search uses up "Header" and leaves "Title" for the loop. A path that
  // starts with a dot stays whole and begins at the owner.
  if (!path.starts_with('.')) object = FindNearest(*object, TakeUntil(path, '/'), reference);
  while (object && !path.empty()) {
    const std::string_view step = TakeUntil(path, '/');
    if (step != ".") object = step == ".." ? object->Parent() : object->FindChild(step);
  }
  if (!object) reference.Fail(fmt::format("{} refers to an unknown object", context.Owner->Path()));
  return *object;
}

}  // namespace engine
