#pragma once

#include "battle/input/CameraGestures.h"
#include "core/System.h"

namespace game {

struct CameraSettings;

/// Reads the touches that the interface leaves: a tap marks the object under it with a `TapEvent`. The
/// battlefield fits the screen, so the camera is locked against panning and zooming.
class MainGameplayPlayerInputSystem final : public UpdateSystem {
 public:
  void Init(EcsSystems& systems) override;
  void Run(EcsSystems&) override;
  void Destroy(EcsSystems&) override;

 private:
  void HandleTouch(PlayerInput& input, const Touch& touch) const;
  static void Tap(Vec2 pixel);
  static void Drag(PlayerInput& input, Vec2 pixel);
  static void ResetInputToDefault(PlayerInput& input);
  static bool IsPointerOverUiObject(Vec2 pixel);

  Filter<CameraSettings> cameras;
  Filter<TapEvent> tapEvents;
  PackedEntity inputPackedEntity;
  bool isCameraLock = true;
};

}  // namespace game
