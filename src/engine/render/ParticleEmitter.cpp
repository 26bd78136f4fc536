/*
 * Picks where and which way a particle starts, and gives its motion and tint as formulas of age.
 * `PickLaunch` draws random numbers once at birth; `TravelAt` and `TintAt` depend only on their
 * argument and the settings, so they can be asked for any moment in any order.
 */
#include "engine/render/ParticleEmitter.h"

#include "engine/base/Random.h"

namespace engine {
namespace {

constexpr float FullTurn = 360;

/// Within `spread` degrees of straight up.
Vec3 PickUpwards(RandomStream& random, float spread, bool isFlat) {
  if (isFlat) return AngleAxis(random.Range(-spread, spread), AxisForward) * AxisUp;
  // The square root spreads directions evenly over the cone instead of crowding its middle: a draw
  // of 0.25 tilts by half the spread.
  const Vec3 tilted = AngleAxis(spread * std::sqrt(random.Value()), AxisForward) * AxisUp;
  return AngleAxis(random.Range(0.0f, FullTurn), AxisUp) * tilted;
}

ParticleEmitter::Launch PickInShape(const ParticleEmitter& emitter, RandomStream& random, bool isFlat) {
  switch (emitter.Shape) {
    case EmitterShape::Sphere: {
      const Vec3 point = isFlat ? Vec3(random.InsideUnitCircle(), 0) : random.InsideUnitSphere();
      return {point * emitter.Radius, Normalized(point)};
    }
    case EmitterShape::Cone: {
      const Vec2 point = random.InsideUnitCircle() * emitter.Radius;
      return {{point.x, 0, point.y}, PickUpwards(random, emitter.Spread, isFlat)};
    }
    case EmitterShape::Ring: {
      const Vec3 outwards =
          AngleAxis(random.Range(0.0f, FullTurn), isFlat ? AxisForward : AxisUp) * AxisRight;
      return {outwards * emitter.Radius, outwards};
    }
    case EmitterShape::Box: {
      const Vec3 point{random.Value(), random.Value(), random.Value()};
      return {(point - 0.5f) * emitter.BoxSize, PickUpwards(random, emitter.Spread, isFlat)};
    }
  }
  return {};
}

}  // namespace

ParticleEmitter::Launch ParticleEmitter::PickLaunch(RandomStream& random, bool isFlat) const {
  const Launch launch = PickInShape(*this, random, isFlat);
  // Flattens after the tilt, which can turn a start or direction out of the canvas plane. A
  // flattened direction may be shorter than 1, and its particle slower.
  const Vec3 keptAxes(1, 1, isFlat ? 0 : 1);
  return {(Offset + Tilt * launch.Start) * keptAxes, Tilt * launch.Direction * keptAxes};
}

// Returns the factors for launch velocity and for gravity. With Drag 2 at age 1, they are (1 -
// e^-2) / 2 = 0.43 and (1 - 0.43) / 2 = 0.28, against 1 and 0.5 without drag. `expm1` stays
// precise where Drag * age is tiny.
Vec2 ParticleEmitter::TravelAt(float age) const {
  if (Drag <= 0) return {age, age * age / 2};
  const float coasted = -std::expm1(-Drag * age) / Drag;
  return {coasted, (age - coasted) / Drag};
}

// Adds up the largest value of each part as if all pointed the same way, so it errs on the large
// side.
float ParticleEmitter::Reach() const {
  float growth = 0;
  for (Vec2 key : SizeOverLife.Keys) growth = std::max(growth, key.y);
  const Vec2 travel = TravelAt(Lifetime.y);
  const float flight =
      std::max(std::abs(Speed.x), std::abs(Speed.y)) * travel.x + glm::length(Gravity) * travel.y;
  return glm::length(Offset) + Radius + glm::length(BoxSize) / 2 + flight +
         Size.y * growth * std::max(Stretch, 1.0f);
}

Color ParticleEmitter::TintAt(float shareOfLife) const {
  Color tint;
  if (!TintOverLife.empty()) {
    const std::size_t last = TintOverLife.size() - 1;
    // With three tints, a share of 0.75 gives place 1.5, halfway between the second and the third.
    // At a share of 1 `before` is already the last, hence the `min` below.
    const float place = Clamp01(shareOfLife) * static_cast<float>(last);
    const auto before = static_cast<std::size_t>(place);
    tint = Lerp(TintOverLife[before], TintOverLife[std::min(before + 1, last)], glm::fract(place));
  }
  return tint.WithAlpha(tint.A * AlphaOverLife.Evaluate(shareOfLife));
}

}  // namespace engine
