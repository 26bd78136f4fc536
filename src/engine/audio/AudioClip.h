#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

/// A 16-bit WAV file. Opening reads only its header, so a run without sound never touches the samples.
class AudioClip {
 public:
  /// Throws, naming the file, when it is cut short or not 16-bit mono or stereo.
  explicit AudioClip(std::filesystem::path file);
  /// The name "melee/SwordHit1" is the file "sounds/melee/SwordHit1.wav".
  static std::unique_ptr<AudioClip> LoadAsset(const std::string& name);

  int Channels() const { return channels; }
  int SampleRate() const { return sampleRate; }
  /// In seconds, at pitch 1.
  double Length() const { return static_cast<double>(Frames()) / sampleRate; }
  /// A frame holds one sample of each channel.
  std::size_t Frames() const { return sampleCount / channels; }

  /// The samples of all channels, interleaved. Safe on any thread.
  std::vector<std::int16_t> ReadSamples() const;
  /// For reading the clip a piece at a time with `ReadFrames`.
  std::ifstream OpenFile() const;
  /// Fills `samples` with the frames from `frame` on, interleaved. Throws like the constructor when the file
  /// has been cut short since.
  void ReadFrames(std::ifstream& stream, std::size_t frame, std::span<std::int16_t> samples) const;

 private:
  std::filesystem::path file;
  int channels = 0;
  int sampleRate = 0;
  std::size_t sampleCount = 0;
};

}  // namespace engine
