/*
 * Turns emoji requests into scene entities: free ones placed at a position, and one slot for each
 * owner that is shown and hidden on demand. A free emoji with a duration first gets a lifetime
 * that ends in `Dead`, then a second one that covers its hide animation and ends in destruction.
 * Owners are handled last, and a change request on an owner whose slot was only just made waits
 * there for the next run.
 */
#include "presentation/emoji/EmojiIndicatorSystem.h"

#include "core/lifecycle/Destroying.h"
#include "core/pools/FactoryHelper.h"
#include "core/pools/PrefabId.h"
#include "core/spatial/Transformable.h"
#include "engine/ui/Image.h"
#include "flow/state/AnimationKeys.h"
#include "presentation/FacingCamera.h"
#include "presentation/Following.h"
#include "presentation/animation/Animatable.h"
#include "ui/screens/WorldSpaceUiService.h"

namespace game {

namespace {

/// The seconds that an emoji gets to play its "Hide" state.
constexpr float HideTime = 1;

int ProduceEmoji(SceneObject& parent, Vec3 position) {
  HybridEntity& emoji = FactoryHelper::Produce(PrefabId::EmojiIndicator, &parent, Vec3());
  emoji.Object().SetPosition(position);
  emoji.Object().SetRotation(FacingCamera());
  return emoji.Entity();
}

void Show(int emoji, EmojiType type) {
  GetComponent<EmojiIndicator>(emoji).EmojiImage->Sprite = Shared<UiData>::Get().EmojiDataSet[type].Sprite;
  RequestAnimation(emoji, AnimationKeys::ShowAnimationHash);
}

void CreateSlot(EmojiIndicatorOwner& owner) {
  const int emoji = ProduceEmoji(*owner.IndicatorTransform, owner.IndicatorTransform->Position());
  RequestAnimation(emoji, AnimationKeys::QuickHideAnimationHash);
  owner.LinkedPackedEntity = {Pack(emoji), CurrentWorld()};
}

void UpdateSlot(int owner, int emoji) {
  if (const auto* change = FindComponent<ChangeEmojiRequest>(owner)) {
    if (change->Type == EmojiType::None) {
      RequestAnimation(emoji, AnimationKeys::HideAnimationHash);
    } else {
      Show(emoji, change->Type);
    }
    RemoveComponent<ChangeEmojiRequest>(owner);
  }
  // Slots are turned in every run, request or not, while a free emoji is turned only when it is
  // produced.
  TransformOf(emoji).SetRotation(FacingCamera());
}

}  // namespace

void EmojiIndicatorSystem::Run(EcsSystems&) {
  ProcessCreateEmoji();
  ProcessDeadEmoji();
  ProcessDestroyEmoji();
  ProcessEmojiIndicatorOwners();
}

void EmojiIndicatorSystem::ProcessCreateEmoji() {
  for (int entity : *createRequests) {
    const auto& request = GetComponent<CreateEmojiRequest>(entity);
    const int emoji =
        ProduceEmoji(Shared<WorldSpaceUiService>::Get().RootTransform->Object(), request.Position);
    Show(emoji, request.Type);
    // With a duration of zero or less no lifetime is added, so the emoji does not time out.
    if (request.Duration > 0) AddComponent(emoji, Lifetime{EndLifetimeType::Dead, request.Duration});
    FollowIfRequested(entity, emoji);
    Dispose(entity);
  }
}

void EmojiIndicatorSystem::ProcessDeadEmoji() {
  for (int emoji : *deadEmoji) {
    // An emoji that had no duration may carry no `Lifetime` yet, hence add or get. `Dead` must go
    // as well, or the next run would match the emoji again and start its hide time afresh.
    AddOrGetComponent<Lifetime>(emoji) = {EndLifetimeType::Destroy, HideTime};
    RequestAnimation(emoji, AnimationKeys::HideAnimationHash);
    RemoveComponent<Dead>(emoji);
  }
}

void EmojiIndicatorSystem::ProcessDestroyEmoji() {
  // This takes the owners' slots too; an owner whose link no longer unpacks is given a new one.
  if (TakeRequests(*destroyAllRequests)) DestroyAll(*allEmoji);
}

void EmojiIndicatorSystem::ProcessEmojiIndicatorOwners() {
  for (int entity : *owners) {
    auto& owner = GetComponent<EmojiIndicatorOwner>(entity);
    const auto emoji = owner.LinkedPackedEntity.Unpack();
    const bool isLeaving = Has<DestroyRequest>(entity);
    if (emoji && isLeaving) {
      DetachAndDestroy(*emoji);
      // With the link cleared, a leaving owner matches none of the branches in later runs, so it
      // is not given a new slot.
      owner.LinkedPackedEntity = {};
    } else if (emoji) {
      UpdateSlot(entity, *emoji);
    } else if (!isLeaving) {
      CreateSlot(owner);
    }
  }
}

}  // namespace game
