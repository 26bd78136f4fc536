#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

/// The providers and abilities of whatever fights, flies or moves.
void RegisterUnitTypes(engine::TypeRegistry& types);

}  // namespace game
