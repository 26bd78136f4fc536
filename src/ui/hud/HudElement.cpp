/*
 * Holds the state that HUD elements share: whether they are initialised and shown, and the scopes
 * that end with each of these phases. Loading checks that the parts needed by the appear type
 * exist, since the animations use them unchecked.
 */
#include "ui/hud/HudElement.h"

#include "core/Shared.h"
#include "engine/base/Json.h"
#include "engine/ecs/EcsWorld.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/UiRect.h"
#include "flow/state/RuntimeData.h"

namespace game {

void HudElement::OnLoaded() {
  UiRectangle = UiRect::Of(Object());
  AlphaGroup = Object().FindComponent<engine::AlphaGroup>();
  if (AppearType == HudElementAppearType::Position && !(HiddenSlot && VisibleSlot)) {
    throw DataError("a sliding element needs a HiddenSlot and a VisibleSlot");
  }
  if (AppearType == HudElementAppearType::Fade && !AlphaGroup) {
    throw DataError("a fading element needs an AlphaGroup");
  }
}

void HudElement::Init() {
  runtimeData = &Shared<RuntimeData>::Get();
  world = Shared<EcsWorld>::Get();
  isInited = true;
}

// The scopes end before the pointers are cleared, so whatever runs as they end still finds
// `runtimeData` and `world`.
void HudElement::Shutdown() {
  initedScope.End();
  shownScope.End();
  runtimeData = nullptr;
  world = nullptr;
  isInited = false;
  isShown = false;
}

void HudElement::Hide() {
  shownScope.End();
  isShown = false;
}

}  // namespace game
