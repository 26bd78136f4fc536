/*
 * Adds the collecting service, the flight layer and both resource labels to the given registry in
 * one call, so a new currency class has to join the list.
 */
#include "ui/currency/CurrencyUiTypes.h"

#include "engine/scene/Loading.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRect.h"
#include "ui/currency/FlyCollectedHudElement.h"
#include "ui/currency/GoldCollectedResourceLabel.h"
#include "ui/currency/UiCollectCurrencyService.h"

namespace game {

void RegisterCurrencyUiTypes(TypeRegistry& types) {
  types
      .Add<UiCollectCurrencyService, FlyCollectedHudElement, BaseResourceLabel, GoldCollectedResourceLabel>();
}

}  // namespace game
