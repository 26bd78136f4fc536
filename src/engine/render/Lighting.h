#pragma once

#include "engine/render/RenderView.h"
#include "engine/scene/Component.h"

namespace engine {

/// Lights the world while it runs. Of several, the one that was enabled last holds.
class Lighting final : public Component {
 public:
  STORED_FIELDS(Light)

  SceneLight Light;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
