#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace engine {

class AnimationController;
class ModelRenderer;

/// Puts its object on a bone of the nearest model above it. Posing costs time, so an object that carries
/// nothing moves only on activation and at the moments of animation events.
class BoneAttachment final : public Component {
 public:
  STORED_FIELDS(Bone)

  std::string Bone;

 private:
  void OnLoaded() override;
  void OnEnable() override;
  void OnLateFrame() override;

  void Follow();

  Ref<ModelRenderer> renderer;
  Ref<AnimationController> controller;
};

}  // namespace engine
