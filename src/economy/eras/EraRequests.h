#pragma once

namespace game {

enum class TeamId;

/// For the player this is evolving; for the enemy it also records the era that it leaves as beaten.
struct GoToNextEraRequest {
  game::TeamId TeamId{};
};

struct GoToPreviousEraRequest {
  game::TeamId TeamId{};
};

struct EraChangedEvent {};

}  // namespace game
