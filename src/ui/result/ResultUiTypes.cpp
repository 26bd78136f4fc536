/*
 * Adds ResultScreen to the type registry it is given; MultiplyBar is included here but not added.
 */
#include "ui/result/ResultUiTypes.h"

#include "engine/scene/Loading.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRect.h"
#include "ui/result/ResultScreen.h"
#include "ui/widgets/bars/MultiplyBar.h"

namespace game {

void RegisterResultUiTypes(TypeRegistry& types) { types.Add<ResultScreen>(); }

}  // namespace game
