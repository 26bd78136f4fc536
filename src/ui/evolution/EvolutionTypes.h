#pragma once

namespace engine {
class TypeRegistry;
}  // namespace engine

namespace game {

void RegisterEvolutionTypes(engine::TypeRegistry& types);

}  // namespace game
