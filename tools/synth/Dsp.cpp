/*
 * The signal tools that the voices and the final mix are built from. They work on whole mono
 * buffers in memory, mostly in place, and the ones that ring or repeat lengthen the buffer to make
 * room. Filter keeps its state from sample to sample, so each pass over a signal needs a filter of
 * its own. Reverberate sums parallel delay lines and then blurs the sum through diffusers in a
 * row.
 */
#include "synth/Dsp.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace synth {
namespace {

constexpr float FlatResonance = 0.707f;
constexpr float AudibleBass = 160;
// A share of the peak, about -54 dB.
constexpr float Inaudible = 0.002f;
constexpr float TailFade = 0.02f;
/// Under half of the halved rate, with three filters in a row to keep what lies above from folding back.
constexpr float HalfRateCutoff = 8000;
constexpr int HalfRateFilters = 3;

// Prime delays in samples, so that the reflections of the room never line up.
constexpr std::array<std::size_t, 6> WallDelays{1031, 1213, 1381, 1549, 1733, 1907};
constexpr std::array<std::size_t, 3> DiffuserDelays{149, 337, 523};
// Added to each delay for side 1, about a millisecond, so that the two channels ring differently.
constexpr std::size_t SideOffset = 46;
constexpr float WallBrightness = 0.55f;
constexpr float Diffusion = 0.6f;

void AddWall(Signal& room, const Signal& input, std::size_t delay, float ringTime) {
  // The loss for one trip round the line, chosen so that the trips within `ringTime` add up to 60
  // dB. A delay of 1031 samples and a ring of 1.5 s give -0.94 dB a trip, a gain of about 0.9.
  const float feedback = DecibelsToGain(-60.f * static_cast<float>(delay) / SampleRate / ringTime);
  Signal line(delay);
  float dulled = 0;
  for (std::size_t i = 0, at = 0; i < room.size(); ++i, at = at + 1 == delay ? 0 : at + 1) {
    room[i] += line[at] / WallDelays.size();
    // A one-pole low-pass inside the loop, so the highs die sooner than `ringTime` says.
    dulled += (line[at] - dulled) * WallBrightness;
    line[at] = input[i] + dulled * feedback;
  }
}

// An all-pass: it smears each reflection into many without favouring any frequency over the whole
// ring.
void Diffuse(Signal& room, std::size_t delay) {
  Signal line(delay);
  for (std::size_t i = 0, at = 0; i < room.size(); ++i, at = at + 1 == delay ? 0 : at + 1) {
    const float delayed = line[at];
    line[at] = room[i] + delayed * Diffusion;
    room[i] = delayed - line[at] * Diffusion;
  }
}

}  // namespace

float SemitonesToRatio(float semitones) { return std::exp2(semitones / 12); }

float DecibelsToGain(float decibels) { return std::pow(10.f, decibels / 20); }

void Filter::Tune(float cutoff, float resonance) {
  // The tangent shoots up towards half the sample rate, so the cutoff is held to 0.45 of the rate,
  // 19845 Hz. Tune leaves the state alone and can be called in the middle of a signal.
  warp = std::tan(std::numbers::pi_v<float> * std::min(cutoff / SampleRate, 0.45f));
  damping = 1 / resonance;
  scale = 1 / (1 + warp * (warp + damping));
}

Filter::Output Filter::Process(float input) {
  const float high = (input - (damping + warp) * bandState - lowState) * scale;
  const float band = warp * high + bandState;
  const float low = warp * band + lowState;
  bandState = warp * high + band;
  lowState = warp * band + low;
  // Scaling by the damping keeps the band's peak at a gain of 1 whatever the resonance.
  return {low, band * damping, high};
}

void MixInto(Signal& target, const Signal& source, std::size_t offset, float gain) {
  target.resize(std::max(target.size(), offset + source.size()));
  for (std::size_t i = 0; i < source.size(); ++i) target[offset + i] += source[i] * gain;
}

void Scale(Signal& signal, float gain) {
  for (float& sample : signal) sample *= gain;
}

