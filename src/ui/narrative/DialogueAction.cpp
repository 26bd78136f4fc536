/*
 * Feeds the lines of a dialogue to the speech bubble one by one. The bubble's state is the signal
 * between them: Execute waits for WaitingForStart, then hands over the next line or, after the
 * last, hides the bubble and reports that it is done.
 */
#include "ui/narrative/DialogueAction.h"

#include "core/Shared.h"
#include "engine/base/Json.h"
#include "ui/hud/HudService.h"
#include "ui/narrative/DialogBubbleHudElement.h"

namespace game {

void DialogueAction::OnLoaded() {
  // OnStart says the first line without checking that there is one.
  if (dialogueLines.empty()) throw DataError("a dialogue needs a line");
}

void DialogueAction::Init() {
  NarrativeAction::Init();
  bubble = Shared<HudService>::Get().GetHudElement<DialogBubbleHudElement>(HudElementType::DialogBubble);
}

void DialogueAction::OnStart() {
  Shared<HudService>::Get().ShowHudElement(HudElementType::DialogBubble);
  currentLine = 0;
  SayNextLine();
}

bool DialogueAction::Execute() {
  if (bubble->State() != DialogBubbleHudElementState::WaitingForStart) return false;
  // SayNextLine has already moved the index past the line on show, so with two lines it is 2 while
  // the last one is read.
  const bool isDone = currentLine == dialogueLines.size();
  isDone ? HideBubble() : SayNextLine();
  return isDone;
}

void DialogueAction::SayNextLine() { bubble->AddText(dialogueLines[currentLine++]); }

void DialogueAction::HideBubble() { Shared<HudService>::Get().HideHudElement(HudElementType::DialogBubble); }

}  // namespace game
