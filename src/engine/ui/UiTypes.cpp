/*
 * Adds the UI component classes to the type registry that it is given.
 */
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Loading.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Canvases.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/text/RichText.h"
#include "engine/ui/text/TextStyle.h"

namespace engine {

// The list names the concrete components along with `Button` and `RectClip`, from which others in
// it derive. The bases `UiElement` and `Graphic` are not registered here.
void RegisterUiTypes(TypeRegistry& types) {
  types.Add<UiRect, Canvas, Image, Label, Button, Toggle, AlphaGroup, SafeArea, RectClip, ScrollView,
            HorizontalLayout, VerticalLayout, GridLayout>();
}

}  // namespace engine
