/*
 * Turns a tap on an offer's widget into an analytics event and a change of screen, both set by the
 * derived class or the stored fields.
 */
#include "ui/offers/OfferItemHud.h"

#include "core/Shared.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiRect.h"
#include "sdk/analytics/GameAnalyticsService.h"
#include "ui/screens/UiService.h"
#include "ui/widgets/Bindings.h"

namespace game {

UiRect& OfferItemHud::Rectangle() const { return UiRect::Of(Object()); }

void OfferItemHud::OnEnable() {
  OnClick(WhileRunning(), *offerButton, [this] { OfferButton_OnClick(); });
}

void OfferItemHud::OfferButton_OnClick() {
  // Keeps what follows the last dot: "shop.gold" gives "gold". Without a dot `rfind` gives `npos`,
  // and adding 1 wraps to 0, so "free_cash" stays whole.
  const std::string_view lastPart = ProductId().substr(ProductId().rfind('.') + 1);
  Shared<GameAnalyticsService>::Get().SendEvent(fmt::format("{}_{}", AnalyticKeys::OfferWidgetTap, lastPart));
  Shared<UiService>::Get().ChangeActiveScreen(showScreenType);
}

}  // namespace game
