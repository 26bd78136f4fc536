/*
 * Guards access to the root, so ticking a tree without one throws, and lists direct children as
 * pointers that own nothing.
 */
#include "battle/behaviour/BehaviourTree.h"

#include <stdexcept>

namespace game {

Node& BehaviourTree::RootNode() const {
  if (!rootNode) throw std::logic_error("The behaviour tree has no root node");
  return *rootNode;
}

std::vector<Node*> BehaviourTree::GetChildren(const Node* parent) {
  std::vector<Node*> children;
  for (int i = 0; parent && i < parent->GetChildCount(); ++i) children.push_back(parent->GetChild(i));
  return children;
}

}  // namespace game
