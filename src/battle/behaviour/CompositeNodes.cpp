/*
 * Advances composite nodes by at most one child a tick, except for the condition node, which ticks
 * them all. The position is kept between ticks while the node is running.
 */
#include "battle/behaviour/CompositeNodes.h"

namespace game {

NodeState SequenceNode::OnUpdate(const NodeTick& tick) {
  if (NestedNodes.empty()) return NodeState::Success;
  const NodeState result = GetChild(currentChild)->Update(tick);
  if (result == NodeState::Running) return result;
  if (result == NodeState::Failure) {
    currentChild = 0;
    ResetChildren(tick);
    return result;
  }
  // Moving on costs a tick: three children that succeed at once answer Running, Running, Success.
  if (++currentChild < GetChildCount()) return NodeState::Running;
  currentChild = 0;
  return NodeState::Success;
}

NodeState DependencySequenceNode::OnUpdate(const NodeTick& tick) {
  // The dependency is ticked first on every tick, and Running lets the sequence go on just as
  // Success does.
  if (dependancyNode->Update(tick) != NodeState::Failure) return SequenceNode::OnUpdate(tick);
  ResetChildren(tick);
  return NodeState::Failure;
}

NodeState SelectorNode::OnUpdate(const NodeTick& tick) {
  if (NestedNodes.empty()) return NodeState::Failure;
  const NodeState result = GetChild(current)->Update(tick);
  if (result == NodeState::Running) return result;
  if (result != NodeState::Success && ++current < GetChildCount()) return NodeState::Running;
  current = 0;
  return result == NodeState::Success ? result : NodeState::Failure;
}

NodeState ConditionNode::OnUpdate(const NodeTick& tick) {
  const NodeState result = condition.Call(tick);
  if (result == NodeState::Success) {
    for (const NodePtr& child : NestedNodes) child->Update(tick);
  }
  // The children's results are dropped, so the node can succeed while they still run.
  return result;
}

}  // namespace game
