#pragma once

namespace engine {
class TypeRegistry;
}  // namespace engine

namespace game {

void RegisterBattleUiTypes(engine::TypeRegistry& types);

}  // namespace game
