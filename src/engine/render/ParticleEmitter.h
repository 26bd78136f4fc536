#pragma once

#include <vector>

#include "engine/base/Curve.h"
#include "engine/base/Enum.h"
#include "engine/base/Fields.h"

namespace engine {

class RandomStream;
class Sprite;

/// Where particles start and which way they fly. `Sphere`: anywhere within `Radius`, outwards. `Cone`: on a
/// level disc of `Radius`, upwards within `Spread`. `Ring`: on a level circle of `Radius`, outwards. `Box`:
/// anywhere within `BoxSize`, upwards within `Spread`. In a canvas, all of them are flattened to its plane.
NAMED_ENUM(EmitterShape, Sphere, Cone, Ring, Box);

/// How a particle is turned: to the camera, flat on the ground, or to the camera with its top leading.
NAMED_ENUM(ParticleFacing, Camera, Ground, Velocity);

/// One kind of particle of an effect. Lengths are in the units of the effect's object. Each particle draws
/// its own value from a `[least, most]` pair; one number stands for both.
struct ParticleEmitter {
  STORED_FIELDS(Sprite, IsAdditive, Facing, Delay, Burst, Rate, Shape, Offset, Tilt, Radius, BoxSize, Spread,
                Lifetime, Speed, Gravity, Drag, Size, Stretch, Rotation, Spin, Flutter, Colors, SizeOverLife,
                AlphaOverLife, TintOverLife)

  struct Launch {
    Vec3 Start;
    Vec3 Direction;
  };

  /// Draws a place and a direction from the shape.
  Launch PickLaunch(RandomStream& random, bool isFlat) const;
  /// After `age` seconds a particle has moved by its first velocity times x and by the gravity times y.
  Vec2 TravelAt(float age) const;
  /// How far from its object any part of a particle can get.
  float Reach() const;
  Color TintAt(float shareOfLife) const;

  const engine::Sprite* Sprite = nullptr;
  bool IsAdditive = false;
  ParticleFacing Facing = ParticleFacing::Camera;

  /// Seconds from the start of the effect until the burst, and until the rate sets in.
  float Delay = 0;
  int Burst = 0;
  /// Particles a second, for the effect's duration.
  float Rate = 0;

  EmitterShape Shape = EmitterShape::Sphere;
  Vec3 Offset;
  /// Turns the shape.
  Quat Tilt;
  float Radius = 0;
  Vec3 BoxSize;
  /// The largest angle from the shape's axis.
  float Spread = 0;

  Vec2 Lifetime{1};
  Vec2 Speed;
  /// An acceleration, along the world's axes.
  Vec3 Gravity;
  /// The speed falls by a factor of e in 1 / `Drag` seconds.
  float Drag = 0;

  /// The width; the height is `Stretch` times that.
  Vec2 Size{1};
  float Stretch = 1;
  Vec2 Rotation;
  /// Degrees a second.
  Vec2 Spin;
  /// How many times a second a particle turns over, like a scrap of paper.
  float Flutter = 0;

  /// Each particle takes one of these; white when there are none.
  std::vector<Color> Colors;
  /// Factors, by the share of its life that a particle has lived.
  Curve SizeOverLife{{Vec2(0, 1)}};
  Curve AlphaOverLife{{Vec2(0, 1)}};
  /// Spread evenly over the life.
  std::vector<Color> TintOverLife;
};

}  // namespace engine
