/*
 * Each decorator ticks its child through UpdateNested and then reinterprets the result.
 */
#include "battle/behaviour/DecoratorNodes.h"

#include <stdexcept>

namespace game {

NodeState DecoratorNode::UpdateNested(const NodeTick& tick) {
  if (!NestedNode) throw std::logic_error(Name() + " has no nested node");
  return NestedNode->Update(tick);
}

NodeState InverterNode::OnUpdate(const NodeTick& tick) {
  switch (UpdateNested(tick)) {
    case NodeState::Success: return NodeState::Failure;
    case NodeState::Failure: return NodeState::Success;
    default: return NodeState::Running;
  }
}

NodeState RepeatNode::OnUpdate(const NodeTick& tick) {
  // A child that finishes starts again on the next tick by itself, so its result can be ignored.
  UpdateNested(tick);
  return NodeState::Running;
}

NodeState RepeatWhileNode::OnUpdate(const NodeTick& tick) {
  // The condition is called only on ticks where the child succeeds; otherwise the child is ticked
  // again.
  const bool isDone = UpdateNested(tick) == NodeState::Success && condition.Call(tick) == NodeState::Success;
  return isDone ? NodeState::Success : NodeState::Running;
}

NodeState ResetNode::OnUpdate(const NodeTick& tick) {
  const NodeState result = UpdateNested(tick);
  // The child has already stopped by itself; the reset also reaches its descendants.
  if (result == NodeState::Success) NestedNode->Reset(tick);
  return result;
}

}  // namespace game
