#pragma once

namespace game {

class FilterHandle;

/// Asks for an ad, or a ticket, and on the reward accepts the first of `boosters`. The two keys are the
/// analytics events of the try and of the claim. `boosters` must last as long as the current world.
void RequestBooster(const FilterHandle& boosters, const char* tryKey, const char* claimKey);

}  // namespace game
