/*
 * Makes the offers' widgets and screens known to the type registry in a single call.
 */
#include "ui/offers/OfferUiTypes.h"

#include "engine/render/ParticleEffect.h"
#include "engine/scene/Loading.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRect.h"
#include "ui/offers/FreeCashOfferItemHud.h"
#include "ui/offers/FreeCashScreen.h"
#include "ui/offers/InterstitialShowScreen.h"
#include "ui/offers/OfflineRewardScreen.h"
#include "ui/offers/OpenResourceScreen.h"
#include "ui/offers/WidgetsHudElement.h"
#include "ui/offers/X2ProfitOfferItemHud.h"
#include "ui/offers/X2ProfitScreen.h"
#include "ui/widgets/bars/UIProgressBar.h"

namespace game {

void RegisterOfferUiTypes(TypeRegistry& types) {
  // The types are template arguments, so a further one joins this list together with the include
  // that defines it. The base classes `OfferItemHud` and `BaseOfferItemHud` are not listed, only
  // the concrete widgets built on them.
  types.Add<WidgetsHudElement, FreeCashOfferItemHud, X2ProfitOfferItemHud, FreeCashScreen, X2ProfitScreen,
            OfflineRewardScreen, InterstitialShowScreen, OpenResourceScreen, OpenResourceItem>();
}

}  // namespace game
