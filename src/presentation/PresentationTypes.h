/*
 * Declares the function that adds the presentation types to a registry.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

void RegisterPresentationTypes(engine::TypeRegistry& types);

}  // namespace game
