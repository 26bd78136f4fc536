/*
 * Gathers the registration of the whole interface into one call. The same registry goes by
 * reference first to the shared framework's function and then to one function for each feature.
 * The components are listed in those functions, as in RegisterBankUiTypes. A new feature needs its
 * header above and its call in the list.
 */
#include "ui/UiTypes.h"

#include "ui/UiFrameworkTypes.h"
#include "ui/bank/BankUiTypes.h"
#include "ui/battle/BattleUiTypes.h"
#include "ui/boosters/BoosterUiTypes.h"
#include "ui/cards/CardsUiTypes.h"
#include "ui/controlpanel/ControlPanelTypes.h"
#include "ui/currency/CurrencyUiTypes.h"
#include "ui/dungeon/DungeonUiTypes.h"
#include "ui/evolution/EvolutionTypes.h"
#include "ui/narrative/NarrativeTypes.h"
#include "ui/offers/OfferUiTypes.h"
#include "ui/quests/QuestUiTypes.h"
#include "ui/result/ResultUiTypes.h"
#include "ui/settings/SettingsUiTypes.h"
#include "ui/upgrades/UpgradesTypes.h"

namespace game {

void RegisterGameUiTypes(engine::TypeRegistry& types) {
  RegisterUiFrameworkTypes(types);
  RegisterOfferUiTypes(types);
  RegisterResultUiTypes(types);
  RegisterBoosterUiTypes(types);
  RegisterSettingsUiTypes(types);
  RegisterCurrencyUiTypes(types);
  RegisterBattleUiTypes(types);
  RegisterBankUiTypes(types);
  RegisterCardsUiTypes(types);
  RegisterDungeonUiTypes(types);
  RegisterControlPanelTypes(types);
  RegisterQuestUiTypes(types);
  RegisterUpgradesTypes(types);
  RegisterEvolutionTypes(types);
  RegisterNarrativeTypes(types);
}

}  // namespace game
