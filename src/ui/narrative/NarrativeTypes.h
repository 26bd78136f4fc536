#pragma once

namespace engine {
class TypeRegistry;
}  // namespace engine

namespace game {

void RegisterNarrativeTypes(engine::TypeRegistry& types);

}  // namespace game
