/*
 * Picks the first unfinished sequence whose triggers all hold and runs its actions in order, frame
 * by frame. The shared progress carries the active sequence, the index of its current action and
 * the completed ids, while a flag here tells whether that action still has to be started. Run
 * prepares a sequence once, then steps it until it completes or is cancelled. Preparing and
 * cleaning up form a pair: the first blocks saving and may lock input, the second undoes both and
 * asks for a save.
 */
#include "ui/narrative/NarrativeSystem.h"

#include "core/utilities/Collections.h"
#include "engine/base/Log.h"
#include "flow/save/SaveContents.h"
#include "flow/save/SaveProgressRequest.h"
#include "flow/state/RuntimeData.h"
#include "ui/narrative/NarrativeInputLocker.h"
#include "ui/narrative/NarrativeSequence.h"

namespace game {
namespace {

// Tells a sequence that was just picked from one whose first action, at index 0, is under way.
constexpr int NotBegun = -1;

}  // namespace

void NarrativeSystem::Init(EcsSystems& systems) {
  UpdateSystem::Init(systems);
  progress = &Shared<NarrativeProgress>::Get();
  Shared<NarrativeInputLocker>::Get().UnlockInput();

  narrativeData = Shared<NarrativeData>::Find();
  isLevelHasNoNarrative = !narrativeData;
  if (isLevelHasNoNarrative) return LogWarning("No narrative data");

  for (const auto& sequence : narrativeData->Sequences) {
    for (const auto& trigger : sequence->Triggers) trigger->Init();
    for (const auto& action : sequence->Actions) {
      action->Init();
      if (Contains(progress->CompletedSequencesIdsList, sequence->Id)) action->Restore();
    }
    // If A leads into B and the save has A done but not B, A is taken out of the completed set
    // here and can play again.
    if (!progress->CompletedSequencesIds.contains(sequence->Id)) ReopenPrevious(*sequence);
  }
  ClearActiveSequence();
}

void NarrativeSystem::Run(EcsSystems&) {
  if (isLevelHasNoNarrative) return;
  // The choice is kept until the sequence ends, so an earlier one that becomes due meanwhile has
  // to wait.
  if (!progress->ActiveSequence) progress->ActiveSequence = FindActiveSequence();
  if (!progress->ActiveSequence) return;

  const NarrativeSequence& sequence = *progress->ActiveSequence;
  // Completing here keeps Step from indexing an empty list, and it skips the locking and the save
  // request.
  if (sequence.Actions.empty()) return Complete(sequence);
  if (progress->CurrentActionIndex == NotBegun) {
    progress->CurrentActionIndex = 0;
    isFirstExecuteOfAction = true;
    PrepareForSequence(sequence);
  }

  // Finishing is tested before cancelling, so a sequence whose triggers drop in the frame of its
  // last step still counts as completed.
  if (Step(sequence)) {
    CleanupAfterSequence(sequence);
    Complete(sequence);
  } else if (sequence.IsCancelable && !AreAllTriggersTrue(sequence)) {
    Cancel(sequence);
  }
}

void NarrativeSystem::Destroy(EcsSystems&) {
  if (isLevelHasNoNarrative) return;
  if (NarrativeAction* action = RunningAction()) action->OnExit();
}

NarrativeSequence* NarrativeSystem::FindActiveSequence() const {
  for (const auto& sequence : narrativeData->Sequences) {
    if (progress->CompletedSequencesIds.contains(sequence->Id)) continue;
    if (AreAllTriggersTrue(*sequence)) return sequence.Get();
  }
  return nullptr;
}

bool NarrativeSystem::AreAllTriggersTrue(const NarrativeSequence& sequence) {
  // A sequence without triggers is due at once, since all_of is true for an empty list.
  return std::ranges::all_of(sequence.Triggers, [](const auto& trigger) { return trigger->IsTrue(); });
}

void NarrativeSystem::PrepareForSequence(const NarrativeSequence& sequence) {
  Shared<RuntimeData>::Get().IsSaveProgressAvailable = false;
  if (sequence.InputLock == InputLockState::Locked) Shared<NarrativeInputLocker>::Get().LockInput();
}

void NarrativeSystem::CleanupAfterSequence(const NarrativeSequence& sequence) {
  Shared<RuntimeData>::Get().IsSaveProgressAvailable = true;
  if (sequence.InputLock == InputLockState::Locked) Shared<NarrativeInputLocker>::Get().UnlockInput();
  Post(SaveProgressRequest{});
}

// Starts the current action if needed and runs it once. With two actions, the end of the first
// moves the index from 0 to 1 and gives false, and the end of the second makes it 2, the size, and
// gives true. The next action starts in the following frame.
bool NarrativeSystem::Step(const NarrativeSequence& sequence) {
  NarrativeAction& action = *sequence.Actions.at(progress->CurrentActionIndex);
  if (std::exchange(isFirstExecuteOfAction, false)) action.OnStart();
  if (!action.Execute()) return false;
  isFirstExecuteOfAction = true;
  return ++progress->CurrentActionIndex == std::ssize(sequence.Actions);
}

void NarrativeSystem::Complete(const NarrativeSequence& sequence) {
  progress->CompletedSequencesIds.insert(sequence.Id);
  ClearActiveSequence();
}

void NarrativeSystem::Cancel(const NarrativeSequence& sequence) {
  // The action has to be told before ClearActiveSequence drops the sequence and index by which it
  // is found. The cancelled sequence is not marked as completed, so it can be picked again.
  if (NarrativeAction* action = RunningAction()) action->OnCancel();
  ReopenPrevious(sequence);
  CleanupAfterSequence(sequence);
  ClearActiveSequence();
}

void NarrativeSystem::ReopenPrevious(const NarrativeSequence& sequence) {
  if (sequence.PreviousSequenceId == SequenceId::None) return;
  progress->CompletedSequencesIds.erase(sequence.PreviousSequenceId);
}

void NarrativeSystem::ClearActiveSequence() {
  progress->ActiveSequence = nullptr;
  progress->CurrentActionIndex = NotBegun;
}

NarrativeAction* NarrativeSystem::RunningAction() const {
  // The flag is set between the end of one action and the start of the next, when there is nothing
  // to cancel or exit.
  if (!progress->ActiveSequence || isFirstExecuteOfAction) return nullptr;
  return progress->ActiveSequence->Actions.at(progress->CurrentActionIndex).Get();
}

}  // namespace game