float Peak(const Signal& signal) {
  float peak = 0;
  for (float sample : signal) peak = std::max(peak, std::abs(sample));
  return peak;
}

void NormalizePeak(Signal& signal, float peak) {
  // Silence stays as it is, which avoids a division by zero.
  if (const float current = Peak(signal); current > 0) Scale(signal, peak / current);
}

void HighPass(Signal& signal, float cutoff) {
  Filter filter;
  filter.Tune(cutoff, FlatResonance);
  for (float& sample : signal) sample = filter.Process(sample).High;
}

// Keeps a running sum of squares over the window. A signal shorter than the window is still
// divided by the whole window: 0.05 s at an RMS of 0.2 measures 0.14 in a window of 0.1 s.
float Loudness(const Signal& signal, float seconds) {
  Signal heard = signal;
  HighPass(heard, AudibleBass);
  const std::size_t window = ToSamples(seconds);
  double energy = 0, loudest = 0;
  for (std::size_t i = 0; i < heard.size(); ++i) {
    energy += heard[i] * heard[i];
    if (i >= window) energy -= heard[i - window] * heard[i - window];
    loudest = std::max(loudest, energy);
  }
  return static_cast<float>(std::sqrt(loudest / static_cast<double>(window)));
}

void AddEcho(Signal& signal, float gap, float feedback) {
  if (feedback <= 0) return;
  const std::size_t delay = ToSamples(gap);
  // Enough repeats to fall below Inaudible: at a feedback of 0.5 that is 9, as 0.5^9 is 0.00195.
  // The feedback must stay below 1, where the logarithm reaches 0.
  const auto repeats = static_cast<std::size_t>(std::log(Inaudible) / std::log(feedback)) + 1;
  signal.resize(signal.size() + delay * repeats);
  float dulled = 0;
  // Goes forward in place, so each echo is read back as the source of the next.
  for (std::size_t i = delay; i < signal.size(); ++i) {
    dulled += (signal[i - delay] - dulled) * WallBrightness;
    signal[i] += dulled * feedback;
  }
}

Signal Reverberate(const Signal& signal, float ringTime, int side) {
  Signal input = signal;
  input.resize(signal.size() + ToSamples(ringTime));
  HighPass(input, AudibleBass);
  Signal room(input.size());
  const std::size_t offset = SideOffset * static_cast<std::size_t>(side);
  for (std::size_t delay : WallDelays) AddWall(room, input, delay + offset, ringTime);
  for (std::size_t delay : DiffuserDelays) Diffuse(room, delay + offset);
  return room;
}

void TrimTail(Signal& signal) {
  // For pure silence the floor is 0 and the signal ends up empty.
  const float floor = Peak(signal) * Inaudible;
  while (!signal.empty() && std::abs(signal.back()) <= floor) signal.pop_back();
  const std::size_t fade = std::min(ToSamples(TailFade), signal.size() / 2);
  for (std::size_t i = 0; i < fade; ++i) {
    signal[signal.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
  }
}

void WrapAround(Signal& signal, std::size_t length) {
  // The modulo lets a tail longer than the loop go round several times. `length` must be above 0.
  for (std::size_t i = length; i < signal.size(); ++i) signal[i % length] += signal[i];
  signal.resize(length);
}

Signal HalveRate(const Signal& loop) {
  std::array<Filter, HalfRateFilters> filters;
  for (Filter& filter : filters) filter.Tune(HalfRateCutoff, FlatResonance);
  Signal halved;
  halved.reserve(loop.size() / 2 + 1);
  // The first round only brings the filters to where the loop leaves them.
  for (int round = 0; round < 2; ++round) {
    for (std::size_t i = 0; i < loop.size(); ++i) {
      float sample = loop[i];
      for (Filter& filter : filters) sample = filter.Process(sample).Low;
      // Filters run on every sample, and only then is every second one dropped.
      if (round == 1 && i % 2 == 0) halved.push_back(sample);
    }
  }
  return halved;
}

}  // namespace synth
