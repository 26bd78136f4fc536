/*
 * Synthesizes the layers of a sound and sums them. RenderLayers passes each layer to AddRepeats,
 * which reads the layer's own pattern and renders a fresh Voice for each note in it. A Voice makes
 * the raw wave, then applies drive, filters and envelope and sets the peak. All of them draw from
 * one Noise in turn, so the order of layers and notes affects the random parts of the result.
 */
#include "synth/Voice.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "synth/Pattern.h"

namespace synth {
namespace {

constexpr float Turn = 2 * std::numbers::pi_v<float>;
constexpr float SixtyDecibels = 6.908f;  // In nepers.
// Pitch and cutoffs are refreshed once in this many samples, about 0.36 ms, which spares a power
// and a tangent for each sample.
constexpr std::size_t RetuneInterval = 16;
constexpr float FormantResonance = 6;
constexpr float PartialDamping = 0.35f;
constexpr float ScatterSemitones = 6;

float TimeOf(std::size_t sample) { return static_cast<float>(sample) / SampleRate; }

float Fade(float time, float sixtyDecibelTime) { return std::exp(-SixtyDecibels * time / sixtyDecibelTime); }

// Interpolates by ratio, so 880 to 220 passes 440 halfway. The values must be above 0 and the
// sweep must not be empty, which the callers check.
float ValueAt(const Sweep& sweep, float progress) {
  const float position = std::min(progress, 1.f) * static_cast<float>(sweep.size() - 1);
  const auto index = static_cast<std::size_t>(position);
  if (index + 1 >= sweep.size()) return sweep.back();
  return sweep[index] * std::pow(sweep[index + 1] / sweep[index], position - static_cast<float>(index));
}

/// What to take off a wave near its jump so that it does not alias.
float EdgeCorrection(float phase, float step) {
  // At phase 0 this gives -1, which lifts the saw from -1 to 0. Just below phase 1 the other
  // branch pulls it from 1 to 0, so the jump becomes a short slope. `step` has to stay below 0.5
  // to keep the two zones apart.
  if (phase < step) return -(1 - phase / step) * (1 - phase / step);
  if (phase > 1 - step) return (1 + (phase - 1) / step) * (1 + (phase - 1) / step);
  return 0;
}

float SawAt(float phase, float step) { return 2 * phase - 1 - EdgeCorrection(phase, step); }

float Fraction(float value) { return value - std::floor(value); }

/// One sounding of a layer.
class Voice {
 public:
  // A sustained layer lasts for its hold and release. Without Sustain the length is attack plus
  // decay, and the length of the note does not matter.
  Voice(const Layer& layer, const Stroke& stroke, Noise& noise)
      : layer(layer),
        stroke(stroke),
        noise(noise),
        hold(layer.Hold > 0 ? layer.Hold : stroke.Seconds),
        duration(layer.Sustain > 0 ? hold + layer.Release : layer.Attack + layer.Decay),
        glide(layer.Glide > 0 ? layer.Glide : duration),
        signal(ToSamples(duration)) {}

  // Gives the signal away, so a Voice renders once. Drive comes before the envelope, so the
  // distortion does not thin out as the sound fades, and the peak is set last because all steps
  // before it change the level.
  Signal Render() && {
    if (layer.Wave == Wave::Pluck) {
      PluckString();
    } else {
      for (std::size_t i = 0; i < layer.Partials.size(); ++i) AddPartial(layer.Partials[i], i);
    }
    if (layer.Drive > 0) {
      for (float& sample : signal) sample = std::tanh(sample * layer.Drive);
    }
    ApplyFormants();
    ApplyFilter(layer.LowPass, &Filter::Output::Low);
    ApplyFilter(layer.HighPass, &Filter::Output::High);
    ApplyFilter(layer.BandPass, &Filter::Output::Band);
    for (std::size_t i = 0; i < signal.size(); ++i) signal[i] *= LevelAt(TimeOf(i));
    NormalizePeak(signal, layer.Gain);
    return std::move(signal);
  }

 private:
  float PitchAt(float time) const {
    const float vibrato = layer.Vibrato.Depth * std::sin(Turn * layer.Vibrato.Rate * time);
    return ValueAt(layer.Pitch, time / glide) * SemitonesToRatio(stroke.Semitones + vibrato);
  }

  float DecayAt(float time) const {
    // Stays at 1 during the attack. The modulation depth uses this curve too, without the attack
    // and release of LevelAt.
    return layer.Sustain + (1 - layer.Sustain) * Fade(std::max(time - layer.Attack, 0.f), layer.Decay);
  }

  float LevelAt(float time) const {
    const float attack = std::min(time / layer.Attack, 1.f);
    const float release = layer.Sustain > 0 && time > hold ? Fade(time - hold, layer.Release) : 1;
    const float tremolo = 1 - layer.Tremolo.Depth * (1 - std::cos(Turn * layer.Tremolo.Rate * time)) / 2;
    // The attack is an S-curve, flat at both ends, so it starts and lands without a click.
    return attack * attack * (3 - 2 * attack) * DecayAt(time) * release * tremolo;
  }

  float WaveAt(float phase, float step) {
    switch (layer.Wave) {
      case Wave::Triangle: return 4 * std::abs(Fraction(phase + 0.75f) - 0.5f) - 1;
      case Wave::Saw: return SawAt(phase, step);
      // Two saws half a cycle apart cancel to two flat levels: at phase 0.25 it is -0.5 - 0.5 =
      // -1.
      case Wave::Square: return SawAt(phase, step) - SawAt(Fraction(phase + 0.5f), step);
      case Wave::Noise: return noise.Next();
      // The test passes with a probability of `step`, the pitch over the sample rate, so a pitch
      // of 20 makes about 20 clicks a second.
      case Wave::Crackle: return std::abs(noise.Next()) < step ? noise.Next() : 0;
      default: return std::sin(Turn * phase);
    }
  }

