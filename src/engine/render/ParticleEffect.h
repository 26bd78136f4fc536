#pragma once

#include <vector>

#include "engine/base/Random.h"
#include "engine/render/Drawable.h"
#include "engine/render/ParticleEmitter.h"

namespace engine {

/// Bursts and streams of sprites, from one or more emitters. With the queue `InCanvas` it is part of a
/// canvas, measured in its units and running on unscaled time.
///
/// A particle's path is a formula of its age, so an effect that is not drawn costs next to nothing.
class ParticleEffect final : public Drawable {
 public:
  STORED_FIELDS_EXTENDING(Drawable, Emitters, Duration, Loops, PlaysOnEnable, Prewarm, FollowsObject, Tint)

  ParticleEffect() : Drawable(DrawQueue::Transparent) {}

  /// Starts from the beginning; particles that are under way stay.
  void Play();
  /// Stops emitting; particles that are under way stay.
  void Stop() { isEmitting = false; }
  /// Removes the particles, as it also does when it stops running.
  void Clear() { particles.clear(); }

  /// True while it emits or has particles.
  bool IsPlaying() const { return isEmitting || !particles.empty(); }
  int ParticleCount() const { return static_cast<int>(particles.size()); }

  std::optional<BoundingSphere> Bounds() const override;
  void Draw(const RenderView& view, Batcher& batch) override;

  /// A later emitter is drawn over an earlier one.
  std::vector<ParticleEmitter> Emitters;
  /// For how many seconds the rates run, and the length of one loop.
  float Duration = 1;
  bool Loops = false;
  /// So that a pooled effect plays each time it is taken out.
  bool PlaysOnEnable = true;
  /// It starts as if it had already played for so many seconds.
  float Prewarm = 0;
  /// Otherwise particles stay behind when the object moves.
  bool FollowsObject = true;
  Color Tint;

 private:
  struct Particle {
    int Emitter;
    float Age, Lifetime;
    /// The object's world position at the particle's birth.
    Vec3 Origin;
    /// Relative to the object.
    Vec3 Start, Velocity;
    float Size, Rotation, Spin;
    Color Tint;
  };

  void OnLoaded() override;
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnLateFrame() override;

  void Advance(float seconds);
  void EmitBetween(int emitterIndex, double from, double to);
  void Emit(int emitterIndex, float age);
  bool IsInCanvas() const { return Queue == DrawQueue::InCanvas; }
  void DrawParticle(const Particle& particle, const RenderView& view, Batcher& batch) const;

  std::vector<Particle> particles;
  RandomStream random;
  double time = 0;
  /// How far from the object a particle can get, in its units.
  float reach = 0;
  bool isEmitting = false;
};

}  // namespace engine
