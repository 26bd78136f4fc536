/*
 * Keeps a world button registered under its tutorial id while it is in use, and withdraws it on
 * disabling if the entry is its own.
 */
#include "ui/narrative/pointers/WorldUiTutorialButton.h"

#include "core/Shared.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Button.h"
#include "ui/screens/UiService.h"

namespace game {

void WorldUiTutorialButton::OnCreate() { Button = Object().GetComponent<engine::Button>(); }

void WorldUiTutorialButton::OnFrame() {
  const auto* group = Object().FindInParents<AlphaGroup>();
  if (group && !group->IsInteractable) return;
  // Every frame, because the registry is emptied while a scene starts.
  auto& ui = Shared<UiService>::Get();
  ui.RegisterTutorialButton(TutorialButtonId, *Button);
  // Reading the entry back shows whether this button really holds the id. Otherwise `OnDisable`
  // could remove another button's entry.
  isRegistered = Button == ui.FindTutorialButton(TutorialButtonId);
}

void WorldUiTutorialButton::OnDisable() {
  auto* ui = Shared<UiService>::Find();
  // The exchange stands first, so the flag is cleared even when the service is already gone.
  if (std::exchange(isRegistered, false) && ui) ui->UnregisterTutorialButton(TutorialButtonId);
}

}  // namespace game
