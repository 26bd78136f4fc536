/*
 * Runs the life cycle shared by all nodes and walks their descendants through the virtual child
 * accessors.
 */
#include "battle/behaviour/Node.h"

#include <random>

namespace game {
namespace {

std::string NewGuid() {
  std::random_device entropy;
  // Keeps 16 bits, so that each value fits its four hex digits.
  const auto word = [&] { return entropy() & 0xffff; };
  return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:04x}{:08x}", entropy(), word(), word(), word(), word(),
                     entropy());
}

}  // namespace

Node::Node() : guid(NewGuid()) {}

NodeState Node::Update(const NodeTick& tick) {
  if (!IsStarted) {
    OnStart(tick);
    IsStarted = true;
  }
  State = OnUpdate(tick);
  // While the node is Running it stays started, so OnStart is not called again on the next tick.
  if (State == NodeState::Success || State == NodeState::Failure) {
    OnStop(tick);
    IsStarted = false;
  }
  return State;
}

// Does not call OnStop, even on a running node, and leaves `State` as it was.
void Node::Reset(const NodeTick& tick) {
  ResetChildren(tick);
  IsStarted = false;
  currentChild = 0;
}

void Node::ResetChildren(const NodeTick& tick) {
  for (int i = 0; i < GetChildCount(); ++i) GetChild(i)->Reset(tick);
}

void Node::Traverse(Node* node, const std::function<void(Node&)>& visitor) {
  if (!node) return;
  visitor(*node);
  for (int i = 0; i < node->GetChildCount(); ++i) Traverse(node->GetChild(i), visitor);
}

}  // namespace game
