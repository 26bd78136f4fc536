#pragma once

#include "battle/camera/CameraSettings.h"
#include "core/entities/ComponentProvider.h"
#include "engine/render/Camera.h"
#include "flow/state/RuntimeData.h"

namespace game {

/// The camera entity always drives the main camera, which outlives the gameplay scenes.
class CameraSettingsProvider final : public ComponentProvider<CameraSettings> {
 public:
  void Prepare(HybridEntity& hybridEntity) override {
    ComponentProvider::Prepare(hybridEntity);
    Component.Camera = Shared<RuntimeData>::Get().MainCamera;
    if (Component.Camera) Component.CameraTransform = Component.Camera->Object();
  }
};

}  // namespace game
