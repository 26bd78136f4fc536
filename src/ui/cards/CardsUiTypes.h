#pragma once

namespace engine {
class TypeRegistry;
}  // namespace engine

namespace game {

void RegisterCardsUiTypes(engine::TypeRegistry& types);

}  // namespace game
