/*
 * Keeps a tree of objects whose parents own their children, along with each one's activity and
 * pose. Changes of activity or parent go through `SyncActivity`, which updates the subtree's flags
 * first and then runs component callbacks from a list shared through `Scenes`. World matrices and
 * rotations are computed when asked for and marked stale downwards when a local pose changes.
 * Destroyed objects and removed components pass to `Scenes`, which holds their memory so that
 * running callbacks can finish.
 */
#include "engine/scene/SceneObject.h"

#include <fmt/core.h>

#include "engine/base/Strings.h"
#include "engine/base/TypeName.h"
#include "engine/scene/Scenes.h"

namespace engine {
namespace {

Vec3 DivideOrZero(Vec3 value, Vec3 divisor) {
  for (int i = 0; i < 3; ++i) value[i] = divisor[i] == 0 ? 0 : value[i] / divisor[i];
  return value;
}

}  // namespace

SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
  SceneObject& object = (parent ? *parent : Scenes::Get().DefaultRoot()).AddChild(std::move(name));
  object.SyncActivity();
  return object;
}

SceneObject::~SceneObject() = default;

void SceneObject::Destroy() {
  if (isBeingDestroyed || IsExpired()) return;
  // Set before any callback, so a nested `Destroy` returns at once and `PropagateActivity` counts
  // the object as inactive.
  isBeingDestroyed = true;
  SyncActivity();

  std::vector<Component*> doomed;
  CollectComponents(doomed, Inactive::Include);
  for (Component* component : doomed) {
    // Clearing the flag first keeps a nested removal from calling `OnDestroy` again. A component
    // that was not created gets no call.
    if (std::exchange(component->isCreated, false)) component->OnDestroy();
  }
  ExpireSubtree();
  if (parent) Scenes::Get().FreeAtEndOfFrame(Detach());
}

void SceneObject::ExpireSubtree() {
  Expire();
  for (const auto& component : components) component->Expire();
  for (const auto& child : children) child->ExpireSubtree();
}

void SceneObject::DestroyChildren() {
  // Destroying a child changes `children`, and its callbacks may destroy siblings too, so the walk
  // uses references that turn null.
  std::vector<Ref<SceneObject>> doomed;
  for (const auto& child : children) doomed.emplace_back(*child);
  for (const auto& child : doomed) {
    if (child) child->Destroy();
  }
}

std::string SceneObject::Path() const { return Parent() ? parent->Path() + "/" + Name : Name; }

SceneObject& SceneObject::AddChild(std::string name) {
  SceneObject& child = *children.emplace_back(new SceneObject(std::move(name)));
  child.parent = this;
  child.Layer = Layer;
  return child;
}

std::unique_ptr<SceneObject> SceneObject::Detach() {
  const auto position = parent->children.begin() + SiblingIndex();
  std::unique_ptr<SceneObject> self = std::move(*position);
  parent->children.erase(position);
  parent = nullptr;
  return self;
}

void SceneObject::SetParent(SceneObject* newParent, Keep keep) {
  if (IsExpired()) return;
  if (!newParent) {
    for (newParent = parent; newParent->parent;) newParent = newParent->parent;
  }
  if (newParent->IsInside(*this)) throw std::logic_error(fmt::format("{} cannot go inside itself", Path()));

  // Worked out while the old parent is still attached, since the world values depend on it. A
  // world scale of 6 under a parent scaled by 2 becomes a local 3.
  if (keep == Keep::WorldPose) {
    localPosition = newParent->InverseTransformPoint(Position());
    localRotation = glm::inverse(newParent->Rotation()) * Rotation();
    localScale = DivideOrZero(WorldScale(), newParent->WorldScale());
  }
  newParent->children.push_back(Detach());
  parent = newParent;
  MarkWorldMatrixStale();
  MarkWorldRotationStale();
  NotifyMoved(keep);
  SyncActivity();
}

SceneObject* SceneObject::FindChild(std::string_view path) const {
  const std::string_view name = TakeUntil(path, '/');
  for (const auto& child : children) {
    // The first child of that name decides: a second "Panel" is not tried when the first has no
    // "Title".
    if (child->Name == name) return path.empty() ? child.get() : child->FindChild(path);
  }
  return nullptr;
}

int SceneObject::SiblingIndex() const {
  const auto& siblings = parent->children;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) -
                          siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
  SceneObject* const owner = parent;
  std::unique_ptr<SceneObject> self = Detach();
  parent = owner;
  // The index counts the siblings without this object. In A, B, C, moving A to 1 gives B, A, C,
  // and 5 is clamped to 2, the end.
  owner->children.insert(owner->children.begin() + std::clamp(index, 0, owner->ChildCount()),
                         std::move(self));
  NotifyMoved(Keep::LocalPose);
}

void SceneObject::NotifyMoved(Keep keep) {
  for (const auto& component : components) component->OnMovedInTree(keep == Keep::WorldPose);
}

bool SceneObject::IsInside(const SceneObject& ancestor) const {
  return this == &ancestor || (parent && parent->IsInside(ancestor));
}

void SceneObject::SetActive(bool isOn) {
  if (isActive == isOn) return;
  isActive = isOn;
  SyncActivity();
}

