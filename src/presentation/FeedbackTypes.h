/*
 * Declares the function that adds the feedback types to a registry.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

void RegisterFeedbackTypes(engine::TypeRegistry& types);

}  // namespace game
