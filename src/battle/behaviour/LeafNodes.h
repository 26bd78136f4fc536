#pragma once

#include "battle/behaviour/Node.h"

namespace game {

class LeafNode : public Node {
 public:
  int GetChildCount() const final { return 0; }
  Node* GetChild(int) const final { return nullptr; }
};

/// Answers with the result of its function.
class ActionNode final : public LeafNode {
 public:
  explicit ActionNode(NodeFunction action = {}) : action(std::move(action)) {}
  std::string Name() const override { return "Action " + action.Name; }

 private:
  NodeState OnUpdate(const NodeTick& tick) override { return action.Call(tick); }

  NodeFunction action;
};

/// Logs its start, its tick and its stop, and succeeds.
class DebugLogNode final : public LeafNode {
 public:
  explicit DebugLogNode(std::string nodeName) : nodeName(std::move(nodeName)) {}
  std::string Name() const override { return "Debug " + nodeName; }

 private:
  void OnStart(const NodeTick&) override;
  void OnStop(const NodeTick&) override;
  NodeState OnUpdate(const NodeTick&) override;

  std::string nodeName;
};

}  // namespace game
