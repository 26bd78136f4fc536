/*
 * Passes the events of an animation controller into the world as entities that name their source.
 * OnCreate finds that source and subscribes.
 */
#include "presentation/animation/AnimationEventView.h"

#include "engine/animation/AnimationController.h"
#include "engine/scene/SceneObject.h"
#include "presentation/animation/Animatable.h"

namespace game {

void AnimationEventView::OnCreate() {
  // A nested view looks upwards, since its hybrid entity sits on an ancestor.
  hybridEntity = isNestedAnimationController ? Object().FindInParents<HybridEntity>()
                                             : Object().FindComponent<HybridEntity>();
  Object().GetComponent<AnimationController>().EventFired.Subscribe(
      *this, [this](const std::string& eventName) { OnAnimationEventTrigger(eventName); });
}

// The posted event holds a view of the name, not a copy, so the string has to outlive the event.
void AnimationEventView::OnAnimationEventTrigger(const std::string& eventName) const {
  // A model may also play in a scene that has no world.
  if (Shared<EcsWorld>::Has()) Post(AnimationEvent{hybridEntity->PackedEntity, eventName});
}

}  // namespace game
