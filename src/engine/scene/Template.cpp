/*
 * Turns JSON object descriptions into flat ones, in which nothing is left to inherit, and hands
 * them to ObjectBuilder. Resolve takes the parent named by "Extends", or an empty object, and lays
 * the description's own members over it; when the parent is not loaded yet, LoadAsset reads it and
 * calls Resolve in turn. The names being loaded sit in one list shared by the whole file, which is
 * how a circle of templates is noticed.
 */
#include "engine/scene/Template.h"

#include "engine/assets/Assets.h"
#include "engine/scene/ObjectBuilder.h"

namespace engine {
namespace {

/// The templates whose loading has begun and not ended, innermost last.
std::vector<std::string> loading;

// Ties the entry to a scope, so that the name leaves the list even when reading or resolving
// throws. A name left behind would make a later load look like a circle.
struct LoadingMark {
  explicit LoadingMark(const std::string& name) { loading.push_back(name); }
  ~LoadingMark() { loading.pop_back(); }
};

// Laying {"B": 3} over {"A": 1, "B": 2} gives {"A": 1, "B": 3}. A null is stored here like any
// other value; it removes only whole components and children.
void MergeValue(Json& parent, std::string_view name, const Json& change) {
  Json* inherited = parent.Find(name);
  // A polymorphic value that names its type starts afresh.
  if (!inherited || !inherited->IsObject() || !change.IsObject() || change.Find("Type")) {
    parent.Set(name, change);
    return;
  }
  for (const auto& [memberName, member] : change.Members()) MergeValue(*inherited, memberName, member);
}

void RemoveInherited(Json& table, std::string_view name, const Json& place) {
  if (!table.Find(name)) place.Fail(fmt::format("there is no inherited \"{}\" to remove", name));
  table.Remove(name);
}

Json& Table(Json& object, std::string_view name) {
  Json* table = object.Find(name);
  return table ? *table : object.Set(name, Json::Object{});
}

void MergeComponents(Json& components, const Json& changes) {
  for (const auto& [type, change] : changes.Members()) {
    if (change.IsNull()) {
      RemoveInherited(components, type, change);
    } else if (Json* inherited = components.Find(type)) {
      for (const auto& [field, value] : change.Members()) MergeValue(*inherited, field, value);
    } else {
      components.Set(type, change);
    }
  }
}

void MergeObject(Json& object, const Json& changes);

void MergeChildren(Json& children, const Json& changes) {
  for (const auto& [name, change] : changes.Members()) {
    if (change.IsNull()) {
      RemoveInherited(children, name, change);
    } else if (Json* inherited = children.Find(name); inherited && !change.Find("Extends")) {
      MergeObject(*inherited, change);
    } else {
      // A child with its own "Extends" lands here even when one of that name is inherited, and
      // takes nothing from the inherited one.
      children.Set(name, Template::Resolve(change));
    }
  }
}

void MergeObject(Json& object, const Json& changes) {
  for (const auto& [name, change] : changes.Members()) {
    if (name == "Components") {
      MergeComponents(Table(object, name), change);
    } else if (name == "Children") {
      MergeChildren(Table(object, name), change);
    } else if (name != "Extends") {
      // Other members of an object are replaced whole; merging in depth is for components and
      // children only.
      object.Set(name, change);
    }
  }
}

}  // namespace

std::unique_ptr<Template> Template::LoadAsset(const std::string& name) {
  const LoadingMark mark(name);
  auto loaded = std::make_unique<Template>();
  // "Menu/Button" gives "Button". Without a slash, npos + 1 wraps to 0 and the whole name is kept.
  loaded->name = name.substr(name.rfind('/') + 1);
  loaded->description = Resolve(Assets::Get().ReadDocument("Resources/" + name + ".json"));
  return loaded;
}

Json Template::Resolve(const Json& description) {
  Json resolved = Json::Object{};
  if (const Json* parent = description.Find("Extends")) {
    // Must come before the parent is loaded, or two templates that extend each other would recurse
    // without end.
    if (std::ranges::count(loading, parent->AsString()) > 0) parent->Fail("a template cannot extend itself");
    if (const Template* kept = Assets::Get().Loaded<Template>(parent->AsString())) {
      resolved = kept->description;
    } else {
      // Kept only when it is asked for by name: a template that only others extend, such as the interface's
      // root, which holds every screen, would otherwise stay beside the copies made of it.
      try {
        resolved = std::move(LoadAsset(parent->AsString())->description);
      } catch (const MissingAssetError& error) {
        parent->Fail(error.what());
      }
    }
  }
  MergeObject(resolved, description);
  return resolved;
}

SceneObject& Template::Instantiate(SceneObject* parent) const {
  return ObjectBuilder::BuildObject(description, name, parent, std::nullopt);
}

SceneObject& Template::Instantiate(SceneObject* parent, Vec3 position, Quat rotation) const {
  return ObjectBuilder::BuildObject(description, name, parent, ObjectBuilder::Pose{position, rotation});
}

}  // namespace engine
