#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

/// The result screen, the boosters, the offers and the settings.
void RegisterOfferUiTypes(engine::TypeRegistry& types);

}  // namespace game
