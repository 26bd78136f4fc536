/*
 * Declares the function that registers the dungeon UI classes with a registry.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

void RegisterDungeonUiTypes(engine::TypeRegistry& types);

}  // namespace game
