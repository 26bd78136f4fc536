/*
 * Builds a tree of objects from JSON in passes that share a list of blank components. `Describe`
 * makes the objects and attaches components with unread fields; `Finish` then reads the fields,
 * calls `OnLoaded`, and wakes the tree through `SyncActivity`. New objects sleep until that last
 * step, so attaching a component to them triggers no callback.
 */
#include "engine/scene/ObjectBuilder.h"

#include "engine/base/Strings.h"
#include "engine/scene/Scenes.h"

namespace engine {

void ObjectBuilder::BuildScene(const Json& description, SceneObject& root) {
  for (const auto& [name, member] : description.Members()) {
    if (name != "Children") member.Fail(fmt::format("a scene has no field \"{}\"", name));
  }
  ObjectBuilder builder;
  builder.Describe(root, description);
  builder.Finish(root);
}

SceneObject& ObjectBuilder::BuildObject(const Json& description, const std::string& name, SceneObject* parent,
                                        std::optional<Pose> worldPose) {
  SceneObject& object = (parent ? *parent : Scenes::Get().DefaultRoot()).AddChild(name);
  ObjectBuilder builder;
  builder.Describe(object, description);
  // Set before `Finish`, so that callbacks already find the object in its final place.
  if (worldPose) {
    object.SetPosition(worldPose->Position);
    object.SetRotation(worldPose->Rotation);
  }
  builder.Finish(object);
  return object;
}

void ObjectBuilder::Describe(SceneObject& object, const Json& description) {
  const ReadContext context;
  FieldReader reader(description, context);
  reader("Active", object.isActive);
  reader("Layer", object.Layer);
  reader("Position", object.localPosition);
  reader("Rotation", object.localRotation);
  reader("Scale", object.localScale);
  const Json* components = reader.Take("Components");
  const Json* children = reader.Take("Children");
  reader.RejectUnknown(typeid(SceneObject));

  if (components) {
    for (const auto& [key, fields] : components->Members()) AddComponent(object, key, fields);
  }
  // The object's own fields come first because `AddChild` copies its layer to the child.
  if (children) {
    for (const auto& [name, child] : children->Members()) Describe(object.AddChild(name), child);
  }
}

void ObjectBuilder::AddComponent(SceneObject& object, std::string_view key, const Json& fields) {
  // "Type#label" lets an object have several components of one type.
  const auto& type = TypeRegistry::Get().Find(typeid(Component), TakeUntil(key, '#'), fields);
  Component& component = object.Attach(std::unique_ptr<Component>(static_cast<Component*>(type.Create())));
  // The list keeps pointers into the description, which must therefore outlive the call to
  // `Finish`.
  blanks.push_back({&component, &type, &fields});
}

void ObjectBuilder::Finish(SceneObject& root) {
  // All fields are read before the first `OnLoaded`, which may therefore look at other components
  // in the tree.
  for (const BlankComponent& blank : blanks) ReadComponent(blank);
  for (const BlankComponent& blank : blanks) {
    try {
      blank.Instance->OnLoaded();
    } catch (const DataError& error) {
      blank.Fields->Fail(error.what());
    }
  }
  root.SyncActivity();
}

void ObjectBuilder::ReadComponent(const BlankComponent& blank) {
  const ReadContext context{&blank.Instance->Object()};
  const Json* isEnabled = blank.Fields->Find("Enabled");
  if (!isEnabled) return blank.Type->Read(*blank.Fields, blank.Instance, context);

  blank.Instance->isEnabled = isEnabled->AsBool();
  // "Enabled" belongs to every component rather than to its type, so the type reads a copy without
  // it.
  Json ownFields = *blank.Fields;
  ownFields.Remove("Enabled");
  blank.Type->Read(ownFields, blank.Instance, context);
}

}  // namespace engine
