#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/Audio.h"

namespace engine {

/// Measures what the engine has played since the last `Recording` was made, or since `Audio::StartRecording`.
struct Recording {
  enum Side { Left, Right };

  std::vector<float> Samples = Audio::Get().TakeRecording();

  float Peak() const {
    float peak = 0;
    for (float sample : Samples) peak = std::max(peak, std::abs(sample));
    return peak;
  }

  /// The root mean square.
  float Level(Side side = Left) const {
    double energy = 0;
    for (std::size_t i = side; i < Samples.size(); i += 2) energy += Samples[i] * Samples[i];
    return static_cast<float>(std::sqrt(2 * energy / static_cast<double>(Samples.size())));
  }

  /// Dither leaves a trace even in silence.
  bool IsSilent() const { return !Samples.empty() && Peak() < 1e-4f; }
};

}  // namespace engine
