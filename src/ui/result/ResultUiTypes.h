#pragma once

namespace engine {
class TypeRegistry;
}  // namespace engine

namespace game {

void RegisterResultUiTypes(engine::TypeRegistry& types);

}  // namespace game
