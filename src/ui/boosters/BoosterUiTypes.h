#pragma once

namespace engine {
class TypeRegistry;
}  // namespace engine

namespace game {

void RegisterBoosterUiTypes(engine::TypeRegistry& types);

}  // namespace game
