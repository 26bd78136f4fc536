/*
 * Logs a node that finishes in one tick, so each tick writes start, executing and stop in turn.
 */
#include "battle/behaviour/LeafNodes.h"

#include "engine/base/Log.h"

namespace game {

void DebugLogNode::OnStart(const NodeTick&) { LogInfo("OnStart {}", nodeName); }

void DebugLogNode::OnStop(const NodeTick&) { LogInfo("OnStop {}", nodeName); }

NodeState DebugLogNode::OnUpdate(const NodeTick&) {
  LogInfo("Executing {}", nodeName);
  return NodeState::Success;
}

}  // namespace game
