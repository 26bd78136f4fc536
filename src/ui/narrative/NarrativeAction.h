#pragma once

#include "core/Prelude.h"
#include "engine/scene/Component.h"

namespace engine {
class EcsWorld;
}

namespace game {

struct NarrativeProgress;

/// One step of a sequence, driven by `NarrativeSystem`.
class NarrativeAction : public Component {
 public:
  /// At the start of the scene. An override calls the base first.
  virtual void Init();
  /// In the frame in which the action becomes current, which may happen more than once in a scene.
  virtual void OnStart() {}
  /// Every frame from the start on, until it answers that the action is done.
  virtual bool Execute() { return true; }
  /// The sequence was cancelled, or the world ends, after this action's start and before it was done.
  virtual void OnCancel() {}
  virtual void OnExit() {}
  /// After `Init`, when the save has the sequence as done: puts back what should have lasted of the action.
  virtual void Restore() {}

 protected:
  game::NarrativeProgress* NarrativeProgress = nullptr;
  Ref<EcsWorld> World;
};

class BaseTutorialAction : public NarrativeAction {
 protected:
  BaseTutorialAction() = default;
};

}  // namespace game
