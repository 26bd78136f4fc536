/*
 * Registers the card views, containers and screens with the type registry in one call. Their
 * headers merely forward-declare many of the engine types that the stored fields refer to, and the
 * engine headers included here supply the definitions. The container template is abstract, so its
 * two concrete subclasses are listed instead.
 */
#include "ui/cards/CardsUiTypes.h"

#include "engine/render/ParticleEffect.h"
#include "engine/scene/Loading.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiRect.h"
#include "ui/cards/CardItemScreen.h"
#include "ui/cards/CardItemUpgradeScreen.h"
#include "ui/cards/CardParamView.h"
#include "ui/cards/CardsContainers.h"
#include "ui/cards/CardsHudElement.h"
#include "ui/cards/SummonInfoScreen.h"
#include "ui/cards/TotalCardsEffectsScreen.h"
#include "ui/widgets/bars/SizableUIProgressBar.h"

namespace game {

void RegisterCardsUiTypes(TypeRegistry& types) {
  types
      .Add<CardsHudElement, OpenedCardsContainer, ClosedCardsContainer, BaseCardItemView, OpenedCardItemView,
           CardParamView, CardItemScreen, CardItemUpgradeScreen, SummonInfoScreen, TotalCardsEffectsScreen>();
}

}  // namespace game
