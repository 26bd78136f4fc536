#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

/// Sound, music and haptics.
void RegisterSoundTypes(engine::TypeRegistry& types);

}  // namespace game
