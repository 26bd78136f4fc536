#pragma once

#include <string>
#include <vector>

#include "flow/data/SequenceId.h"
#include "ui/narrative/NarrativeAction.h"
#include "ui/narrative/NarrativeTrigger.h"

namespace game {

NAMED_ENUM(InputLockState, None = 0, Locked = 10, NotLocked = 20);
NAMED_ENUM(NarrativeActionState, None = 0, NotActive = 1, Active = 2, Completed = 3);

/// Plays the actions below its object once, in scene order, when all the triggers below it hold.
class NarrativeSequence final : public Component {
 public:
  STORED_FIELDS(Id, InputLock, IsCancelable, PreviousSequenceId)

  SequenceId Id{};
  std::vector<Ref<NarrativeTrigger>> Triggers;
  std::vector<Ref<NarrativeAction>> Actions;
  InputLockState InputLock{};
  /// It stops when its triggers stop holding.
  bool IsCancelable = false;
  /// The sequence that leads into this one, and plays again when this one is left unfinished.
  SequenceId PreviousSequenceId{};

 private:
  void OnLoaded() override;
};

/// The sequences below its object. Of those that are due, the earliest in the scene plays first.
class NarrativeData final : public Component {
 public:
  STORED_FIELDS(Status)

  /// An author's note.
  std::string Status;
  std::vector<Ref<NarrativeSequence>> Sequences;

 private:
  void OnLoaded() override;
};

}  // namespace game
