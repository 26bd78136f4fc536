#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Prelude.h"

namespace game {

class Blackboard;

NAMED_ENUM(NodeState, None = 0, Running = 10, Success = 20, Failure = 30);
NAMED_ENUM(NodeType, None = 0, Selector = 10, Sequence = 20, Action = 30);

/// What a node is ticked with.
struct NodeTick {
  int Entity;
  game::Blackboard& Blackboard;
  float DeltaTime;
};

/// An action or a condition, with the name under which its node shows it.
struct NodeFunction {
  std::string Name;
  std::function<NodeState(const NodeTick&)> Call;
};

/// A step of a behaviour tree. It starts on its first tick, and stops when it succeeds or fails.
class Node {
 public:
  Node();
  virtual ~Node() = default;

  NodeState Update(const NodeTick& tick);

  /// Makes the node and its descendants start afresh on their next tick.
  virtual void Reset(const NodeTick& tick);

  virtual int GetChildCount() const = 0;
  virtual Node* GetChild(int index) const = 0;
  virtual std::string Name() const = 0;
  const std::string& Guid() const { return guid; }

  /// Visits `node`, if there is one, and then its descendants, depth first.
  static void Traverse(Node* node, const std::function<void(Node&)>& visitor);

  NodeState State = NodeState::Running;
  bool IsStarted = false;

 protected:
  virtual void OnStart(const NodeTick&) {}
  virtual void OnStop(const NodeTick&) {}
  virtual NodeState OnUpdate(const NodeTick& tick) = 0;

  void ResetChildren(const NodeTick& tick);

  int currentChild = 0;

 private:
  std::string guid;
};

using NodePtr = std::shared_ptr<Node>;

}  // namespace game
