#pragma once

#include "engine/routines/Routine.h"

namespace game {

class ConsentService;
struct VelkaroSdkSettings;

/// Fills the consent state of `settings` from the stored answers, and waits for the player where one is
/// missing: the form first, then, outside the EEA, the terms. Both arguments must outlive the routine.
engine::Routine CollectConsent(ConsentService& service, VelkaroSdkSettings& settings);

}  // namespace game
