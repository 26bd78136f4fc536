/*
 * Maps a tween's time to its progress along an easing curve. Each family has a single shape
 * function, and Evaluate derives the out and in-out forms by mirroring it. It deals with both ends
 * itself, so the shapes receive only times above 0 and up to 1.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;

/// Each family is given by the member that starts gently; the other two are reflections of it.
using Shape = float (*)(float time, float factor);

float Quad(float t, float) { return t * t; }
float Cubic(float t, float) { return t * t * t; }
float Sine(float t, float) { return 1 - std::cos(t * Pi / 2); }
// Starts at about 0.001 instead of 0, which does not show, since Evaluate answers 0 itself.
float Expo(float t, float) { return std::exp2(10 * (t - 1)); }
float Circ(float t, float) { return 1 - std::sqrt(1 - t * t); }
// Negative while t is below overshoot / (overshoot + 1), about 0.63 for the default factor.
float Back(float t, float overshoot) { return t * t * (t + overshoot * (t - 1)); }

float Elastic(float t, float factor) {
  constexpr float Period = 0.3f;
  const float amplitude = std::max(factor, 1.0f);
  // The arc cosine needs an amplitude of at least 1. Its shift makes the wave worth 1 / amplitude
  // at t = 1, so the curve ends on 1.
  return amplitude * Expo(t, 0) * std::cos((1 - t) * 2 * Pi / Period + std::acos(1 / amplitude));
}

/// A ball's fall played backwards: after the drop come three hops, each half as long as the one before.
float Bounce(float t, float) {
  // The drop takes 1, the hops 1, 0.5 and 0.25. For t = 0.2, sinceApex runs 2.2, 0.7, -0.05 while
  // halfHop falls to 0.25, giving 0.0625 - 0.0025 = 0.06.
  constexpr float WholeTime = 1 + 1 + 0.5f + 0.25f;
  float sinceApex = (1 - t) * WholeTime;
  float halfHop = 1;
  while (sinceApex > halfHop && halfHop > 0.125f) {
    sinceApex -= halfHop * 1.5f;
    halfHop /= 2;
  }
  return halfHop * halfHop - sinceApex * sinceApex;
}

}  // namespace

float Evaluate(Ease ease, float time, float factor) {
  if (time <= 0) return 0;
  if (time >= 1) return 1;
  const auto in = [&](Shape shape) { return shape(time, factor); };
  const auto out = [&](Shape shape) { return 1 - shape(1 - time, factor); };
  const auto inOut = [&](Shape shape) {
    // Both halves meet at 0.5. InOutQuad at 0.75 gives 1 - 0.25 / 2 = 0.875.
    return time < 0.5f ? shape(2 * time, factor) / 2 : 1 - shape(2 - 2 * time, factor) / 2;
  };
  switch (ease) {
    case Ease::Linear: return time;
    case Ease::InQuad: return in(Quad);
    case Ease::OutQuad: return out(Quad);
    case Ease::InOutQuad: return inOut(Quad);
    case Ease::InCubic: return in(Cubic);
    case Ease::OutCubic: return out(Cubic);
    case Ease::InOutCubic: return inOut(Cubic);
    case Ease::InSine: return in(Sine);
    case Ease::OutSine: return out(Sine);
    case Ease::InOutSine: return inOut(Sine);
    case Ease::InExpo: return in(Expo);
    case Ease::OutExpo: return out(Expo);
    case Ease::InOutExpo: return inOut(Expo);
    case Ease::InCirc: return in(Circ);
    case Ease::OutCirc: return out(Circ);
    case Ease::InOutCirc: return inOut(Circ);
    case Ease::InBack: return in(Back);
    case Ease::OutBack: return out(Back);
    case Ease::InOutBack: return inOut(Back);
    case Ease::InElastic: return in(Elastic);
    case Ease::OutElastic: return out(Elastic);
    case Ease::InOutElastic: return inOut(Elastic);
    case Ease::InBounce: return in(Bounce);
    case Ease::OutBounce: return out(Bounce);
    case Ease::InOutBounce: return inOut(Bounce);
  }
  return time;
}

}  // namespace engine
