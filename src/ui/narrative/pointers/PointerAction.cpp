#include "ui/narrative/pointers/PointerAction.h"

#include "core/entities/HybridEntity.h"
#include "core/lifecycle/Lifecycle.h"
#include "core/pools/FactoryHelper.h"
#include "core/pools/HybridEntityFactory.h"
#include "core/pools/PrefabId.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/UiRect.h"
#include "flow/data/UiData.h"
#include "ui/narrative/pointers/WorldUiTutorialCamera.h"
#include "ui/widgets/TutorialOverlay.h"

namespace game {
namespace {

constexpr Vec2 WorldFingerWay{0.25f, -0.25f};

}  // namespace

void PointerAction::OnExit() {
  const Ref<HybridEntity> leftOver = finger;
  Cleanup();
  // No system will run again to answer the request.
  if (leftOver) Shared<HybridEntityFactory>::Get().Recycle(*leftOver);
}

void PointerAction::Cleanup() {
  fingerSequence.Rewind().Kill();
  const std::optional<int> entity = Unpack(std::exchange(fingerEntity, {}));
  if (!entity) return;
  if (!finger) return Dispose(*entity);

  // The button may be destroyed before the frame ends, and must not take the pooled finger with it.
  finger->Object().SetActive(false);
  finger->Object().SetParent(&Object(), Keep::LocalPose);
  AddOrGetComponent<DestroyRequest>(*entity);
  finger = nullptr;
}

HybridEntity& PointerAction::ProduceFinger(PrefabId prefabId, SceneObject& parent, Vec3 localPosition) {
  finger = FactoryHelper::Produce(prefabId, &parent, localPosition);
  fingerEntity = Pack(finger->Entity());
  return *finger;
}

void PointerAction::Wag(UiRect& rectangle, Vec2 way) {
  const float side = IsHorizontalFlip ? -1 : 1;
  rectangle.Object().SetLocalScale({side, 1, 1});
  const Vec2 end = rectangle.AnchoredPosition() + way * Vec2(side, 1);
  fingerSequence = TweenAnchoredPosition(rectangle, end, Shared<UiData>::Get().Tutorial.MoveDuration)
                       .Eased(Ease::InOutQuad)
                       .Looped(Endless, LoopType::Yoyo);
}

SceneObject& PointerAction::ShowWorldFinger(SceneObject& parent, Vec3 localPosition) {
  SceneObject& object = ProduceFinger(PrefabId::WorldUiTutorialFinger, parent, localPosition).Object();
  Wag(UiRect::Of(object), WorldFingerWay);
  // Hiding anew drops the order of an earlier pointer to switch the camera off when its dimming has faded.
  Shared<WorldUiTutorialOverlay>::Get().Hide();
  Shared<WorldUiTutorialCamera>::Get().Enable();
  return object;
}

}  // namespace game
