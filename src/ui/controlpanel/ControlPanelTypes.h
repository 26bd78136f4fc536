#pragma once

namespace engine {
class TypeRegistry;
}  // namespace engine

namespace game {

void RegisterControlPanelTypes(engine::TypeRegistry& types);

}  // namespace game
