/*
 * Sets up Bullet's collision pools and dispatcher, and solves contacts without friction rows when
 * none are needed. For each group of manifolds convertContacts chooses the short or the usual path
 * and records the choice in isFrictionless. solveGroupCacheFriendlyFinish relies on that flag, so
 * it has to follow the conversion of the same group.
 */
#include "engine/physics/SimulationParts.h"

#include <algorithm>

namespace engine {
namespace {

bool IsFrictionless(const btPersistentManifold& manifold) {
  // A manifold without contacts passes as frictionless, since it would add no rows.
  for (int i = 0; i < manifold.getNumContacts(); ++i) {
    const btManifoldPoint& point = manifold.getContactPoint(i);
    if (point.m_combinedFriction != 0 || point.m_combinedRollingFriction != 0 ||
        point.m_combinedSpinningFriction != 0)
      return false;
  }
  return true;
}

btDefaultCollisionConstructionInfo PoolSizes() {
  btDefaultCollisionConstructionInfo sizes;
  sizes.m_defaultMaxPersistentManifoldPoolSize = sizes.m_defaultMaxCollisionAlgorithmPoolSize =
      SimulationParts::PairPoolSize;
  return sizes;
}

}  // namespace

void FrictionlessSolver::convertContacts(btPersistentManifold** manifolds, int count,
                                         const btContactSolverInfo& info) {
  // Interleaving takes a row of friction for every contact.
  isFrictionless = !(info.m_solverMode & SOLVER_INTERLEAVE_CONTACT_AND_FRICTION_CONSTRAINTS) &&
                   std::all_of(manifolds, manifolds + count, [](const btPersistentManifold* manifold) {
                     return IsFrictionless(*manifold);
                   });
  // A single contact with friction sends the whole group down Bullet's path, so the two kinds of
  // rows never mix in one solve.
  if (!isFrictionless) return btSequentialImpulseConstraintSolver::convertContacts(manifolds, count, info);
  for (int i = 0; i < count; ++i) ConvertFrictionless(*manifolds[i], info);
}

/// As Bullet converts a manifold, without the rows of friction.
void FrictionlessSolver::ConvertFrictionless(btPersistentManifold& manifold,
                                             const btContactSolverInfo& info) {
  // The const is cast away because getOrInitSolverBody notes the solver body's index in the
  // collision object.
  auto& a = *const_cast<btCollisionObject*>(manifold.getBody0());
  auto& b = *const_cast<btCollisionObject*>(manifold.getBody1());
  const int solverA = getOrInitSolverBody(a, info.m_timeStep),
            solverB = getOrInitSolverBody(b, info.m_timeStep);
  // No impulse can move two bodies of zero inverse mass, such as two kinematic ones, so their
  // contacts get no rows.
  if (m_tmpSolverBodyPool[solverA].m_invMass.fuzzyZero() &&
      m_tmpSolverBodyPool[solverB].m_invMass.fuzzyZero())
    return;
  for (int i = 0; i < manifold.getNumContacts(); ++i) {
    btManifoldPoint& point = manifold.getContactPoint(i);
    if (point.getDistance() > manifold.getContactProcessingThreshold()) continue;
    // The pool hands out the row uninitialised, so the fields that setupContactConstraint leaves
    // to its caller are filled in here.
    btSolverConstraint& row = m_tmpSolverContactConstraintPool.expandNonInitializing();
    row.m_solverBodyIdA = solverA;
    row.m_solverBodyIdB = solverB;
    row.m_originalContactPoint = &point;
    row.m_frictionIndex = 0;
    btScalar relaxation = 0;
    setupContactConstraint(row, solverA, solverB, point, info, relaxation,
                           point.getPositionWorldOnA() - a.getWorldTransform().getOrigin(),
                           point.getPositionWorldOnB() - b.getWorldTransform().getOrigin());
  }
}

btScalar FrictionlessSolver::solveGroupCacheFriendlyFinish(btCollisionObject** bodies, int count,
                                                           const btContactSolverInfo& info) {
  if (!isFrictionless || !(info.m_solverMode & SOLVER_USE_WARMSTARTING))
    return btSequentialImpulseConstraintSolver::solveGroupCacheFriendlyFinish(bodies, count, info);
  // Bullet's own write-back would read the rows of friction that are not there.
  for (int i = 0; i < m_tmpSolverContactConstraintPool.size(); ++i) {
    const btSolverConstraint& row = m_tmpSolverContactConstraintPool[i];
    // The stored impulse is the starting guess for this contact in the next step, which is what
    // warm starting means.
    static_cast<btManifoldPoint*>(row.m_originalContactPoint)->m_appliedImpulse = row.m_appliedImpulse;
  }
  // With the impulses stored, a copy of the settings without warm starting makes Bullet skip its
  // own write-back while it still hands the solved velocities to the bodies and empties its pools.
  btContactSolverInfo rest = info;
  rest.m_solverMode &= ~SOLVER_USE_WARMSTARTING;
  return btSequentialImpulseConstraintSolver::solveGroupCacheFriendlyFinish(bodies, count, rest);
}

// The sizes are passed in the initialiser because Bullet allocates the pools while it constructs
// the configuration.
SimulationParts::SimulationParts() : Configuration(PoolSizes()) {
  // Triggers meet colliders that are not dynamic either, which is intended.
  Dispatcher.setDispatcherFlags(Dispatcher.getDispatcherFlags() |
                                btCollisionDispatcher::CD_STATIC_STATIC_REPORTED);
}

}  // namespace engine
