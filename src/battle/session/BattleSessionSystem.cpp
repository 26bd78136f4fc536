/*
 * Answers two requests: one sets up a battle by posting further requests to other systems, the
 * other rebuilds the player's unit list from the era and the save data. Resetting also asks for
 * that list anew.
 */
#include "battle/session/BattleSessionSystem.h"

#include "battle/session/Battlefield.h"
#include "battle/units/EraUnitsData.h"
#include "core/spatial/Team.h"
#include "core/utilities/Collections.h"
#include "economy/eras/ErasData.h"
#include "economy/resources/ResourceGenerator.h"
#include "flow/save/SaveData.h"
#include "flow/state/RuntimeData.h"
#include "presentation/announcers/UnitAnnouncers.h"

namespace game {

void BattleSessionSystem::Run(EcsSystems&) {
  if (TakeRequests(*resetRequests)) ResetSession();
  if (TakeRequests(*updateUnitsRequests)) UpdateCurrentUnits();
}

void BattleSessionSystem::ResetSession() {
  Post(ResetAllResourceGeneratorsRequest{});
  // `BuildingSystem` adds both bases without removing old ones, so the field must be cleared
  // before a reset.
  Post(CreateBuildingsRequest{});
  Post(ReplaceDecorationsRequest{});
  Post(ResetUnitAnnouncersRequest{});
  Post(UpdateCurrentUnitsRequest{});
}

void BattleSessionSystem::UpdateCurrentUnits() {
  const EraData& era = PlayerEra();
  const auto& unlocked = Shared<SaveData>::Get().UnlockedUnits;
  std::vector<CurrentUnitData> units;
  for (UnitType type : era.UnitsTypes) {
    // Locked units are listed too, only flagged. `UnitData` points into the shared `EraUnitsData`,
    // whose entries must outlive the list.
    units.push_back({.UnitData = &Shared<EraUnitsData>::Get().Get(era.EraId, type, TeamId::Player),
                     .BuyPrice = era.GetBuyPrice(type),
                     .IsLocked = !Contains(unlocked, type)});
  }
  Shared<RuntimeData>::Get().SetCurrentUnits(units);
}

}  // namespace game
