#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layer.h"

namespace engine {

/// Whether a search looks at inactive objects.
enum class Inactive { Skip, Include };

/// Which pose an object keeps when it changes its parent.
enum class Keep { WorldPose, LocalPose };

/// A node of a scene: a named transform that owns its components and its children.
class SceneObject final : public Trackable {
 public:
  /// Makes an empty, active object. Without a parent it stands at the top of the first loaded scene.
  static SceneObject& Create(std::string name, SceneObject* parent = nullptr);
  ~SceneObject();

  /// Stops the subtree's components, takes it out of the scene and empties every reference to it, all at
  /// once. Its memory goes at the end of the frame.
  void Destroy();

  std::string Name;
  engine::Layer Layer;

  /// The names from the top of the scene down to this object, for messages.
  std::string Path() const;

  // The tree

  /// Null at the top of a scene.
  SceneObject* Parent() const { return parent && parent->parent ? parent : nullptr; }
  /// Makes the object the last child of `newParent`, or with null puts it at the top of its scene.
  void SetParent(SceneObject* newParent, Keep keep = Keep::WorldPose);
  int ChildCount() const { return static_cast<int>(children.size()); }
  SceneObject& Child(int index) const { return *children.at(index); }
  /// Not for loops that add, move or destroy children.
  const std::vector<std::unique_ptr<SceneObject>>& Children() const { return children; }
  /// The descendant at a path of names such as "Panel/Title", or null.
  SceneObject* FindChild(std::string_view path) const;
  void DestroyChildren();
  int SiblingIndex() const;
  /// An index past the end makes it the last child.
  void SetSiblingIndex(int index);
  /// True for `ancestor` itself too.
  bool IsInside(const SceneObject& ancestor) const;

  // Activity

  bool IsActive() const { return isActive; }
  bool IsActiveInHierarchy() const { return isActiveInHierarchy; }
  void SetActive(bool isOn);

  // The pose, relative to the parent and in the world

  Vec3 LocalPosition() const { return localPosition; }
  Quat LocalRotation() const { return localRotation; }
  Vec3 LocalScale() const { return localScale; }
  void SetLocalPosition(Vec3 position);
  void SetLocalRotation(Quat rotation);
  void SetLocalScale(Vec3 scale);

  Vec3 Position() const { return WorldMatrix()[3]; }
  Quat Rotation() const {
    if (isWorldRotationStale) UpdateWorldRotation();
    return worldRotation;
  }
  /// Exact unless an unevenly scaled ancestor has a turned child.
  Vec3 WorldScale() const { return parent ? parent->WorldScale() * localScale : localScale; }
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);

  Vec3 Forward() const { return Rotation() * AxisForward; }
  Vec3 Right() const { return Rotation() * AxisRight; }
  Vec3 Up() const { return Rotation() * AxisUp; }

  const Mat4& WorldMatrix() const {
    if (isWorldMatrixStale) UpdateWorldMatrix();
    return worldMatrix;
  }
  Vec3 TransformPoint(Vec3 localPoint) const { return WorldMatrix() * Vec4(localPoint, 1); }
  /// Along an axis scaled to nothing, the result is 0.
  Vec3 InverseTransformPoint(Vec3 worldPoint) const;

  // Components. `T` may be any base class or interface of the component.

  template <class T>
  T& AddComponent() {
    return static_cast<T&>(Attach(std::make_unique<T>()));
  }
  /// Stops the component and empties every reference to it. Its memory goes at the end of the frame.
  void RemoveComponent(Component& component);
  const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

  /// The first component of that type, or null.
  template <class T>
  T* FindComponent() const {
    for (const auto& component : components) {
      if (T* typed = dynamic_cast<T*>(component.get())) return typed;
    }
    return nullptr;
  }

  /// The first component of that type; throws when there is none.
  template <class T>
  T& GetComponent() const {
    if (T* component = FindComponent<T>()) return *component;
    ThrowMissingComponent(typeid(T));
  }

  /// Searches this object, then its ancestors.
  template <class T>
  T* FindInParents() const {
    if (T* component = FindComponent<T>()) return component;
    return parent ? parent->FindInParents<T>() : nullptr;
  }

  /// Searches this object, then its descendants, depth first. `Inactive::Skip` passes over descendants that
  /// are switched off, whatever the state of this object.
  template <class T>
  T* FindInChildren(Inactive inactive = Inactive::Skip) const {
    if (T* component = FindComponent<T>()) return component;
    for (const auto& child : children) {
      if (inactive == Inactive::Skip && !child->isActive) continue;
      if (T* component = child->FindInChildren<T>(inactive)) return component;
    }
    return nullptr;
  }

  template <class T>
  std::vector<T*> FindAllInChildren(Inactive inactive = Inactive::Skip) const {
    std::vector<Component*> all;
    CollectComponents(all, inactive);
    std::vector<T*> found;
    for (Component* component : all) {
      if (T* typed = dynamic_cast<T*>(component)) found.push_back(typed);
    }
    return found;
  }

 private:
  friend class ObjectBuilder;
  friend class Scenes;

  explicit SceneObject(std::string name) : Name(std::move(name)) {}

  /// The child stays asleep, as if its parent were inactive, until `SyncActivity`.
  SceneObject& AddChild(std::string name);
  std::unique_ptr<SceneObject> Detach();
  Component& Attach(std::unique_ptr<Component> component);
  void CollectComponents(std::vector<Component*>& all, Inactive inactive) const;

  void NotifyMoved(Keep keep);
  void SyncActivity();
  void PropagateActivity(std::vector<Component*>& affected);
  void ExpireSubtree();

  void MarkWorldMatrixStale();
  void MarkWorldRotationStale();
  void UpdateWorldMatrix() const;
  void UpdateWorldRotation() const;
  [[noreturn]] void ThrowMissingComponent(const std::type_info& type) const;

  /// The objects at the top of a scene are the children of a hidden root.
  SceneObject* parent = nullptr;
  std::vector<std::unique_ptr<SceneObject>> children;
  std::vector<std::unique_ptr<Component>> components;

  Vec3 localPosition;
  Quat localRotation;
  Vec3 localScale{1};
  mutable Mat4 worldMatrix;
  /// The parents' rotations times the object's own, which every object that turns or moves with its body asks
  /// for several times a frame.
  mutable Quat worldRotation;
  mutable bool isWorldMatrixStale = true;
  mutable bool isWorldRotationStale = true;
  /// False while every child's matrix is stale. A child comes in stale, and only its own update poses it.
  mutable bool hasPosedChildren = false;
  /// The same of the children's rotations.
  mutable bool hasTurnedChildren = false;

  bool isActive = true;
  bool isActiveInHierarchy = false;
  bool isBeingDestroyed = false;
};

}  // namespace engine
