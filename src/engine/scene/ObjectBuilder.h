#pragma once

#include <optional>
#include <vector>

#include "engine/assets/TypeRegistry.h"
#include "engine/scene/SceneObject.h"

namespace engine {

/// Turns a resolved description into scene objects: first the whole tree with blank components, then their
/// fields, so that a reference can point anywhere in it, and only then the callbacks.
class ObjectBuilder {
 public:
  struct Pose {
    Vec3 Position;
    Quat Rotation;
  };

  static void BuildScene(const Json& description, SceneObject& root);
  static SceneObject& BuildObject(const Json& description, const std::string& name, SceneObject* parent,
                                  std::optional<Pose> worldPose);

 private:
  struct BlankComponent {
    Component* Instance;
    const TypeRegistry::Entry* Type;
    const Json* Fields;
  };

  void Describe(SceneObject& object, const Json& description);
  void AddComponent(SceneObject& object, std::string_view key, const Json& fields);
  void Finish(SceneObject& root);
  static void ReadComponent(const BlankComponent& blank);

  std::vector<BlankComponent> blanks;
};

}  // namespace engine
