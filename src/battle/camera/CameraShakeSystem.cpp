/*
 * A request becomes one `CameraShake` entity that holds the camera's resting local position, and
 * while time is left each run moves the camera to a random offset from it.
 */
#include "battle/camera/CameraShakeSystem.h"

#include "battle/camera/CameraData.h"
#include "battle/camera/MainCamera.h"
#include "engine/base/Random.h"
#include "engine/scene/SceneObject.h"

namespace game {

void CameraShakeSystem::Run(EcsSystems&) {
  if (TakeRequests(*requests) && shakes->IsEmpty()) {
    const CameraShakeData& data = Shared<CameraData>::Get().CameraShake;
    Post(CameraShake{MainCamera().Object().LocalPosition(), data.Magnitude, data.Duration});
  }

  for (int entity : *shakes) {
    auto& shake = GetComponent<CameraShake>(entity);
    if (shake.Duration > 0) {
      const Vec3 jolt{Random().Range(-1.0f, 1.0f), Random().Range(-1.0f, 1.0f), 0};
      // Measured from the stored position, not the current one, so the jolts don't add up to a
      // drift.
      MainCamera().Object().SetLocalPosition(shake.OriginalPosition + jolt * shake.Magnitude);
      shake.Duration -= FrameTime();
    } else {
      MainCamera().Object().SetLocalPosition(shake.OriginalPosition);
      Dispose(entity);
    }
  }
}

}  // namespace game
