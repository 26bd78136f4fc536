#pragma once

namespace engine {
class TypeRegistry;
}  // namespace engine

namespace game {

void RegisterSettingsUiTypes(engine::TypeRegistry& types);

}  // namespace game
