#pragma once

#include <btBulletDynamicsCommon.h>

/// For the physics module's own source files, and for a tool that replays the game's bodies in a world of its
/// own.
namespace engine {

/// Bullet's solver without rows of friction where no contact has any: every body here glides, so those rows
/// could only ever hold zero impulses, yet they would double the rows that the solver goes over ten times.
class FrictionlessSolver final : public btSequentialImpulseConstraintSolver {
 protected:
  void convertContacts(btPersistentManifold** manifolds, int count, const btContactSolverInfo& info) override;
  btScalar solveGroupCacheFriendlyFinish(btCollisionObject** bodies, int count,
                                         const btContactSolverInfo& info) override;

 private:
  void ConvertFrictionless(btPersistentManifold& manifold, const btContactSolverInfo& info);

  bool isFrictionless = false;
};

/// How the game's simulation finds and solves its contacts.
struct SimulationParts {
  /// How many pairs of shapes the simulation keeps in pools of its own, about twice as many as the game's
  /// battles meet (117 at most over 110 of them). Each pair takes 1.1 KB of the pools, which are all written
  /// as they are made; a crowd that outgrows them falls back on the heap.
  static constexpr int PairPoolSize = 256;

  SimulationParts();

  btDefaultCollisionConfiguration Configuration;
  btCollisionDispatcher Dispatcher{&Configuration};
  btDbvtBroadphase Broadphase;
  FrictionlessSolver Solver;
};

}  // namespace engine