void SceneObject::SyncActivity() {
  // The whole subtree changes before the first callback, which may itself switch, move or destroy objects.
  // Such nested changes stack their components on top of the same list.
  std::vector<Component*>& affected = Scenes::Get().affectedComponents;
  const std::size_t first = affected.size();
  PropagateActivity(affected);
  const std::size_t end = affected.size();
  // The second pass finds the components of this change created. Access is by index because nested
  // changes can reallocate the list: with entries 0 to 4 here, a nested one uses 5 onwards and
  // cuts the list back to 5.
  for (std::size_t i = first; i < end; ++i) affected[i]->CreateIfDue();
  for (std::size_t i = first; i < end; ++i) affected[i]->SyncRunning();
  affected.resize(first);
}

void SceneObject::PropagateActivity(std::vector<Component*>& affected) {
  const bool shouldBeActive = isActive && !isBeingDestroyed && (!parent || parent->isActiveInHierarchy);
  // Descendants depend on this object only through the flag, so if it stays the same, the walk can
  // stop here.
  if (shouldBeActive == isActiveInHierarchy) return;
  isActiveInHierarchy = shouldBeActive;
  for (const auto& component : components) affected.push_back(component.get());
  for (const auto& child : children) child->PropagateActivity(affected);
}

void SceneObject::SetLocalPosition(Vec3 position) {
  localPosition = position;
  MarkWorldMatrixStale();
}

void SceneObject::SetLocalRotation(Quat rotation) {
  localRotation = rotation;
  MarkWorldMatrixStale();
  MarkWorldRotationStale();
}

void SceneObject::SetLocalScale(Vec3 scale) {
  localScale = scale;
  MarkWorldMatrixStale();
}

void SceneObject::SetPosition(Vec3 position) {
  SetLocalPosition(Parent() ? parent->InverseTransformPoint(position) : position);
}

void SceneObject::SetRotation(Quat rotation) {
  SetLocalRotation(Parent() ? glm::inverse(parent->Rotation()) * rotation : rotation);
}

// Undoes the transforms from the top of the tree down. At position (10, 0, 0), unturned and scaled
// by 2, the point (14, 0, 0) becomes (2, 0, 0). The conjugate is the inverse only for a unit
// rotation.
Vec3 SceneObject::InverseTransformPoint(Vec3 worldPoint) const {
  if (!parent) return worldPoint;
  return DivideOrZero(
      glm::conjugate(localRotation) * (parent->InverseTransformPoint(worldPoint) - localPosition),
      localScale);
}

void SceneObject::MarkWorldMatrixStale() {
  // Below a stale matrix all are stale already, and so are the children of one whose children have not been
  // posed since: in a crowd that moves every frame, most objects inside a unit are not asked where they are.
  if (std::exchange(isWorldMatrixStale, true)) return;
  if (!std::exchange(hasPosedChildren, false)) return;
  for (const auto& child : children) child->MarkWorldMatrixStale();
}

void SceneObject::MarkWorldRotationStale() {
  // As with the matrices; an object that only moves keeps its rotation and its children's.
  if (std::exchange(isWorldRotationStale, true)) return;
  if (!std::exchange(hasTurnedChildren, false)) return;
  for (const auto& child : children) child->MarkWorldRotationStale();
}

void SceneObject::UpdateWorldMatrix() const {
  worldMatrix = ComposeMatrix(localPosition, localRotation, localScale);
  if (parent) {
    worldMatrix = parent->WorldMatrix() * worldMatrix;
    // Tells the parent that its next change must reach this child, which would otherwise keep an
    // outdated matrix.
    parent->hasPosedChildren = true;
  }
  isWorldMatrixStale = false;
}

void SceneObject::UpdateWorldRotation() const {
  worldRotation = localRotation;
  if (parent) {
    worldRotation = parent->Rotation() * localRotation;
    parent->hasTurnedChildren = true;
  }
  isWorldRotationStale = false;
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
  Component& attached = *components.emplace_back(std::move(component));
  // The two calls below read `object`. If it is active, they run `OnCreate` before the caller gets
  // the component back.
  attached.object = this;
  attached.CreateIfDue();
  attached.SyncRunning();
  return attached;
}

void SceneObject::RemoveComponent(Component& component) {
  component.SetEnabled(false);
  if (std::exchange(component.isCreated, false)) component.OnDestroy();
  // Needed as well as disabling, which leaves routines going while the object is active.
  component.StopAllRoutines();
  component.Expire();
  // Looked up only now, as the callbacks may have changed the list or removed the component
  // already.
  const auto position = std::ranges::find(components, &component, &std::unique_ptr<Component>::get);
  if (position == components.end()) return;
  // The phase lists may still point to it, so it is kept until `FreeDestroyed` has swept them.
  Scenes::Get().removedComponents.push_back(std::move(*position));
  components.erase(position);
}

void SceneObject::CollectComponents(std::vector<Component*>& all, Inactive inactive) const {
  for (const auto& component : components) all.push_back(component.get());
  for (const auto& child : children) {
    // Tests the child's own switch, so an inactive ancestor above the starting object does not
    // hide it.
    if (inactive == Inactive::Include || child->isActive) child->CollectComponents(all, inactive);
  }
}

void SceneObject::ThrowMissingComponent(const std::type_info& type) const {
  throw std::logic_error(fmt::format("{} has no {}", Path(), TypeName(type)));
}

}  // namespace engine
