/*
 * Declares the battle's type registration; the registry is only forward-declared, keeping includes
 * light.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

void RegisterBattleTypes(engine::TypeRegistry& types);

}  // namespace game
