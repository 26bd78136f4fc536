#pragma once

namespace engine {
class TypeRegistry;
}  // namespace engine

namespace game {

void RegisterCurrencyUiTypes(engine::TypeRegistry& types);

}  // namespace game
