#pragma once

#include <memory>
#include <string>

#include "engine/base/Json.h"
#include "engine/scene/SceneObject.h"

namespace engine {

/// An object template: the description of a subtree, from "Resources/<name>.json".
class Template {
 public:
  static std::unique_ptr<Template> LoadAsset(const std::string& name);

  /// Lays an object description, and those of its children, over the templates that they extend: objects
  /// merge member by member, other values replace, and a null component or child removes the inherited one.
  static Json Resolve(const Json& description);

  /// The file's name, without folder and extension.
  const std::string& Name() const { return name; }

  /// Builds a copy as the last child of `parent` (with null, at the top of the first scene). The template's
  /// pose is the copy's local pose.
  SceneObject& Instantiate(SceneObject* parent = nullptr) const;

  /// The same at a given place in the world, which holds before any component is called.
  SceneObject& Instantiate(SceneObject* parent, Vec3 position, Quat rotation) const;

  /// Builds a copy and returns a component of its root.
  template <class T>
  T& Instantiate(SceneObject* parent = nullptr) const {
    return Instantiate(parent).GetComponent<T>();
  }

 private:
  std::string name;
  Json description;
};

}  // namespace engine
