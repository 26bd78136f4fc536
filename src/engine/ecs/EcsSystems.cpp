/*
 * Steps a list of systems through their stages; `initialisedCount` bounds what is run and
 * destroyed.
 */
#include "engine/ecs/EcsSystems.h"

namespace engine {

void EcsSystems::Init() {
  for (const auto& system : systems) system->PreInit(*this);
  // Counted after `Init` returns, so a system whose `Init` throws gets no `Destroy`.
  for (; initialisedCount < systems.size(); ++initialisedCount) systems[initialisedCount]->Init(*this);
}

void EcsSystems::Run() {
  for (std::size_t i = 0; i < initialisedCount; ++i) systems[i]->Run(*this);
}

void EcsSystems::Destroy() {
  while (initialisedCount > 0) systems[--initialisedCount]->Destroy(*this);
  while (!systems.empty()) systems.pop_back();
}

}  // namespace engine
