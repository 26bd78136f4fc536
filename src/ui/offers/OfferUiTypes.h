#pragma once

namespace engine {
class TypeRegistry;
}  // namespace engine

namespace game {

void RegisterOfferUiTypes(engine::TypeRegistry& types);

}  // namespace game
