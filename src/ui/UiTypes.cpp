#include "ui/UiTypes.h"

#include "ui/UiFrameworkTypes.h"
#include "ui/battle/BattleUiTypes.h"
#include "ui/currency/CurrencyUiTypes.h"

namespace game {

void RegisterGameUiTypes(engine::TypeRegistry& types) {
  RegisterUiFrameworkTypes(types);
  RegisterCurrencyUiTypes(types);
  RegisterBattleUiTypes(types);
}

}  // namespace game
