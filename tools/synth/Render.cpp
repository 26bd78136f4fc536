/*
 * Turns effects and scores into finished signals, ready to be written. Both get their raw sound
 * from RenderLayers, then pass through echo, room, a rumble filter and a final levelling. An
 * effect is trimmed at its end, while a score is folded back onto its own start so that it loops.
 * Random numbers are seeded from names, so the same recipe gives the same sound each time.
 */
#include "synth/Render.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <stdexcept>
#include <tuple>

#include "synth/Pattern.h"
#include "synth/Voice.h"

namespace synth {
namespace {

// The highest peak let out of the final levelling, about 1 dB below full scale.
constexpr float Ceiling = 0.89f;
constexpr float Rumble = 30;
constexpr float EffectDecibels = -15;
constexpr float EffectWindow = 0.1f;
constexpr float ScoreDecibels = -17;
constexpr float ScoreWindow = 3;
constexpr float VariantLooseness = 0.3f;
/// A note is rendered in this many takes, used in turn, so that repeats do not sound stamped.
constexpr int Takes = 3;

Noise NoiseFor(const std::string& name, int variant) {
  auto seed = static_cast<std::uint32_t>(variant);
  for (char letter : name) seed = seed * 31 + static_cast<unsigned char>(letter);
  return Noise(seed);
}

/// Lays the track's patterns end to end until they fill the score.
std::vector<Note> Arrange(const Track& track, const Score& score) {
  Pattern round;
  for (const std::string& name : SplitWords(track.Order.empty() ? score.Chords : track.Order)) {
    const Pattern pattern = name == "_" ? Pattern{{}, StepsPerBar} : ParsePattern(track.Patterns[name]);
    if (pattern.Steps % StepsPerBar != 0) {
      throw std::runtime_error(fmt::format("pattern '{}' of '{}' ends inside a bar", name, track.Name));
    }
    for (Note note : pattern.Notes) {
      note.Step += round.Steps;
      round.Notes.push_back(note);
    }
    round.Steps += pattern.Steps;
  }
  const int steps = score.Bars * StepsPerBar;
  // A score of 8 bars takes a round of 4 bars twice, but refuses one of 3, since 128 steps leave
  // 32 over. The test for zero comes first because the remainder would divide by it.
  if (round.Steps == 0 || steps % round.Steps != 0) {
    throw std::runtime_error(fmt::format("the {} bars of '{}' do not fill the score's {}",
                                         round.Steps / StepsPerBar, track.Name, score.Bars));
  }
  std::vector<Note> notes;
  for (int start = 0; start < steps; start += round.Steps) {
    for (Note note : round.Notes) {
      note.Step += start;
      notes.push_back(note);
    }
  }
  return notes;
}

// At a tempo of 120 a beat lasts 0.5 s and a step 0.125 s.
double StepSeconds(const Score& score) { return 60.0 / score.Tempo * 4 / StepsPerBar; }

Signal RenderTrack(const Track& track, const Score& score) {
  Noise noise = NoiseFor(track.Name, 0);
  // Keyed by pitch, length and take, so each combination is rendered once and reused. Takes differ
  // because they all draw on the one `noise`, which moves on with each rendering.
  std::map<std::tuple<int, int, int>, Signal> takes;
  Signal signal;
  int played = 0;
  for (const Note& note : Arrange(track, score)) {
    Signal& take = takes[{note.Semitones, note.Steps, played++ % Takes}];
    if (take.empty()) {
      const Stroke stroke{.Semitones = static_cast<float>(note.Semitones + track.Transpose),
                          .Seconds = static_cast<float>(note.Steps * StepSeconds(score))};
      take = RenderLayers(track.Layers, stroke, noise);
    }
    // Velocity is applied here and not in the take, so hard and soft notes share the same
    // renderings.
    MixInto(signal, take, ToSamples(note.Step * StepSeconds(score)), note.Velocity * track.Gain);
  }
  AddEcho(signal, track.Echo.Time, track.Echo.Mix);
  return signal;
}

}  // namespace

Signal RenderEffect(const Effect& effect, int variant) {
  Noise noise = NoiseFor(effect.Name, variant);
  Stroke stroke;
  if (effect.Variants > 1) {
    // Runs from -1 to 1 across the variants. With three of them and a Variation of 1.5, they sit
    // at -1.5, 0 and 1.5 semitones.
    const float place = 2.f * static_cast<float>(variant) / static_cast<float>(effect.Variants - 1) - 1;
    stroke.Semitones = effect.Variation * place;
    stroke.Looseness = effect.Variation * VariantLooseness;
    // Moves the filters along with the pitch, by a factor of 1.09 for 1.5 semitones.
    stroke.Brightness = SemitonesToRatio(stroke.Semitones);
  }
  Signal signal = RenderLayers(effect.Layers, stroke, noise);
  // The levelling below divides by the peak and the loudness, so silence has to stop here.
  if (Peak(signal) == 0) throw std::runtime_error(fmt::format("'{}' is silent", effect.Name));
  if (effect.Drive > 0) {
    // Sets the level that goes into the saturation, so Drive has the same effect however loud the
    // layers came out.
    NormalizePeak(signal, effect.Drive);
    for (float& sample : signal) sample = std::tanh(sample);
  }
  AddEcho(signal, effect.Echo.Time, effect.Echo.Mix);
  if (effect.Reverb.Mix > 0)
    MixInto(signal, Reverberate(signal, effect.Reverb.Time, 0), 0, effect.Reverb.Mix);
  HighPass(signal, Rumble);
  TrimTail(signal);
  // Aims at the loudness unless the peak would pass the ceiling. With a loudness of 0.1 and a peak
  // of 0.8 the gains are 1.78 and 1.11, and the smaller one wins.
  Scale(signal,
        std::min(DecibelsToGain(EffectDecibels) / Loudness(signal, EffectWindow), Ceiling / Peak(signal)));
  return signal;
}

std::array<Signal, 2> RenderScore(const Score& score) {
  if (score.SampleRate != SampleRate && score.SampleRate != SampleRate / 2) {
    throw std::runtime_error(fmt::format("'{}' cannot be written at {} Hz", score.Name, score.SampleRate));
  }
  std::array<Signal, 2> sides;
  Signal send;
  for (const Track& track : score.Tracks) {
    const Signal signal = RenderTrack(track, score);
    // Equal-power panning: -1 is fully left, 1 fully right, and the centre gives both sides 0.707.
    const float angle = (track.Pan + 1) * std::numbers::pi_v<float> / 4;
    MixInto(sides[0], signal, 0, std::cos(angle));
    MixInto(sides[1], signal, 0, std::sin(angle));
    MixInto(send, signal, 0, track.Reverb);
  }
  float loudness = 0;
  for (int side = 0; Signal & signal : sides) {
    MixInto(signal, Reverberate(send, score.ReverbTime, side++), 0, 1);
    HighPass(signal, Rumble);
    // Done after the reverb is mixed in, so that the ring at the end sounds on over the start.
    WrapAround(signal, ToSamples(score.Bars * StepsPerBar * StepSeconds(score)));
    loudness = std::max(loudness, Loudness(signal, ScoreWindow));
  }
  // One gain for both sides, taken from the louder, keeps the stereo balance. That is why both
  // must be measured before either is scaled.
  const float gain = DecibelsToGain(ScoreDecibels) / loudness;
  for (Signal& signal : sides) {
    // Quiet samples pass almost unchanged, while loud ones bend smoothly towards the ceiling.
    for (float& sample : signal) sample = Ceiling * std::tanh(sample * gain / Ceiling);
    if (score.SampleRate < SampleRate) signal = HalveRate(signal);
  }
  return sides;
}

}  // namespace synth
