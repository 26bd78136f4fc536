#pragma once

namespace engine {
class TypeRegistry;
}  // namespace engine

namespace game {

/// Registers what every feature's panels stand on: the services, transitions, localization and widgets.
void RegisterUiFrameworkTypes(engine::TypeRegistry& types);

}  // namespace game
