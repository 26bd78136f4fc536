/*
 * Makes a button from a template for each cheat and ties it to the owner that supplied the cheat.
 * Beside the button it keeps a ticket of that owner's life, which each frame consults to destroy
 * what was left behind. Opening and closing swap two views.
 */
#include "devtools/console/CheatsConsole.h"

#include "core/Shared.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRect.h"

namespace game {

void CheatsConsole::OnCreate() {
  Shared<ICheatsConsole>::Set(*this, *this);
  closeButton->Clicked.Subscribe(*this, [this] { CloseButton_OnClick(); });
  openButton->Clicked.Subscribe(*this, [this] { OpenButton_OnClick(); });
  CloseButton_OnClick();
}

void CheatsConsole::SetOpen(bool isOpen) const {
  closeView->SetActive(!isOpen);
  openView->SetActive(isOpen);
}

void CheatsConsole::AddCheats(const Trackable& owner, const std::vector<Cheat>& cheats) {
  for (const Cheat& cheat : cheats) {
    auto& button = consoleButtonPrefab->Instantiate<CheatButton>(&buttonsTransform->Object());
    button.Object().Name = cheat.Name;
    button.Text->SetText(cheat.Name);
    button.Button->Clicked.Subscribe(owner, cheat.Action);
    entries.push_back({owner.Life(), button});
  }
}

void CheatsConsole::OnFrame() {
  for (const Entry& entry : entries) {
    if (!entry.OwnerLife.IsValid()) entry.Button->Object().Destroy();
  }
  // An entry goes once its reference tests empty, whoever destroyed the button.
  std::erase_if(entries, [](const Entry& entry) { return !entry.Button; });
}

}  // namespace game
