#pragma once

#include <memory>

#include "engine/ecs/EcsSystems.h"
#include "flow/state/GameMode.h"

namespace game {

/// The frame order of one game mode. What a system posts is seen in the same frame only by those after it.
class IEcsSystemsProvider {
 public:
  virtual ~IEcsSystemsProvider() = default;

  virtual void FillUpdateSystems(EcsSystems& systems) const = 0;
  virtual void FillFixedUpdateSystems(EcsSystems& systems) const = 0;
};

// The runs of systems that every mode has, in the order of the frame.
void AddOpeningSystems(EcsSystems& systems);
void AddFightSystems(EcsSystems& systems);
void AddMovementSystems(EcsSystems& systems);
void AddClosingSystems(EcsSystems& systems);

class MainGameplayEcsSystemsProvider final : public IEcsSystemsProvider {
 public:
  void FillUpdateSystems(EcsSystems& systems) const override;
  void FillFixedUpdateSystems(EcsSystems& systems) const override;
};

class DungeonUndeadGameplayEcsSystemsProvider final : public IEcsSystemsProvider {
 public:
  void FillUpdateSystems(EcsSystems& systems) const override;
  void FillFixedUpdateSystems(EcsSystems& systems) const override;
};

/// While one is shared, it makes the providers of all modes: the developer build brings its lists this way.
struct SystemsProviderFactory {
  std::unique_ptr<IEcsSystemsProvider> (*Create)(GameMode mode) = nullptr;
};

/// Throws for a mode that has none.
std::unique_ptr<IEcsSystemsProvider> CreateSystemsProvider(GameMode mode);

}  // namespace game
