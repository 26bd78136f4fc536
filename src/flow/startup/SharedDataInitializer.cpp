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
  T& asset = LoadAsset<T>(folder + TypeName<T>());
  if constexpr (std::derived_from<T, GameConfigData>) asset.ReadSheet();
  if constexpr (requires { asset.Init(); }) asset.Init();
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
  // clang-format off
  Load<PrefabsLookup>("Data/");                                 // 1
  Load<GameFlowData>("Data/");                                  // 2
  Load<AudioData>("Data/");                                     // 3
  Load<TapticData>("Data/");                                    // 4
  Load<EconomicsData>("Data/");                                 // 5
  Load<InputData>("Data/");                                     // 6
  Load<CameraData>("Data/");                                    // 7
  Load<UiData>("Data/");                                        // 8
  Load<LevelsMapData>("Data/");                                 // 9
  Load<ResourcesData>("Data/");                                 // 10
  Load<KeysData>("Data/");                                      // 11
  Load<UaData>("Data/");                                        // 12
  Load<OffersData>("Data/");                                    // 13
  Load<ShopData>("Data/");                                      // 14
  Load<BankData>("Data/");                                      // 15
  Load<CardsData>("Data/");                                     // 16
  Load<RewardsData>("Data/");                                   // 17
  Load<QuestsData>("Data/");                                    // 18
  Load<TimelinesData>("Data/Gameplay/Timelines/");              // 19
  Load<ErasData>("Data/Gameplay/Eras/");                        // 20
  Load<UnitAbilitiesData>("Data/Gameplay/Units/");              // 21
  Load<EraUnitsData>("Data/Gameplay/Units/");                   // 22
  Load<UnitsSettingsData>("Data/Gameplay/Units/");              // 23
  Load<EnemyWaves>("Data/Gameplay/EnemyWaves/");                // 24
  Load<UpgradesData>("Data/Gameplay/Upgrades/");                // 25
  Load<DungeonsData>("Data/Gameplay/Dungeons/");                // 26
  Load<UndeadUnitsData>("Data/Gameplay/Dungeons/");             // 27
  Load<UndeadWaves>("Data/Gameplay/Dungeons/UndeadWaves/");     // 28
  // clang-format on
}

void InitializeSaveData() {
  SaveData& save = Shared<SaveData>::Emplace(Shared<SaveDataService>::Get().Load());
  RepairSaveData(save);
  ++save.SessionCount;
}

void InitializeRuntimeData() { Shared<RuntimeData>::Emplace().Init(); }

}  // namespace game::SharedDataInitializer
