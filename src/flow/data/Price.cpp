#include "flow/data/Price.h"

#include "core/IdleGameFormat.h"
#include "core/Shared.h"
#include "economy/resources/ResourcesData.h"

namespace game {

std::string Price::ToString() const {
  return fmt::format("<sprite index={}> {}", Shared<ResourcesData>::Get()[ResourceType].SpriteIndex,
                     ToIdleGameFormat(Amount, true));
}

}  // namespace game
