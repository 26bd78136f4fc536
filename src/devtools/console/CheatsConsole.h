#pragma once

#include <vector>

#include "devtools/ua/ICheatsConsole.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
class Label;
class Template;
class UiRect;
}  // namespace engine

namespace game {

class CheatButton final : public Component {
 public:
  STORED_FIELDS(Button, Text)

  Ref<engine::Button> Button;
  Ref<Label> Text;
};

/// A panel with a button for each cheat. It starts closed, and shares itself.
class CheatsConsole final : public Component, public ICheatsConsole {
 public:
  STORED_FIELDS(closeButton, openButton, closeView, openView, buttonsTransform, consoleButtonPrefab)

  void AddCheats(const Trackable& owner, const std::vector<Cheat>& cheats) override;

 private:
  struct Entry {
    Ticket OwnerLife;
    Ref<CheatButton> Button;
  };

  void OnCreate() override;
  /// Removes the buttons whose owners have ended.
  void OnFrame() override;
  void CloseButton_OnClick() const { SetOpen(false); }
  void OpenButton_OnClick() const { SetOpen(true); }
  void SetOpen(bool isOpen) const;

  Ref<Button> closeButton;
  Ref<Button> openButton;
  /// What shows while the console is closed, and while it is open.
  Ref<SceneObject> closeView;
  Ref<SceneObject> openView;
  Ref<UiRect> buttonsTransform;
  const Template* consoleButtonPrefab = nullptr;
  std::vector<Entry> entries;
};

}  // namespace game
