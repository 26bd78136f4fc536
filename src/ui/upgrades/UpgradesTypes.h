#pragma once

namespace engine {
class TypeRegistry;
}  // namespace engine

namespace game {

void RegisterUpgradesTypes(engine::TypeRegistry& types);

}  // namespace game
