/*
 * Declares the hook that takes the engine's type registry, which is only forward declared.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

void RegisterSdkTypes(engine::TypeRegistry& types);

}  // namespace game
