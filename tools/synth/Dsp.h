#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

namespace synth {

inline constexpr int SampleRate = 44100;

using Signal = std::vector<float>;

inline std::size_t ToSamples(double seconds) {
  return static_cast<std::size_t>(std::llround(seconds * SampleRate));
}
float SemitonesToRatio(float semitones);
float DecibelsToGain(float decibels);

/// White noise that is the same on every machine.
class Noise {
 public:
  explicit Noise(std::uint32_t seed) : state(seed * 2654435761u | 1) {}

  /// Uniform in [-1, 1].
  float Next() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return static_cast<float>(static_cast<std::int32_t>(state)) / 2147483648.f;
  }

 private:
  std::uint32_t state;
};

/// A two-pole state-variable filter, which stays stable while its cutoff is swept.
class Filter {
 public:
  struct Output {
    float Low, Band, High;
  };

  void Tune(float cutoff, float resonance);
  Output Process(float input);

 private:
  float warp = 0, damping = 1, scale = 1;
  float bandState = 0, lowState = 0;
};

/// Adds `source` at `offset`, lengthening `target` as needed.
void MixInto(Signal& target, const Signal& source, std::size_t offset, float gain);
void Scale(Signal& signal, float gain);
float Peak(const Signal& signal);
void NormalizePeak(Signal& signal, float peak);
void HighPass(Signal& signal, float cutoff);
/// The RMS of the loudest stretch of `seconds`, discounting the deep bass that a phone cannot play.
float Loudness(const Signal& signal, float seconds);
void AddEcho(Signal& signal, float gap, float feedback);
/// The ring of a room alone. Different `side`s give unrelated rings, for stereo.
Signal Reverberate(const Signal& signal, float ringTime, int side);
/// Drops the inaudible end and fades what is left to zero.
void TrimTail(Signal& signal);
/// Lays everything beyond `length` over the beginning, so that the signal loops without a seam.
void WrapAround(Signal& signal, std::size_t length);
/// A loop at half the rate, rid first of the highs that the lower rate cannot hold. Its end leads into its
/// start as it does when it loops, so the seam stays clean.
Signal HalveRate(const Signal& loop);

}  // namespace synth
