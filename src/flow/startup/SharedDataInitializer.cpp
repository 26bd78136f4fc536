/*
 * Loads the static data, then the player's save, then the runtime state, and puts each in the
 * registry for the rest of the game to find. The order is fixed: the repair of the save needs the
 * static data, and the runtime state is filled from the repaired save and keeps pointers into
 * both. `SaveDataService` must be registered beforehand.
 */
#include "flow/startup/SharedDataInitializer.h"

#include "battle/abilities/UnitAbilitiesData.h"
#include "battle/camera/CameraData.h"
#include "battle/dungeon/DungeonsData.h"
#include "battle/dungeon/UndeadUnitsData.h"
#include "battle/dungeon/UndeadWaves.h"
#include "battle/input/InputData.h"
#include "battle/units/EraUnitsData.h"
#include "battle/units/UnitsSettingsData.h"
#include "battle/waves/EnemyWaves.h"
#include "core/pools/PrefabsLookup.h"
#include "devtools/ua/UaData.h"
#include "economy/cards/CardsData.h"
#include "economy/chests/RewardsData.h"
#include "economy/eras/ErasData.h"
#include "economy/keys/KeysData.h"
#include "economy/offers/OffersData.h"
#include "economy/quests/QuestsData.h"
#include "economy/resources/ResourcesData.h"
#include "economy/shop/ShopData.h"
#include "economy/upgrades/UpgradesData.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Loading.h"
#include "flow/data/EconomicsData.h"
#include "flow/data/GameFlowData.h"
#include "flow/data/TimelinesData.h"
#include "flow/data/UiData.h"
#include "flow/save/SaveDataService.h"
#include "flow/save/SaveRepair.h"
#include "flow/state/RuntimeData.h"
#include "presentation/haptics/TapticData.h"
#include "presentation/sound/AudioData.h"
#include "ui/bank/BankData.h"
#include "ui/evolution/LevelsMapData.h"

namespace game::SharedDataInitializer {
namespace {

/// Owns the registrations. The slots are emptied before the engine frees its assets.
const Scope registrations;

/// Reads the asset that is named after its type, then its sheet if it has one; initialises and registers it.
template <class T>
void Load(const std::string& folder) {
  // The type's name is appended directly, so the folder has to end with a slash: `ShopData` with
  // "Data/" gives "Data/ShopData".
  T& asset = LoadAsset<T>(folder + TypeName<T>());
  // The sheet is read before `Init`, so that `Init` works on the sheet's values. Both checks are
  // made at compile time, and a type with neither is just loaded and registered.
  if constexpr (std::derived_from<T, GameConfigData>) asset.ReadSheet();
  if constexpr (requires { asset.Init(); }) asset.Init();
  // Registered last, so that whoever finds the asset in the registry gets it fully initialised.
  Shared<T>::Set(asset, registrations);
}

}  // namespace

void InitializeData() {
  InitializeStaticData();
  InitializeSaveData();
  InitializeRuntimeData();
}

void InitializeStaticData() {
  // An asset's initialisation may read only those above it.
  Load<PrefabsLookup>("Data/");
  Load<GameFlowData>("Data/");
  Load<AudioData>("Data/");
  Load<TapticData>("Data/");
  Load<EconomicsData>("Data/");
  Load<InputData>("Data/");
  Load<CameraData>("Data/");
  Load<UiData>("Data/");
  Load<LevelsMapData>("Data/");
  Load<ResourcesData>("Data/");
  Load<KeysData>("Data/");
  Load<UaData>("Data/");
  Load<OffersData>("Data/");
  Load<ShopData>("Data/");
  Load<BankData>("Data/");
  Load<CardsData>("Data/");
  Load<RewardsData>("Data/");
  Load<QuestsData>("Data/");
  Load<TimelinesData>("Data/Gameplay/Timelines/");
  Load<ErasData>("Data/Gameplay/Eras/");
  Load<UnitAbilitiesData>("Data/Gameplay/Units/");
  Load<EraUnitsData>("Data/Gameplay/Units/");
  Load<UnitsSettingsData>("Data/Gameplay/Units/");
  Load<EnemyWaves>("Data/Gameplay/EnemyWaves/");
  Load<UpgradesData>("Data/Gameplay/Upgrades/");
  Load<DungeonsData>("Data/Gameplay/Dungeons/");
  Load<UndeadUnitsData>("Data/Gameplay/Dungeons/");
  Load<UndeadWaves>("Data/Gameplay/Dungeons/UndeadWaves/");
}

void InitializeSaveData() {
  // The reference is to the registered object itself, so the repair and the count below change
  // what everyone else will read.
  SaveData& save = Shared<SaveData>::Emplace(Shared<SaveDataService>::Get().Load());
  RepairSaveData(save);
  // Counted on top of the repaired value. This changes the save in memory only; nothing is written
  // to storage here.
  ++save.SessionCount;
}

void InitializeRuntimeData() { Shared<RuntimeData>::Emplace().Init(); }

}  // namespace game::SharedDataInitializer
