#pragma once

namespace engine {
class TypeRegistry;
}  // namespace engine

namespace game {

void RegisterBankUiTypes(engine::TypeRegistry& types);

}  // namespace game
