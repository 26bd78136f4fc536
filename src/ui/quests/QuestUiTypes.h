#pragma once

namespace engine {
class TypeRegistry;
}  // namespace engine

namespace game {

void RegisterQuestUiTypes(engine::TypeRegistry& types);

}  // namespace game