  void AddPartial(float ratio, std::size_t rank) {
    // The extra loss for each sample. Over the whole duration a partial at twice the pitch loses
    // 21 dB more than the first, one at three times 42 dB.
    const float damping = Fade(std::max(ratio - 1, 0.f) * PartialDamping / SampleRate, duration);
    float gain = 1 / std::sqrt(static_cast<float>(rank + 1));
    float phase = 0, modulatorPhase = 0, step = 0, modulation = 0;
    for (std::size_t i = 0; i < signal.size(); ++i) {
      if (i % RetuneInterval == 0) {
        step = PitchAt(TimeOf(i)) * ratio / SampleRate;
        modulation = layer.Fm.Depth * DecayAt(TimeOf(i)) / Turn;
      }
      const float bend = modulation > 0 ? modulation * std::sin(Turn * modulatorPhase) : 0;
      // A partial at or above half the sample rate would alias, so it is left out. Its phase still
      // advances, and it can come back if the pitch falls.
      if (step < 0.5f) signal[i] += gain * WaveAt(Fraction(phase + bend), step);
      phase = Fraction(phase + step);
      modulatorPhase = Fraction(modulatorPhase + step * layer.Fm.Ratio);
      gain *= damping;
    }
  }

  /// A burst of noise that circles a delay of one period and grows duller with every round.
  void PluckString() {
    // The blend below averages a delay of `whole` + 0.5 + `part`. For 440 Hz the period is 99.73,
    // and 99 + 0.5 + 0.73 gives the wanted 100.23 samples.
    const float period = std::max(SampleRate / PitchAt(0) - 0.5f, 1.f);  // Averaging adds half a sample.
    const auto whole = static_cast<std::size_t>(period);
    const float part = Fraction(period);
    for (std::size_t i = 0; i < signal.size(); ++i) {
      const auto past = [&](std::size_t extra) { return signal[i - whole - extra]; };
      // The first `whole` + 2 samples are noise because the blend looks back exactly that far. Its
      // weights add up to 1.
      signal[i] = i < whole + 2 ? noise.Next() : ((1 - part) * past(0) + past(1) + part * past(2)) / 2;
    }
    // The loop passes a constant offset at full gain, so whatever offset the noise began with
    // would never fade by itself.
    HighPass(signal, PitchAt(0) / 2);
  }

  void ApplyFilter(const Sweep& cutoff, float Filter::Output::*tap) {
    if (cutoff.empty()) return;
    Filter filter;
    for (std::size_t i = 0; i < signal.size(); ++i) {
      if (i % RetuneInterval == 0) {
        filter.Tune(ValueAt(cutoff, TimeOf(i) / glide) * stroke.Brightness, layer.Resonance);
      }
      signal[i] = filter.Process(signal[i]).*tap;
    }
  }

  void ApplyFormants() {
    if (layer.Formants.empty()) return;
    Signal vowel(signal.size());
    for (float formant : layer.Formants) {
      Filter filter;
      filter.Tune(formant * stroke.Brightness, FormantResonance);
      // The formants each filter the same source and are summed. In a row, each would remove what
      // the others let through.
      for (std::size_t i = 0; i < signal.size(); ++i) vowel[i] += filter.Process(signal[i]).Band;
    }
    signal = std::move(vowel);
  }

  const Layer& layer;
  Stroke stroke;
  Noise& noise;
  // Initialized in this order, which the constructor needs: `duration` uses `hold`, and `glide`
  // and the size of `signal` use `duration`.
  float hold, duration, glide;
  Signal signal;
};

void AddRepeats(Signal& sum, const Layer& layer, Stroke stroke, Noise& noise) {
  // The envelope divides by all three times, and an empty Pitch has no value to read.
  if (layer.Pitch.empty() || std::min({layer.Attack, layer.Decay, layer.Release}) <= 0) {
    throw std::runtime_error("a layer needs a Pitch, and an Attack, a Decay and a Release above 0");
  }
  // One draw for the whole layer, so its repeats shift together. `stray` below is drawn anew for
  // each note.
  stroke.Semitones += stroke.Looseness * noise.Next();
  float gain = 1;
  for (const Note& note : ParsePattern(layer.Notes).Notes) {
    const float stray = layer.Scatter * ScatterSemitones * noise.Next();
    // At most half a step either way. The note at step 0 never moves, as it could otherwise start
    // before the signal does.
    const float lateness = note.Step > 0 ? layer.Scatter * noise.Next() / 2 : 0;
    Stroke repeat = stroke;
    repeat.Semitones += static_cast<float>(note.Semitones) + stray;
    repeat.Brightness *= SemitonesToRatio(stray);
    // A stroke without a length leaves it to the layer's own pattern. With `Every` at 0.1, "x:3"
    // holds for 0.3 s.
    if (stroke.Seconds == 0) repeat.Seconds = static_cast<float>(note.Steps) * layer.Every;
    const float start = layer.Start + (static_cast<float>(note.Step) + lateness) * layer.Every;
    MixInto(sum, Voice(layer, repeat, noise).Render(), ToSamples(start), gain * note.Velocity);
    gain *= layer.Falloff;
  }
}

}  // namespace

Signal RenderLayers(const std::vector<Layer>& layers, const Stroke& stroke, Noise& noise) {
  Signal sum;
  for (const Layer& layer : layers) AddRepeats(sum, layer, stroke, noise);
  return sum;
}

}  // namespace synth
