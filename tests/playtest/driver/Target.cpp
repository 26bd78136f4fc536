#include "playtest/driver/Target.h"

#include "engine/scene/SceneObject.h"

namespace playtest {
namespace {

/// Whether the object or those around it bear every name of the path, the last innermost.
bool LiesOnPath(const engine::SceneObject* object, std::string_view path) {
  for (; object; object = object->Parent()) {
    const std::size_t slash = path.rfind('/');
    if (object->Name != path.substr(slash + 1)) continue;
    if (slash == path.npos) return true;
    path = path.substr(0, slash);
  }
  return false;
}

}  // namespace

int Target::Likeness(const engine::UiSighting& sighting) const {
  if (kind == Kind::Text) return sighting.Text == name ? 2 : sighting.Text.find(name) != name.npos;
  if (!LiesOnPath(sighting.Object.Get(), name)) return 0;
  const bool isItself = sighting.Name == name.substr(name.rfind('/') + 1);
  return isItself ? 3 : sighting.IsLabel ? 1 : 2;
}

std::string Target::ToString() const { return kind == Kind::Text ? '"' + name + '"' : '#' + name; }

}  // namespace playtest
