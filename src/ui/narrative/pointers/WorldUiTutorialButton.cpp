#include "ui/narrative/pointers/WorldUiTutorialButton.h"

#include "core/Shared.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Button.h"
#include "ui/screens/UiService.h"

namespace game {

void WorldUiTutorialButton::OnCreate() { Button = Object().GetComponent<engine::Button>(); }

void WorldUiTutorialButton::OnFrame() {
  if (isRegistered) return;
  const auto* group = Object().FindInParents<AlphaGroup>();
  isRegistered = !group || group->IsInteractable;
  if (isRegistered) Shared<UiService>::Get().RegisterTutorialButton(TutorialButtonId, *Button);
}

void WorldUiTutorialButton::OnDisable() {
  auto* ui = Shared<UiService>::Find();
  if (std::exchange(isRegistered, false) && ui) ui->UnregisterTutorialButton(TutorialButtonId);
}

}  // namespace game
