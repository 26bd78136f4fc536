#include "ui/quests/QuestsButtonHudElement.h"

#include "core/Shared.h"
#include "engine/ui/Button.h"
#include "ui/controlpanel/ControlPanelHudElement.h"
#include "ui/hud/HudService.h"
#include "ui/widgets/Bindings.h"

namespace game {
namespace {

void ToggleQuestsPanel() {
  const auto& hud = Shared<HudService>::Get();
  // The button can still be hit while it slides out for a battle.
  if (hud.IsHudElementHidden(HudElementType::ControlPanel)) return;
  if (hud.IsHudElementVisible(HudElementType::QuestsPanel)) {
    ControlPanelHudElement::Get().ReturnToDefaultPanel();
  } else {
    ControlPanelHudElement::Get().ShowHudElement(HudElementType::QuestsPanel);
  }
}

}  // namespace

void QuestsButtonHudElement::Init() {
  HudElement::Init();
  for (const auto& button : questsButtons) OnClick(WhileInited(), *button, ToggleQuestsPanel);
}

}  // namespace game
