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
  /// How many pairs of shapes the simulation keeps in pools of its own. The default pools take megabytes; a
  /// crowd that outgrows these falls back on the heap.
  static constexpr int PairPoolSize = 2048;

  SimulationParts();

  btDefaultCollisionConfiguration Configuration;
  btCollisionDispatcher Dispatcher{&Configuration};
  btDbvtBroadphase Broadphase;
  FrictionlessSolver Solver;
};

}  // namespace engine
