#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

/// The shop, its items and their costs, and the kinds of quest.
void RegisterRewardsTypes(engine::TypeRegistry& types);

}  // namespace game
