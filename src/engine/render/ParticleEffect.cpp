/*
 * Emits particles and draws them as quads, computing each path from the particle's age instead of
 * moving it step by step. While the effect plays, `OnLateFrame` calls `Advance`, which ages the
 * particles, has `EmitBetween` find the births that fall in the step, and drops the dead. `Draw`
 * changes none of this and only reads the particles. `Play` must run before `Bounds` means
 * anything, since it works out `reach`.
 */
#include "engine/render/ParticleEffect.h"

#include <cmath>

#include "engine/base/Clock.h"
#include "engine/base/Json.h"
#include "engine/render/Batcher.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

/// The rotation of a particle's quad, before its own spin.
Quat Orientation(ParticleFacing facing, Quat cameraRotation, Vec3 velocity) {
  if (facing == ParticleFacing::Ground) return LookRotation(-AxisUp, AxisForward);
  // Faces the way the camera looks, with the flight direction as its up, so a stretched sprite
  // trails along its path.
  if (facing == ParticleFacing::Velocity) return LookRotation(cameraRotation * AxisForward, velocity);
  return cameraRotation;
}

}  // namespace

void ParticleEffect::Play() {
  reach = 0;
  for (const ParticleEmitter& emitter : Emitters) reach = std::max(reach, emitter.Reach());
  time = 0;
  isEmitting = true;
  // One big step is enough, because births are placed at their exact times and paths depend on age
  // alone.
  if (Prewarm > 0) Advance(Prewarm);
}

// Particles that stay behind can be anywhere the object has been, so no sphere around it would
// hold them. The length of the scale is at least its largest part: (1, 1, 1) gives about 1.73.
std::optional<BoundingSphere> ParticleEffect::Bounds() const {
  if (!FollowsObject) return std::nullopt;
  return BoundingSphere{Object().Position(), reach * glm::length(Object().WorldScale())};
}

void ParticleEffect::Draw(const RenderView& view, Batcher& batch) {
  for (int emitter = 0; emitter < std::ssize(Emitters); ++emitter) {
    for (const Particle& particle : particles) {
      if (particle.Emitter == emitter) DrawParticle(particle, view, batch);
    }
  }
}

void ParticleEffect::OnLoaded() {
  // Bursts repeat with this period and `EmitBetween` divides by it.
  if (Duration <= 0) throw DataError(fmt::format("the Duration must be above 0, not {}", Duration));
  // Room for each emitter's burst and for as much of its stream as lives at once, so that a pooled effect's
  // first play does not allocate in the middle of a battle.
  float most = 0;
  for (const ParticleEmitter& emitter : Emitters) {
    most += static_cast<float>(emitter.Burst) + std::ceil(emitter.Rate * emitter.Lifetime.y);
  }
  particles.reserve(static_cast<std::size_t>(most));
}

void ParticleEffect::OnCreate() { random = RandomStream(Renderer::Get().EffectSeeds.Next()); }

void ParticleEffect::OnEnable() {
  Drawable::OnEnable();
  if (PlaysOnEnable) Play();
}

void ParticleEffect::OnDisable() {
  Drawable::OnDisable();
  Stop();
  // Clearing a vector keeps its memory, so the room reserved in `OnLoaded` serves the next play
  // too.
  Clear();
}

void ParticleEffect::OnLateFrame() {
  if (IsPlaying()) Advance(IsInCanvas() ? UnscaledFrameTime() : FrameTime());
}

// Ages the old particles before emitting, because new ones already get their age at the end of the
// step. Removal comes last, so a long step also drops those that were born and died within it.
void ParticleEffect::Advance(float seconds) {
  for (Particle& particle : particles) particle.Age += seconds;
  if (isEmitting) {
    const double from = std::exchange(time, time + seconds);
    for (int i = 0; i < std::ssize(Emitters); ++i) EmitBetween(i, from, time);
    isEmitting = Loops || std::ranges::any_of(Emitters, [this](const ParticleEmitter& emitter) {
                   // Only an emitter with a rate needs the whole Duration; a burst is over once
                   // its delay has passed. The comparison includes equality because a step that
                   // ends exactly on the delay has not yet emitted the burst.
                   return time <= emitter.Delay + (emitter.Rate > 0 ? Duration : 0);
                 });
  }
  std::erase_if(particles, [](const Particle& particle) { return particle.Age >= particle.Lifetime; });
}

