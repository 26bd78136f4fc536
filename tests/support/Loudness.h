#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <span>
#include <utility>
#include <vector>

#include "engine/audio/AudioOutput.h"

namespace engine {

/// Loudness as broadcasters measure it: both sides weighted as the ear hears them (a lift above 1.7 kHz, a
/// cut below 40 Hz), averaged in 400 ms blocks, in LUFS. Samples are left and right in turn at the recording
/// rate.
class Loudness {
 public:
  static constexpr double BlockSeconds = 0.4;
  /// Said of silence.
  static constexpr double Silent = -std::numeric_limits<double>::infinity();

  /// The loudness of the whole, leaving out the blocks under -70 LUFS and then those 10 LU under the rest, so
  /// that pauses do not count.
  static double Integrated(std::span<const float> samples) {
    std::vector<double> powers = BlockPowers(samples, BlockSeconds / 4);
    const auto meanOver = [&](double gate) {
      double sum = 0;
      int count = 0;
      for (double power : powers) {
        if (ToLufs(power) > gate) sum += power, ++count;
      }
      return count == 0 ? Silent : ToLufs(sum / count);
    };
    const double ungated = meanOver(-70);
    return ungated == Silent ? Silent : meanOver(ungated - 10);
  }

  /// The loudness of the 400 ms before each step of `stepSeconds`.
  static std::vector<double> Momentary(std::span<const float> samples, double stepSeconds) {
    std::vector<double> levels;
    for (double power : BlockPowers(samples, stepSeconds)) levels.push_back(ToLufs(power));
    return levels;
  }

 private:
  static constexpr int Rate = AudioOutput::RecordingRate;

  struct Biquad {
    double B0, B1, B2, A1, A2;
    double X1 = 0, X2 = 0, Y1 = 0, Y2 = 0;

    double operator()(double x) {
      const double y = B0 * x + B1 * X1 + B2 * X2 - A1 * Y1 - A2 * Y2;
      X2 = std::exchange(X1, x);
      Y2 = std::exchange(Y1, y);
      return y;
    }
  };

  static double ToLufs(double power) { return power > 0 ? -0.691 + 10 * std::log10(power) : Silent; }

  /// The ear's weighting as two filters: a shelf that lifts the highs by 4 dB, and a high pass.
  static std::pair<Biquad, Biquad> Weighting() {
    const double shelfK = std::tan(std::numbers::pi * 1681.974450955533 / Rate), shelfQ = 0.7071752369554196;
    const double high = std::pow(10, 3.999843853973347 / 20), band = std::pow(high, 0.4996667741545416);
    const double shelfA0 = 1 + shelfK / shelfQ + shelfK * shelfK;
    const Biquad shelf{
        (high + band * shelfK / shelfQ + shelfK * shelfK) / shelfA0, 2 * (shelfK * shelfK - high) / shelfA0,
        (high - band * shelfK / shelfQ + shelfK * shelfK) / shelfA0, 2 * (shelfK * shelfK - 1) / shelfA0,
        (1 - shelfK / shelfQ + shelfK * shelfK) / shelfA0};
    const double passK = std::tan(std::numbers::pi * 38.13547087602444 / Rate), passQ = 0.5003270373238773;
    const double passA0 = 1 + passK / passQ + passK * passK;
    const Biquad pass{1, -2, 1, 2 * (passK * passK - 1) / passA0,
                      (1 - passK / passQ + passK * passK) / passA0};
    return {shelf, pass};
  }

  /// The weighted mean square of both sides together in each 400 ms block, the blocks starting `stepSeconds`
  /// apart.
  static std::vector<double> BlockPowers(std::span<const float> samples, double stepSeconds) {
    const std::size_t frames = samples.size() / 2;
    std::vector<double> squares(frames + 1);  // Running sums, for blocks that overlap.
    std::array<std::pair<Biquad, Biquad>, 2> filters{Weighting(), Weighting()};
    for (std::size_t frame = 0; frame < frames; ++frame) {
      double square = 0;
      for (int side = 0; side < 2; ++side) {
        auto& [shelf, pass] = filters[side];
        const double weighted = pass(shelf(samples[2 * frame + side]));
        square += weighted * weighted;
      }
      squares[frame + 1] = squares[frame] + square;
    }
    const auto block = static_cast<std::size_t>(BlockSeconds * Rate);
    const auto step = static_cast<std::size_t>(stepSeconds * Rate);
    std::vector<double> powers;
    for (std::size_t end = block; end <= frames; end += step) {
      powers.push_back((squares[end] - squares[end - block]) / static_cast<double>(block));
    }
    return powers;
  }
};

}  // namespace engine
