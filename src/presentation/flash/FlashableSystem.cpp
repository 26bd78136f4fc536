/*
 * Plays a glow on the renderers of an entity by tweening their emission from black to the flash
 * colour and back. The sequence is built on the first request and kept in the component, so later
 * requests replay it with the settings it was built from. Stops are handled after starts, so an
 * entity with both requests ends up stopped.
 */
#include "presentation/flash/FlashableSystem.h"

#include "engine/render/model/ModelRenderer.h"

namespace game {

namespace {

void StopFlashes(EcsFilter& filter) {
  // Completing first jumps to the end of the last fade, which is black; a bare kill would freeze
  // the glow halfway.
  for (int entity : filter) GetComponent<Flashable>(entity).FlashSequence.CompleteAndKill();
}

}  // namespace

void FlashableSystem::Run(EcsSystems&) {
  for (int entity : *startRequests) {
    auto& flashable = GetComponent<Flashable>(entity);
    // Every hit of a battle flashes, so the sequence is made once and played again.
    if (flashable.FlashSequence) {
      flashable.FlashSequence.Complete();
      flashable.FlashSequence.Restart();
    } else {
      flashable.FlashSequence = CreateFlash(flashable).Kept();
    }
    RemoveComponent<StartFlashingRequest>(entity);
  }
  StopFlashes(*stopRequests);
  RemoveAllComponents<StopFlashingRequest>(*stopRequests);
  StopFlashes(*leaving);
}

void FlashableSystem::Destroy(EcsSystems&) { StopFlashes(*flashables); }

Tween FlashableSystem::CreateFlash(const Flashable& flashable) const {
  const Tween sequence = NewSequence(*this).AppendInterval(flashable.FlashDelay);
  // With a count of 2 the order is delay, then twice fade in, hold, fade out and pause, so a pause
  // also follows the last flash.
  for (int i = 0; i < flashable.FlashesCount; ++i) {
    sequence
        .Append(FadeEmission(flashable, Color::Black, flashable.FlashColor, flashable.FlashStartDuration)
                    .Eased(flashable.FlashStartEase))
        .AppendInterval(flashable.FlashDuration)
        .Append(FadeEmission(flashable, flashable.FlashColor, Color::Black, flashable.FlashEndDuration)
                    .Eased(flashable.FlashEndEase))
        .AppendInterval(flashable.FlashPausePerCount);
  }
  return sequence;
}

Tween FlashableSystem::FadeEmission(const Flashable& flashable, Color from, Color to, float seconds) const {
  // The lambda holds its own copy of the renderer list, so it does not depend on where the
  // component lives. Empty references are skipped.
  return TweenValue(*this, from, to, seconds, [renderers = flashable.Renderers](Color emission) {
    for (const auto& renderer : renderers) {
      if (renderer) renderer->Emission = emission;
    }
  });
}

}  // namespace game
