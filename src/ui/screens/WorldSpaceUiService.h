#pragma once

#include "core/Prelude.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiRect.h"

namespace game {

/// The parent of the UI objects that stand in the world, such as emoji and tutorial fingers.
class WorldSpaceUiService final : public Component {
 public:
  void Shutdown() { Object().DestroyChildren(); }

  Ref<UiRect> RootTransform;

 private:
  void OnLoaded() override { RootTransform = UiRect::Of(Object()); }
};

/// Base for a UI object in the world that needs setting up for each gameplay scene.
class WorldSpaceUiElement : public Component {
 public:
  virtual void Init() {}
  virtual void Shutdown() {}
};

}  // namespace game
