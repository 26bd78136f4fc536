/*
 * Runs an endless tint loop on one renderer for each highlighted entity, fading to the touch
 * colour, holding it and fading back. A new highlight ends the running loop before it builds
 * another, and an entity that is leaving has its loop ended too.
 */
#include "presentation/flash/HighlightableSystem.h"

#include "engine/render/model/ModelRenderer.h"

namespace game {

namespace {

// The lambdas hold the renderer by reference, so the tween must be killed before the renderer goes
// away.
Tween TweenTint(ModelRenderer& renderer, Color to, float seconds) {
  return TweenProperty(
      renderer, [&renderer] { return renderer.Tint; }, [&renderer](Color tint) { renderer.Tint = tint; }, to,
      seconds);
}

}  // namespace

void HighlightableSystem::Run(EcsSystems&) {
  for (int entity : *highlighted) {
    auto& highlightable = GetComponent<Highlightable>(entity);
    highlightable.HighlightSequence.CompleteAndKill();
    highlightable.HighlightSequence = CreateHighlight(highlightable);
    RemoveComponent<Highlighted>(entity);
  }
  for (int entity : *leaving) GetComponent<Highlightable>(entity).HighlightSequence.CompleteAndKill();
}

void HighlightableSystem::Destroy(EcsSystems&) {
  for (int entity : *highlightables) GetComponent<Highlightable>(entity).HighlightSequence.Kill();
}

// The colour to fade back to is the tint read here, while the sequence is built, and not the one
// present when that fade starts. `Renderer` must be set.
Tween HighlightableSystem::CreateHighlight(const Highlightable& highlightable) const {
  ModelRenderer& renderer = *highlightable.Renderer;
  return NewSequence(*this)
      .Append(TweenTint(renderer, highlightable.TouchColor, highlightable.TouchColoringStartDuration)
                  .Eased(highlightable.TouchColoringStartEase))
      .AppendInterval(highlightable.TouchColoringDuration)
      .Append(TweenTint(renderer, renderer.Tint, highlightable.TouchColoringFinishDuration)
                  .Eased(highlightable.TouchColoringFinishEase))
      .Looped(Endless);
}

}  // namespace game
