/*
 * Wraps small functions as shared action nodes, all of them built through Action. The component
 * checks answer success or failure in a single tick, and the component changes succeed whether or
 * not they altered anything.
 */
#pragma once

#include "battle/behaviour/LeafNodes.h"
#include "core/entities/EntityExtensions.h"

namespace game {

/// Ready-made action nodes.
namespace ActionNodeHelper {

// `call` must hold a function, since an empty one throws when the node is ticked.
inline NodePtr Action(std::string name, std::function<NodeState(const NodeTick&)> call) {
  return std::make_shared<ActionNode>(NodeFunction{std::move(name), std::move(call)});
}

inline NodePtr Always(NodeState state) {
  return Action(ToString(state), [state](const NodeTick&) { return state; });
}
inline NodePtr Success() { return Always(NodeState::Success); }
inline NodePtr Failure() { return Always(NodeState::Failure); }
// Never finishes, so a sequence or selector that reaches it stays on it until reset.
inline NodePtr Running() { return Always(NodeState::Running); }

template <class T>
NodePtr Has() {
  return Action("Has", [](const NodeTick& tick) {
    // The `game::` prefix is needed, as a plain `Has` would find the factory in this namespace.
    return game::Has<T>(tick.Entity) ? NodeState::Success : NodeState::Failure;
  });
}

template <class T>
NodePtr HasNot() {
  return Action("HasNot", [](const NodeTick& tick) {
    return game::Has<T>(tick.Entity) ? NodeState::Failure : NodeState::Success;
  });
}

template <class T>
NodePtr AddComponent() {
  return Action("AddComponent", [](const NodeTick& tick) {
    AddOrGetComponent<T>(tick.Entity);
    return NodeState::Success;
  });
}

template <class T>
NodePtr RemoveComponent() {
  return Action("RemoveComponent", [](const NodeTick& tick) {
    game::RemoveComponent<T>(tick.Entity);
    return NodeState::Success;
  });
}

}  // namespace ActionNodeHelper

}  // namespace game
