/*
 * Hashes a price through its text form and renders it as rich text, taking the icon's index from
 * the shared ResourcesData.
 */
#include "flow/data/Price.h"

#include "core/IdleGameFormat.h"
#include "core/Shared.h"
#include "economy/resources/ResourcesData.h"

namespace game {

std::size_t Price::GetHashCode() const {
  return std::hash<std::string>{}(fmt::format("{} {}", ResourceType, Amount));
}

std::string Price::ToString() const {
  return fmt::format("<sprite index={}> {}", Shared<ResourcesData>::Get()[ResourceType].SpriteIndex,
                     ToIdleGameFormat(Amount, true));
}

}  // namespace game
