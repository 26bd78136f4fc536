/*
 * Turns float signals into an uncompressed WAV file, built whole in memory and then written at
 * once. The header can go first because its sizes follow from the frame count alone; the samples
 * follow it, interleaved frame by frame. Every number passes through one helper that fixes the
 * byte order.
 */
#include "synth/WaveWriter.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>
#include <string>

namespace synth {
namespace {

constexpr std::size_t BytesPerSample = 2;
constexpr std::size_t HeaderBytesAfterSize = 36;
constexpr std::size_t FormatBytes = 16;
constexpr std::size_t PcmFormat = 1;
constexpr float FullScale = 32767;

void AppendNumber(std::string& bytes, std::size_t number, std::size_t width) {
  // Low byte first, whatever the host's order: 258 in two bytes becomes 2, 1. Higher bytes are
  // dropped.
  for (std::size_t i = 0; i < width; ++i) bytes.push_back(static_cast<char>(number >> (8 * i)));
}

std::string Header(std::size_t channels, std::size_t frames, std::size_t rate) {
  const std::size_t frameBytes = channels * BytesPerSample;
  std::string bytes = "RIFF";
  AppendNumber(bytes, HeaderBytesAfterSize + frames * frameBytes, 4);
  bytes += "WAVEfmt ";
  AppendNumber(bytes, FormatBytes, 4);
  AppendNumber(bytes, PcmFormat, 2);
  AppendNumber(bytes, channels, 2);
  AppendNumber(bytes, rate, 4);
  AppendNumber(bytes, rate * frameBytes, 4);
  AppendNumber(bytes, frameBytes, 2);
  AppendNumber(bytes, BytesPerSample * 8, 2);
  bytes += "data";
  AppendNumber(bytes, frames * frameBytes, 4);
  return bytes;
}

}  // namespace

void WriteWave(const std::filesystem::path& path, std::span<const Signal> channels, int rate) {
  // The first channel sets the length, so there must be one, and no other may be shorter.
  const std::size_t frames = channels.front().size();
  std::string bytes = Header(channels.size(), frames, static_cast<std::size_t>(rate));
  for (std::size_t i = 0; i < frames; ++i) {
    for (const Signal& channel : channels) {
      const long sample = std::lround(std::clamp(channel[i], -1.f, 1.f) * FullScale);
      // The cast wraps a negative sample, whose low two bytes are then its two's complement: -1
      // gives FF FF.
      AppendNumber(bytes, static_cast<std::size_t>(sample), BytesPerSample);
    }
  }
  std::ofstream file(path, std::ios::binary);
  // Flushing before the test brings out write errors that buffering would still hide.
  if (!(file << bytes).flush()) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace synth
