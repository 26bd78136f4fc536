#pragma once

#include "battle/behaviour/Node.h"

namespace game {

class DecoratorNode : public Node {
 public:
  explicit DecoratorNode(NodePtr nestedNode = nullptr) : NestedNode(std::move(nestedNode)) {}

  int GetChildCount() const final { return NestedNode ? 1 : 0; }
  Node* GetChild(int) const final { return NestedNode.get(); }

  NodePtr NestedNode;

 protected:
  /// Throws when there is no nested node.
  NodeState UpdateNested(const NodeTick& tick);
};

/// Swaps its child's success and failure.
class InverterNode final : public DecoratorNode {
 public:
  using DecoratorNode::DecoratorNode;
  std::string Name() const override { return "Inverted Node"; }

 private:
  NodeState OnUpdate(const NodeTick& tick) override;
};

/// Ticks its child for ever.
class RepeatNode final : public DecoratorNode {
 public:
  using DecoratorNode::DecoratorNode;
  std::string Name() const override { return "Repeated"; }

 private:
  NodeState OnUpdate(const NodeTick& tick) override;
};

/// Ticks its child until the child, and then the condition, succeed.
class RepeatWhileNode final : public DecoratorNode {
 public:
  RepeatWhileNode(NodeFunction condition, NodePtr nestedNode)
      : DecoratorNode(std::move(nestedNode)), condition(std::move(condition)) {}
  std::string Name() const override { return "Repeated While"; }

 private:
  NodeState OnUpdate(const NodeTick& tick) override;

  NodeFunction condition;
};

/// Resets its child whenever that succeeds.
class ResetNode final : public DecoratorNode {
 public:
  using DecoratorNode::DecoratorNode;
  std::string Name() const override { return "Reset Node"; }

 private:
  NodeState OnUpdate(const NodeTick& tick) override;
};

}  // namespace game
