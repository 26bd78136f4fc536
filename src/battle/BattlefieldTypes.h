#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

/// The components of the battlefield: buildings, landscape, waves, coins and the camera.
void RegisterBattlefieldTypes(engine::TypeRegistry& types);

}  // namespace game
