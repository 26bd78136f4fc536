/*
 * Declares the call that registers the flow's types, needing only the registry's name.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

void RegisterFlowTypes(engine::TypeRegistry& types);

}  // namespace game
