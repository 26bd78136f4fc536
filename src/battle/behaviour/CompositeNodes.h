#pragma once

#include "battle/behaviour/Node.h"

namespace game {

class CompositeNode : public Node {
 public:
  explicit CompositeNode(std::vector<NodePtr> nestedNodes) : NestedNodes(std::move(nestedNodes)) {}

  int GetChildCount() const final { return static_cast<int>(NestedNodes.size()); }
  Node* GetChild(int index) const final { return NestedNodes.at(index).get(); }

  std::vector<NodePtr> NestedNodes;
};

/// Ticks one child a tick, in order, until one fails. Without children it succeeds at once.
class SequenceNode : public CompositeNode {
 public:
  using CompositeNode::CompositeNode;
  std::string Name() const override { return "Sequence"; }

 protected:
  void OnStart(const NodeTick&) override { currentChild = 0; }
  NodeState OnUpdate(const NodeTick& tick) override;
};

/// A sequence that fails as soon as its dependency does. The dependency is not one of its children.
class DependencySequenceNode final : public SequenceNode {
 public:
  DependencySequenceNode(std::vector<NodePtr> nestedNodes, NodePtr dependancyNode)
      : SequenceNode(std::move(nestedNodes)), dependancyNode(std::move(dependancyNode)) {}
  std::string Name() const override { return "Dependency Sequence"; }

 private:
  NodeState OnUpdate(const NodeTick& tick) override;

  NodePtr dependancyNode;
};

/// Ticks one child a tick, in order, until one succeeds. Without children it fails at once.
class SelectorNode final : public CompositeNode {
 public:
  using CompositeNode::CompositeNode;
  std::string Name() const override { return "Selector"; }

 private:
  void OnStart(const NodeTick&) override { current = 0; }
  NodeState OnUpdate(const NodeTick& tick) override;

  int current = 0;
};

/// Ticks all its children, whatever they answer, when its condition succeeds.
class ConditionNode final : public CompositeNode {
 public:
  ConditionNode(NodeFunction condition, std::vector<NodePtr> nestedNodes)
      : CompositeNode(std::move(nestedNodes)), condition(std::move(condition)) {}
  std::string Name() const override { return "Condition " + condition.Name; }

 private:
  NodeState OnUpdate(const NodeTick& tick) override;

  NodeFunction condition;
};

}  // namespace game
