/*
 * Makes the core types known to the type registry, the scene components by `Add` and the plain
 * data components through providers.
 */
#include "core/CoreTypes.h"

#include "core/CoroutineService.h"
#include "core/contacts/ContactViews.h"
#include "core/lifecycle/Lifecycle.h"
#include "core/pools/PoolCapacities.h"
#include "core/pools/PrefabId.h"
#include "core/spatial/Team.h"
#include "core/spatial/TransformableProvider.h"
#include "core/timers/Timer.h"
#include "engine/scene/Loading.h"

namespace game {

void RegisterCoreTypes(TypeRegistry& types) {
  types.Add<HybridEntity, TransformableProvider, PoolCapacitiesProvider, CoroutineService>();
  types.Add<TriggerEnterView, TriggerStayView, TriggerExitView, CollisionEnterView, CollisionStayView,
            CollisionExitView>();
  // These are data structs, not scene components, so each one is registered by way of a provider.
  AddProviders<EffectOnDestroy, Lifetime, SequenceOwner, Team, Timer>(types);
}

}  // namespace game
