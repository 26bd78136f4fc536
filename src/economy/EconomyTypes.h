/*
 * Declares the registration of the economy's types, which adds resource providers to what
 * RegisterRewardsTypes covers.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

void RegisterEconomyTypes(engine::TypeRegistry& types);

}  // namespace game
