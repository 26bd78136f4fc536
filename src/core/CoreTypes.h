/*
 * Declares the single call that registers the core types.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

void RegisterCoreTypes(engine::TypeRegistry& types);

}  // namespace game
