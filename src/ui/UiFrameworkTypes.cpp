/*
 * Adds the shared interface components to the type registry, a group at a time. The types are
 * passed as template arguments, so their declarations have to be included here. A new shared
 * component needs its header above and its name in one of the groups. Panels of single features
 * are registered by functions of their own, which RegisterGameUiTypes calls after this one.
 */
#include "ui/UiFrameworkTypes.h"

#include "engine/animation/AnimationController.h"
#include "engine/audio/AudioMixer.h"
#include "engine/render/Camera.h"
#include "engine/scene/Loading.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/text/TextStyle.h"
#include "ui/hud/HudService.h"
#include "ui/localization/LocalizationService.h"
#include "ui/localization/LocalizedLabel.h"
#include "ui/screens/UiService.h"
#include "ui/screens/UiTutorialButton.h"
#include "ui/screens/WorldSpaceUiService.h"
#include "ui/transitions/FadeTransition.h"
#include "ui/transitions/LoadingTransition.h"
#include "ui/transitions/TitleScreen.h"
#include "ui/widgets/AnimatedButton.h"
#include "ui/widgets/ClickButton.h"
#include "ui/widgets/GameVersionLabel.h"
#include "ui/widgets/TutorialOverlay.h"
#include "ui/widgets/UiBlink.h"
#include "ui/widgets/UiSafeArea.h"
#include "ui/widgets/UpgradeButton.h"
#include "ui/widgets/WarningPointer.h"
#include "ui/widgets/bars/IncUiProgressBar.h"
#include "ui/widgets/bars/MultiplyBar.h"
#include "ui/widgets/bars/SizableUIProgressBar.h"
#include "ui/widgets/bars/UIProgressBar.h"

namespace game {

void RegisterUiFrameworkTypes(TypeRegistry& types) {
  // UiScreen and UiScreenWithAnimation have no header of that name in the list above; their
  // declarations come in through the other includes.
  types.Add<HudService, UiService, WorldSpaceUiService, UiScreen, UiScreenWithAnimation, UiTutorialButton>();
  types.Add<TitleScreen, FadeTransition, LoadingTransition>();
  types.Add<LocalizationService, LocalizedUiLabel, LocalizedWorldLabel>();
  types.Add<AnimatedButton, ClickButton, UpgradeButton, UiBlink, UiSafeArea, GameVersionLabel>();
  // The counter variant and the world overlay are likewise declared by way of another included
  // header.
  types.Add<WarningPointer, WarningPointerWithCounter, UiTutorialOverlay, WorldUiTutorialOverlay>();
  types.Add<UIProgressBar, IncUiProgressBar, SizableUIProgressBar, CellableUiProgressBar, MultiplyBar>();
}

}  // namespace game
