/*
 * Turns touches on the battlefield into taps and camera gestures. Init creates the entity that
 * holds the `PlayerInput` state, Run chooses a gesture by the number of fingers, and HandleTouch
 * follows a single finger from press to release. The mode links the frames: a finger that lifts
 * while it is still `Default` is a tap, so a pan, a pinch or a press on the interface rules the
 * tap out. While `isCameraLock` is set, drags and pinches do nothing.
 */
#include "battle/input/MainGameplayPlayerInputSystem.h"

#include "battle/camera/CameraSettings.h"
#include "battle/camera/MainCamera.h"
#include "battle/input/InputData.h"
#include "core/entities/HybridEntity.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/TouchRouter.h"
#include "flow/state/RuntimeData.h"
#include "ui/narrative/NarrativeInputLocker.h"
#include "ui/screens/UiService.h"

namespace game {
namespace {

constexpr float TapReach = 300;

// Cheap to build on each use, as it holds just two references; what a gesture must remember lives
// in `PlayerInput`.
CameraGestures Gestures() { return {Shared<InputData>::Get(), MainCamera()}; }

}  // namespace

void MainGameplayPlayerInputSystem::Init(EcsSystems& systems) {
  UpdateSystem::Init(systems);
  inputPackedEntity = Pack(Post(PlayerInput{PlayerInputMode::Default}));
}

void MainGameplayPlayerInputSystem::Destroy(EcsSystems&) {
  if (const auto entity = Unpack(inputPackedEntity)) Dispose(*entity);
}

void MainGameplayPlayerInputSystem::Run(EcsSystems&) {
  // Comes before the early return, so that a tap does not outlive its frame when input is turned
  // off.
  RemoveAllComponents<TapEvent>(*tapEvents);
  if (!Shared<UiService>::Get().IsInputEnabled() || Shared<NarrativeInputLocker>::Get().IsLocked()) return;

  const std::vector<Touch>& touches = Input::Get().Touches();
  // Relies on the entity from Init staying alive until Destroy.
  PlayerInput& input = *FindComponent<PlayerInput>(inputPackedEntity);
  input.IsInteracts = !touches.empty();
  // A camera that is being moved by other means drops the glide, which would otherwise pull
  // against it.
  if (!cameras->IsEmpty() && Has<CameraMoving>(cameras->First())) input.InertiaVelocity = {};

  if (touches.empty()) {
    Gestures().Glide(input);
  } else if (touches.size() == 1) {
    HandleTouch(input, touches[0]);
  } else if (!isCameraLock) {
    Gestures().Pinch(touches[0], touches[1]);
    // Stays set when one of the two fingers lifts, so the one that remains neither pans nor taps.
    input.Mode = PlayerInputMode::ZoomingCamera;
  }
}

void MainGameplayPlayerInputSystem::HandleTouch(PlayerInput& input, const Touch& touch) const {
  if (touch.Phase == TouchPhase::Began) {
    input.InertiaVelocity = {};
    input.LastTouchPosition = Vec3(touch.Position, 0);
    // Left empty until the finger is dragged.
    input.CurrentTouchPosition.reset();
    input.Mode =
        IsPointerOverUiObject(touch.Position) ? PlayerInputMode::TouchingUi : PlayerInputMode::Default;
  } else if (touch.IsOver()) {
    // A touch that is over in a phase other than `Ended` resets the state without a tap.
    if (touch.Phase == TouchPhase::Ended && input.Mode == PlayerInputMode::Default) Tap(touch.Position);
    ResetInputToDefault(input);
  } else if (!isCameraLock) {
    Drag(input, touch.Position);
  }
}

void MainGameplayPlayerInputSystem::Tap(Vec2 pixel) {
  const CameraRay ray = MainCamera().ScreenToRay(pixel);
  const LayerMask layers = LayerMask::Of(Layer::Named("TapObject"));
  if (const auto hit = Physics::Get().CastRay(ray.Origin, ray.Direction, TapReach, layers)) {
    // Whatever has a collider on this layer needs a `HybridEntity` on its object, as the mark goes
    // on that entity.
    AddOrGetComponent<TapEvent>(hit->Collider->Object().GetComponent<HybridEntity>().Entity());
  }
}

void MainGameplayPlayerInputSystem::Drag(PlayerInput& input, Vec2 pixel) {
  // The finger that is left of a pinch does not pan.
  if (input.Mode == PlayerInputMode::ZoomingCamera) return;
  if (input.Mode == PlayerInputMode::TouchingUi) {
    if (IsPointerOverUiObject(pixel)) return;
    // A finger that slides off the interface starts afresh from here, so its travel over the
    // interface does not move the camera.
    input.LastTouchPosition = Vec3(pixel, 0);
    input.Mode = PlayerInputMode::Default;
  }
  Gestures().Pan(input, pixel);
}

void MainGameplayPlayerInputSystem::ResetInputToDefault(PlayerInput& input) {
  input.LastTouchPosition.reset();
  input.CurrentTouchPosition.reset();
  input.Mode = PlayerInputMode::Default;
}

bool MainGameplayPlayerInputSystem::IsPointerOverUiObject(Vec2 pixel) {
  return TouchRouter::Get().IsOverUi(pixel);
}

}  // namespace game
