/*
 * Resets the nodes of a tree before letting go of it and its blackboard.
 */
#include "battle/behaviour/CleanupBehaviorTreeOwnersSystem.h"

#include "battle/behaviour/BehaviourTree.h"
#include "battle/behaviour/Blackboard.h"
#include "core/lifecycle/Lifecycle.h"

namespace game {
namespace {

void Release(int entity) {
  auto& owner = GetComponent<BehaviourTreeOwner>(entity);
  if (!owner.BehaviourTree) return;
  // A tick holds a reference to a blackboard, so an empty one stands in when the owner has none.
  Blackboard blank;
  owner.BehaviourTree->RootNode().Reset({entity, owner.Blackboard ? *owner.Blackboard : blank, 0});
  // Comes last, since it may drop the last reference to the tree.
  owner = {};
}

}  // namespace

void CleanupBehaviorTreeOwnersSystem::Run(EcsSystems&) {
  for (int entity : *ownersToDestroy) Release(entity);
}

void CleanupBehaviorTreeOwnersSystem::Destroy(EcsSystems&) {
  for (int entity : *owners) Release(entity);
}

}  // namespace game
