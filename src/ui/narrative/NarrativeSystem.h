#pragma once

#include "core/System.h"

namespace game {

class NarrativeAction;
class NarrativeData;
class NarrativeSequence;
struct NarrativeProgress;

/// Plays the scene's sequences, one at a time and one action step a frame. Nothing is saved while one runs,
/// so a sequence that is interrupted starts over.
class NarrativeSystem final : public UpdateSystem {
 public:
  void Init(EcsSystems& systems) override;
  void Run(EcsSystems&) override;
  void Destroy(EcsSystems&) override;

 private:
  NarrativeSequence* FindActiveSequence() const;
  static bool AreAllTriggersTrue(const NarrativeSequence& sequence);
  static void PrepareForSequence(const NarrativeSequence& sequence);
  static void CleanupAfterSequence(const NarrativeSequence& sequence);

  /// Tells whether that finished the last action.
  bool Step(const NarrativeSequence& sequence);
  void Complete(const NarrativeSequence& sequence);
  void Cancel(const NarrativeSequence& sequence);
  void ReopenPrevious(const NarrativeSequence& sequence);
  void ClearActiveSequence();
  /// The action that has been started and is not done, or null.
  NarrativeAction* RunningAction() const;

  Ref<NarrativeData> narrativeData;
  NarrativeProgress* progress = nullptr;
  bool isFirstExecuteOfAction = false;
  bool isLevelHasNoNarrative = true;
};

}  // namespace game
