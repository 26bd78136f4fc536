#include "battle/camera/CameraShakeSystem.h"

#include "battle/camera/CameraData.h"
#include "engine/base/Random.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "flow/state/RuntimeData.h"

namespace game {
namespace {

SceneObject& CameraObject() { return Shared<RuntimeData>::Get().MainCamera->Object(); }

}  // namespace

void CameraShakeSystem::Run(EcsSystems&) {
  if (TakeRequests(*requests) && shakes->IsEmpty()) {
    const CameraShakeData& data = Shared<CameraData>::Get().CameraShake;
    Post(CameraShake{CameraObject().LocalPosition(), data.Magnitude, data.Duration});
  }

  for (int entity : *shakes) {
    auto& shake = GetComponent<CameraShake>(entity);
    if (shake.Duration > 0) {
      const Vec3 jolt{Random().Range(-1.0f, 1.0f), Random().Range(-1.0f, 1.0f), 0};
      CameraObject().SetLocalPosition(shake.OriginalPosition + jolt * shake.Magnitude);
      shake.Duration -= FrameTime();
    } else {
      CameraObject().SetLocalPosition(shake.OriginalPosition);
      Dispose(entity);
    }
  }
}

}  // namespace game
