#pragma once

#include <string>
#include <vector>

#include "ui/narrative/NarrativeAction.h"

namespace game {

class DialogBubbleHudElement;

/// The guide says its lines; done when the player has tapped the last one away.
class DialogueAction final : public NarrativeAction {
 public:
  STORED_FIELDS(dialogueLines)

  void Init() override;
  void OnStart() override;
  bool Execute() override;
  void OnCancel() override { HideBubble(); }
  void OnExit() override { HideBubble(); }

 private:
  void OnLoaded() override;
  void SayNextLine();
  static void HideBubble();

  /// Localization keys.
  std::vector<std::string> dialogueLines;
  std::size_t currentLine = 0;
  Ref<DialogBubbleHudElement> bubble;
};

}  // namespace game
