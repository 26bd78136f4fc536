#pragma once

#include "battle/behaviour/Node.h"

namespace game {

class BehaviourTree {
 public:
  explicit BehaviourTree(NodePtr rootNode) : rootNode(std::move(rootNode)) {}

  /// Throws when the tree has no root.
  Node& RootNode() const;

  void Tick(const NodeTick& tick) const { RootNode().Update(tick); }

  /// Empty for a leaf and for null.
  static std::vector<Node*> GetChildren(const Node* parent);

 private:
  NodePtr rootNode;
};

/// The tree that drives an entity, and its blackboard. Both are released when the entity is destroyed.
struct BehaviourTreeOwner {
  std::shared_ptr<game::BehaviourTree> BehaviourTree;
  std::shared_ptr<game::Blackboard> Blackboard;
};

}  // namespace game
