/*
 * Turns a name into a getter and setter through which a clip reads and writes one value of a scene
 * object. Components are asked first, so one that answers to "Position" hides the built-in of that
 * name. The built-in pairs hold the object by reference and must not be called once it is gone.
 */
#include "engine/animation/AnimatedProperty.h"

#include "engine/scene/SceneObject.h"

namespace engine {

std::optional<AnimatedProperty> FindAnimatedProperty(SceneObject& object, std::string_view name) {
  for (const auto& component : object.Components()) {
    auto* source = dynamic_cast<AnimatedPropertySource*>(component.get());
    if (!source) continue;
    if (auto property = source->FindAnimatedProperty(name)) return property;
  }
  if (name == "Position") {
    return AnimatedProperty{[&object] { return Vec4(object.LocalPosition(), 0); },
                            [&object](Vec4 value) { object.SetLocalPosition(value); }};
  }
  if (name == "Rotation") {
    return AnimatedProperty{[&object] { return Vec4(ToEuler(object.LocalRotation()), 0); },
                            [&object](Vec4 value) { object.SetLocalRotation(FromEuler(value)); }};
  }
  if (name == "Scale") {
    return AnimatedProperty{[&object] { return Vec4(object.LocalScale(), 0); },
                            [&object](Vec4 value) { object.SetLocalScale(value); }};
  }
  // The flag travels as a number; a blend from 0 to 1 switches on only above 0.5.
  if (name == "Active") {
    return AnimatedProperty{[&object] { return Vec4(object.IsActive()); },
                            [&object](Vec4 value) { object.SetActive(value.x > 0.5f); }};
  }
  return std::nullopt;
}

}  // namespace engine
