#pragma once

#include <string>
#include <vector>

#include "battle/camera/CameraSettings.h"
#include "flow/data/HudElementType.h"
#include "ui/narrative/NarrativeAction.h"

// The small actions. Those that do not say what they wait for are done at once.
namespace game {

class HybridEntity;

NAMED_ENUM(Visibility, None = 0, Show = 10, Hide = 20);

class SendAnalyticsEventAction final : public NarrativeAction {
 public:
  STORED_FIELDS(AnalyticsEvent)
  bool Execute() override;

  std::string AnalyticsEvent;
};

class ChangeCameraTargetAction final : public NarrativeAction {
 public:
  STORED_FIELDS(TargetTransform, CameraState, MoveTime, IsImmediately)
  bool Execute() override;

  Ref<SceneObject> TargetTransform;
  game::CameraState CameraState{};
  float MoveTime = 0;
  bool IsImmediately = false;
};

/// Waits until no camera is being moved by a script.
class WaitForCameraAction final : public NarrativeAction {
 public:
  bool Execute() override;
};

class StartFlashingAction final : public NarrativeAction {
 public:
  STORED_FIELDS(TargetEntities)
  void OnStart() override;

  std::vector<Ref<HybridEntity>> TargetEntities;
};

class StopFlashingAction final : public NarrativeAction {
 public:
  STORED_FIELDS(TargetEntities)
  void OnStart() override;

  std::vector<Ref<HybridEntity>> TargetEntities;
};

/// Anything but `Show` hides.
class ChangeHudElementsAction final : public NarrativeAction {
 public:
  STORED_FIELDS(HudVisibility, IsImmediately, HudElementTypes)
  void OnStart() override;

  Visibility HudVisibility{};
  bool IsImmediately = false;
  std::vector<HudElementType> HudElementTypes;
};

class BeginNarrativeChainAction final : public NarrativeAction {
 public:
  bool Execute() override;
};

class EndNarrativeChainAction final : public NarrativeAction {
 public:
  bool Execute() override;
};

class DebugLogAction final : public NarrativeAction {
 public:
  STORED_FIELDS(Message)
  void OnStart() override;

  std::string Message;
};

/// Waits in game time, counting the frame of its start.
class WaitForSecondsAction final : public NarrativeAction {
 public:
  STORED_FIELDS(WaitTime)
  void OnStart() override { currentTime = 0; }
  bool Execute() override;

  float WaitTime = 0;

 private:
  float currentTime = 0;
};

class AddUnlockEventAction final : public NarrativeAction {
 public:
  STORED_FIELDS(TargetEntity)
  void OnStart() override;

  Ref<HybridEntity> TargetEntity;
};

/// Unlocks a tab for good, unless it is open already.
class OpenControlItemAction final : public NarrativeAction {
 public:
  STORED_FIELDS(hudElementType)
  void Restore() override { Execute(); }
  bool Execute() override;

 private:
  HudElementType hudElementType{};
};

}  // namespace game
