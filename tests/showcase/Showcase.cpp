/*
 * Scatters copies of a template over a disc on the ground plane once, then in each fixed step
 * turns every child towards the parent's origin and sets its velocity that way.
 */
#include "showcase/Showcase.h"

#include "engine/base/Random.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/scene/Loading.h"
#include "engine/scene/Scenes.h"

namespace engine {

void Crowd::OnFirstFrame() {
  for (int i = 0; i < count; ++i) {
    const Vec2 place = Random().InsideUnitCircle() * radius;
    member->Instantiate(&Object()).SetLocalPosition({place.x, 0, place.y});
  }
}

void Crowd::OnFixedStep() {
  for (const auto& child : Object().Children()) {
    const Vec3 inwards = Normalized(-child->LocalPosition());
    child->GetComponent<PhysicsBody>().SetVelocity(inwards * speed);
    child->SetRotation(LookRotation(inwards));
  }
}

void LoadShowcase() {
  // Registered before the load, because the scene can hold components of this type.
  TypeRegistry::Get().Add<Crowd>();
  Scenes::Get().Load("Showcase");
}

}  // namespace engine
