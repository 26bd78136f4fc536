/*
 * Checks a WAV file's header once, when the clip is made, and keeps just the path and the counts.
 * The samples are read from the file at each request, either whole by `ReadSamples` or piece by
 * piece through a stream that the caller keeps, and both ways go through `ReadFrames`.
 */
#include "engine/audio/AudioClip.h"

#include <fmt/core.h>

#include <bit>
#include <fstream>
#include <string_view>

#include "engine/assets/Assets.h"

namespace engine {
namespace {

static_assert(std::endian::native == std::endian::little, "WAV files are read as they lie");

/// The plain header, with nothing between the format and the samples.
struct WaveHeader {
  char Riff[4];
  std::uint32_t FileBytes;
  char WaveFormat[8];
  std::uint32_t FormatBytes;
  std::uint16_t Encoding, Channels;
  std::uint32_t SampleRate, BytesPerSecond;
  std::uint16_t BytesPerFrame, BitsPerSample;
  char Data[4];
  std::uint32_t DataBytes;

  bool IsPlayable() const {
    return std::string_view(Riff, 4) == "RIFF" && std::string_view(WaveFormat, 8) == "WAVEfmt " &&
           std::string_view(Data, 4) == "data" && Encoding == 1 && BitsPerSample == 16 &&
           (Channels == 1 || Channels == 2) && SampleRate > 0 && DataBytes > 0;
  }
};
// The header is read straight over the struct, and its size is also where `ReadFrames` looks for
// the first sample, so padding would shift both.
static_assert(sizeof(WaveHeader) == 44);

[[noreturn]] void Fail(const std::filesystem::path& file, std::string_view problem) {
  throw DataError(fmt::format("{}: {}", file.string(), problem));
}

}  // namespace

AudioClip::AudioClip(std::filesystem::path path) : file(std::move(path)) {
  std::ifstream stream(file, std::ios::binary);
  WaveHeader header{};
  stream.read(reinterpret_cast<char*>(&header), sizeof header);
  // A file shorter than the header fails the read and ends here too.
  if (!stream || !header.IsPlayable()) Fail(file, "not a plain 16-bit mono or stereo WAV file");
  // Only too few bytes are refused; whatever follows the samples is ignored.
  if (std::filesystem::file_size(file) < sizeof header + header.DataBytes) Fail(file, "cut short");
  channels = header.Channels;
  sampleRate = static_cast<int>(header.SampleRate);
  // Counts the samples of both channels: 176400 bytes are 88200 samples, in stereo 44100 frames,
  // which at 44100 a second last one second.
  sampleCount = header.DataBytes / sizeof(std::int16_t);
}

std::unique_ptr<AudioClip> AudioClip::LoadAsset(const std::string& name) {
  return std::make_unique<AudioClip>(Assets::Get().Locate("sounds/" + name + ".wav"));
}

std::vector<std::int16_t> AudioClip::ReadSamples() const {
  std::vector<std::int16_t> samples(sampleCount);
  std::ifstream stream = OpenFile();
  ReadFrames(stream, 0, samples);
  return samples;
}

std::ifstream AudioClip::OpenFile() const { return std::ifstream(file, std::ios::binary); }

void AudioClip::ReadFrames(std::ifstream& stream, std::size_t frame, std::span<std::int16_t> samples) const {
  // Frame 100 of a stereo clip lies at byte 44 + 100 * 2 * 2 = 444.
  stream.seekg(static_cast<std::streamoff>(sizeof(WaveHeader) + frame * channels * sizeof(std::int16_t)));
  stream.read(reinterpret_cast<char*>(samples.data()), std::ssize(samples) * sizeof(std::int16_t));
  // A file that could not be opened is reported here as well, as `OpenFile` does not check.
  if (!stream) Fail(file, "cut short");
}

}  // namespace engine
