#pragma once

#include "core/entities/ComponentProvider.h"
#include "presentation/sound/SoundsSource.h"

namespace game {

/// Makes a channel of each audio source of its object.
class SoundsSourceProvider final : public ComponentProvider<SoundsSource> {
 public:
  void Prepare(HybridEntity& hybridEntity) override;
  void AddComponentToEntity(HybridEntity& hybridEntity) override;
};

}  // namespace game
