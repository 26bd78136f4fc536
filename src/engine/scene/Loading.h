#pragma once

#include "engine/assets/Assets.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"

/// Everything that a file which registers scene components needs in order to read their fields.
namespace engine {

/// The object that a reference names, seen from the object being read. "." is that object and ".." its
/// parent. A name is its child of that name or else its only such descendant; failing both, the same is asked
/// of each ancestor in turn. Either may be followed by a path of children: "Header/Title".
SceneObject& ResolveReference(const Json& reference, const ReadContext& context);

/// A `Ref` field is written as a reference to the object (or to the object that has the component), or null.
template <class T>
void ReadValue(const Json& json, Ref<T>& target, const ReadContext& context) {
  if (json.IsNull()) {
    target = nullptr;
  } else if constexpr (std::is_same_v<T, SceneObject>) {
    target = ResolveReference(json, context);
  } else {
    target = ResolveReference(json, context).FindComponent<T>();
    if (!target) json.Fail(fmt::format("the object has no {}", TypeName<T>()));
  }
}

}  // namespace engine
