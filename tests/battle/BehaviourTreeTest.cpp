/*
 * Ticks behaviour tree nodes by hand and writes each answer as one letter, then checks the typing
 * of blackboard keys and the cleanup of a destroyed owner's tree.
 */
#include "battle/behaviour/ActionNodeHelper.h"
#include "battle/behaviour/BehaviourTree.h"
#include "battle/behaviour/Blackboard.h"
#include "battle/behaviour/CleanupBehaviorTreeOwnersSystem.h"
#include "battle/behaviour/CompositeNodes.h"
#include "battle/behaviour/DecoratorNodes.h"
#include "core/lifecycle/Lifecycle.h"
#include "support/WorldTest.h"

namespace game {
namespace {

using ActionNodeHelper::Failure, ActionNodeHelper::Running, ActionNodeHelper::Success;
using BehaviourTreeTest = WorldTest;

template <class T, class... Children>
NodePtr Composite(Children... children) {
  return std::make_shared<T>(std::vector<NodePtr>{children...});
}

// Composites advance one child per tick: three successes answer R, R, S, and the fourth tick
// starts over with R. An empty sequence succeeds and an empty selector fails at once. The inverter
// turns the inner R, S into R, F, and the repeat node answers R although its child fails.
TEST_F(BehaviourTreeTest, NodesAnswerTickByTick) {
  // The initials of Running, Success and Failure.
  const std::pair<NodePtr, std::string> cases[] = {
      {Composite<SequenceNode>(Success(), Success(), Success()), "RRSR"},
      {Composite<SequenceNode>(Success(), Failure(), Success()), "RFRF"},
      {Composite<SequenceNode>(), "SS"},
      {Composite<SelectorNode>(Failure(), Failure()), "RFRF"},
      {Composite<SelectorNode>(Failure(), Success(), Running()), "RSRS"},
      {Composite<SelectorNode>(), "FF"},
      {std::make_shared<DependencySequenceNode>(std::vector{Success()}, Failure()), "FF"},
      {std::make_shared<InverterNode>(Composite<SequenceNode>(Success(), Success())), "RFRF"},
      {std::make_shared<RepeatNode>(Failure()), "RR"},
      {ActionNodeHelper::HasNot<Dead>(), "S"}};
  Blackboard blackboard;
  for (const auto& [node, expected] : cases) {
    // The length of the expected string sets the number of ticks. The same node ticks on, so
    // letters after a first result check its restart.
    std::string answers;
    while (answers.size() < expected.size()) answers += ToString(node->Update({0, blackboard, 0}))[0];
    EXPECT_EQ(answers, expected) << node->Name();
  }
}

TEST_F(BehaviourTreeTest, ABlackboardKeyKeepsItsType) {
  Blackboard blackboard;
  blackboard.Set("Target", 7);
  EXPECT_THROW_WITH(blackboard.Set("Target", 1.5f), "Type mismatch for key Target");
  EXPECT_THROW_WITH(blackboard.Get<int>("Home"), "Key Home does not exist in the blackboard");
  // The refused write has left 7 in place, and the log shows an int as an entity.
  EXPECT_EQ(blackboard.GetLogValues().at(0).Value, "Entity: 7");
}

TEST_F(BehaviourTreeTest, ADestroyedOwnerResetsItsTreeAndLetsItGo) {
  StartSystems<CleanupBehaviorTreeOwnersSystem>();
  // The test keeps its own pointer, so the node can still be inspected after the tree is let go.
  const NodePtr node = Running();
  const int entity =
      Post(BehaviourTreeOwner{std::make_shared<BehaviourTree>(node), std::make_shared<Blackboard>()});
  const auto& owner = GetComponent<BehaviourTreeOwner>(entity);
  // This tick starts the node; the frame after it shows that the system leaves a living owner's
  // tree alone.
  owner.BehaviourTree->Tick({entity, *owner.Blackboard, 0});
  RunFrames(1);
  EXPECT_TRUE(node->IsStarted);

  AddComponent<DestroyRequest>(entity);
  RunFrames(1);
  EXPECT_FALSE(node->IsStarted || owner.BehaviourTree || owner.Blackboard);
}

}  // namespace
}  // namespace game
