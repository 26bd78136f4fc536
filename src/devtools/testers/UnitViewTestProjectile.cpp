/*
 * Moves the projectile along Direction by frame time, so its speed doesn't depend on the frame
 * rate, then turns it by two independent rules: facing its flight, and spinning RotationTransform
 * about its local right axis.
 */
#include "devtools/testers/UnitViewTestProjectile.h"

#include "engine/base/Clock.h"
#include "engine/scene/SceneObject.h"

namespace game {

void UnitViewTestProjectile::OnFrame() {
  constexpr float MinSpinSpeed = 0.01f;
  Object().SetPosition(Object().Position() + Direction * Speed * FrameTime());
  if (IsRotatingToTarget) Object().SetRotation(LookRotation(Direction));
  // RotationTransform is used only past this point, so a projectile without spin needs none.
  if (SelfRotatingSpeed <= MinSpinSpeed) return;
  RotationTransform->SetLocalRotation(RotationTransform->LocalRotation() *
                                      AngleAxis(SelfRotatingSpeed * FrameTime(), AxisRight));
}

}  // namespace game
