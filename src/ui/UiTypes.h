#pragma once

namespace engine {
class TypeRegistry;
}  // namespace engine

namespace game {

/// Registers the scene components of the whole user interface.
void RegisterGameUiTypes(engine::TypeRegistry& types);

}  // namespace game
