/*
 * Forwards collider reports to the entity world. On creation a view finds its hybrid object and
 * subscribes to the colliders on its own object, and a matching report ends in Send with the
 * packed entities of both sides.
 */
#include "core/contacts/ContactViews.h"

#include <stdexcept>
#include "engine/scene/SceneObject.h"

namespace game {

void BaseOnInteractionEventView::OnCreate() {
  HybridEntity = isNestedCollider ? Object().FindInParents<game::HybridEntity>()
                                  : Object().FindComponent<game::HybridEntity>();
  if (!HybridEntity) throw std::logic_error("Collision event view must contains HybridEntity");

  for (const auto& component : Object().Components()) {
    auto* collider = dynamic_cast<Collider*>(component.get());
    if (!collider) continue;
    collider->Contacted.Subscribe(*this, [this](ContactReport report, Collider& other) {
      // The collider's other kinds of report arrive here too, so a TriggerEnterView drops a
      // TriggerStay.
      if (report == answeredReport) TryToSend(other.Object());
    });
  }
}

void BaseOnInteractionEventView::TryToSend(const SceneObject& other) const {
  const auto* incoming = other.FindComponent<game::HybridEntity>();
  // Physics goes on for the few frames in which a scene has no world.
  if (incoming && Shared<EcsWorld>::Has()) Send({HybridEntity->PackedEntity, incoming->PackedEntity});
}

}  // namespace game
