/*
 * Adds a pulse to the resource label: `Init` builds the tween once and leaves it paused, and
 * `PlayCollectedAnimation` restarts it.
 */
#include "ui/currency/GoldCollectedResourceLabel.h"

#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"

namespace game {
namespace {

constexpr float PulseScale = 1.25f;
constexpr float PulseAlpha = 0.5f;
constexpr float SwellSeconds = 0.15f;

}  // namespace

void GoldCollectedResourceLabel::Init() {
  BaseResourceLabel::Init();
  // Two yoyo loops of 0.15 s go out and back, so a pulse takes 0.3 s and ends where it began.
  blickSequence = NewSequence(*this)
                      .Append(TweenScale(FlyTransform(), PulseScale, SwellSeconds).Looped(2, LoopType::Yoyo))
                      .Join(TweenAlpha(*blickImage, PulseAlpha, SwellSeconds).Looped(2, LoopType::Yoyo))
                      .Kept()
                      .Pause();
}

void GoldCollectedResourceLabel::Shutdown() {
  BaseResourceLabel::Shutdown();
  blickSequence.CompleteAndKill();
}

}  // namespace game