void ParticleEffect::EmitBetween(int emitterIndex, double from, double to) {
  const ParticleEmitter& emitter = Emitters[emitterIndex];
  from = std::max(from - emitter.Delay, 0.0);
  to -= emitter.Delay;
  const double end = Loops ? to : std::min<double>(to, Duration);
  const auto emitEvery = [&](double period, int count) {
    for (double n = std::ceil(from / period); n * period < end; ++n) {
      for (int i = 0; i < count; ++i) Emit(emitterIndex, static_cast<float>(to - n * period));
    }
  };
  emitEvery(Duration, emitter.Burst);
  if (emitter.Rate > 0) emitEvery(1.0 / emitter.Rate, 1);
}

void ParticleEffect::Emit(int emitterIndex, float age) {
  const ParticleEmitter& emitter = Emitters[emitterIndex];
  const auto pick = [this](Vec2 range) { return random.Range(range.x, range.y); };
  const ParticleEmitter::Launch launch = emitter.PickLaunch(random, IsInCanvas());
  const int colorCount = static_cast<int>(emitter.Colors.size());
  // The members are filled in the order written, so the same seed gives the same particles; moving
  // or adding a pick changes all that follow.
  particles.push_back({.Emitter = emitterIndex,
                       .Age = age,
                       .Lifetime = pick(emitter.Lifetime),
                       .Origin = Object().Position(),
                       .Start = launch.Start,
                       .Velocity = launch.Direction * pick(emitter.Speed),
                       .Size = pick(emitter.Size),
                       .Rotation = pick(emitter.Rotation),
                       .Spin = pick(emitter.Spin),
                       .Tint = colorCount > 0 ? emitter.Colors[random.Range(0, colorCount)] : Color::White});
}

void ParticleEffect::DrawParticle(const Particle& particle, const RenderView& view, Batcher& batch) const {
  const ParticleEmitter& emitter = Emitters[particle.Emitter];
  // Drops the translation and keeps rotation and scale; the length of the up axis then serves as
  // the one scale for sizes and gravity.
  const glm::mat3 axes(Object().WorldMatrix());
  const float scale = glm::length(axes[1]);
  const float life = particle.Age / particle.Lifetime;
  const float halfWidth = particle.Size * emitter.SizeOverLife.Evaluate(life) * scale / 2;

  const Vec2 travel = emitter.TravelAt(particle.Age);
  const Vec3 launched = axes * particle.Velocity;
  const Vec3 gravity = emitter.Gravity * scale;
  const Vec3 origin = FollowsObject ? Object().Position() : particle.Origin;
  Vec3 center = origin + axes * particle.Start + launched * travel.x + gravity * travel.y;
  // Brought nearer by its own size, a puff is not cut off by the ground or the body that it comes from.
  if (!IsInCanvas() && emitter.Facing != ParticleFacing::Ground)
    center -= view.Rotation * AxisForward * halfWidth;

  // The derivative of the path above: 1 - Drag * travel.x is the share of launch speed that drag
  // has left, and gravity has added travel.x times itself.
  const Vec3 velocity = launched * (1 - emitter.Drag * travel.x) + gravity * travel.x;
  const Quat rotation = Orientation(emitter.Facing, view.Rotation, velocity) *
                        AngleAxis(particle.Rotation + particle.Spin * particle.Age, AxisForward);
  // `Flutter` is in turns a second: at 2, a quarter of a second makes half a turn, where the
  // cosine is -1 and the quad is mirrored. The rotation shifts the phase so that particles do not
  // flip in unison.
  const float turnOver = glm::two_pi<float>() * emitter.Flutter * particle.Age + particle.Rotation;
  const float shownWidth = emitter.Flutter > 0 ? std::cos(turnOver) : 1;
  batch.AddQuad(emitter.Sprite, center, rotation * AxisRight * (halfWidth * shownWidth),
                rotation * AxisUp * (halfWidth * emitter.Stretch),
                Tint * particle.Tint * emitter.TintAt(life), Paint::AdditiveIf(emitter.IsAdditive));
}

}  // namespace engine
