#include "engine/audio/AudioOutput.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <array>
#include <future>
#include <unordered_map>
#include <utility>

#include "engine/audio/AudioClip.h"

namespace engine {
namespace {

constexpr int VoiceCount = 96;
constexpr int RecordingChannels = 2;
/// Long enough for the device to have ramped a voice's gain down to nothing.
constexpr float SilencingSeconds = 0.1f;
constexpr float RingOutSeconds = 0.5f;

/// A clip's samples, on their way from the file to the library.
class Buffer {
 public:
  Buffer(const AudioClip& clip, std::launch launch)
      : clip(clip), samples(std::async(launch, [&clip] { return clip.ReadSamples(); })) {}
  ~Buffer() { alDeleteBuffers(1, &id); }

  bool IsRead() const {
    return id != 0 || samples.wait_for(std::chrono::seconds(0)) != std::future_status::timeout;
  }

  /// Waits for the samples if it must.
  ALuint Id() {
    if (id != 0) return id;
    const std::vector<std::int16_t> read = samples.get();
    alGenBuffers(1, &id);
    alBufferData(id, clip.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, read.data(),
                 static_cast<ALsizei>(read.size() * sizeof read[0]), clip.SampleRate());
    return id;
  }

 private:
  const AudioClip& clip;
  std::future<std::vector<std::int16_t>> samples;
  ALuint id = 0;
};

class OpenAlOutput final : public AudioOutput {
 public:
  OpenAlOutput(Target target, ALCdevice* device, ALCcontext* context)
      : target(target), device(device), context(context) {
    alcMakeContextCurrent(context);
    alDistanceModel(AL_NONE);
    for (Voice& voice : voices) {
      alGenSources(1, &voice.Source);
      alSourcei(voice.Source, AL_SOURCE_RELATIVE, AL_TRUE);
    }
  }

  ~OpenAlOutput() override {
    for (Voice& voice : voices) {
      alDeleteSources(1, &voice.Source);
      voice.Playing.reset();
    }
    buffers.clear();
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(device);
  }

  bool Prepare(const AudioClip& clip) override {
    // A recording must not depend on how fast the disk is.
    return BufferOf(clip, target == Target::Device ? std::launch::async : std::launch::deferred)->IsRead();
  }

  void Unload(const AudioClip& clip) override { buffers.erase(&clip); }

  std::optional<VoiceId> Start(const AudioClip& clip, double offset, const VoiceSettings& settings) override {
    const auto voice = std::ranges::find_if(voices, [](const Voice& each) { return !each.Playing; });
    if (voice == voices.end()) return std::nullopt;
    const auto id = static_cast<VoiceId>(voice - voices.begin());
    voice->Playing = BufferOf(clip, std::launch::deferred);
    alSourcei(voice->Source, AL_BUFFER, static_cast<ALint>(voice->Playing->Id()));
    alSourcef(voice->Source, AL_SEC_OFFSET, static_cast<float>(offset));
    Adjust(id, settings);
    alSourcePlay(voice->Source);
    return id;
  }

  void Adjust(VoiceId voice, const VoiceSettings& settings) override {
    const ALuint source = voices[voice].Source;
    alSourcef(source, AL_GAIN, settings.Gain);
    alSourcef(source, AL_PITCH, settings.Pitch);
    alSourcei(source, AL_LOOPING, settings.IsLooped);
    // The library's listener looks along -z.
    alSource3f(source, AL_POSITION, settings.Direction.x, settings.Direction.y, -settings.Direction.z);
  }

  void LetRingOut(VoiceId voice) override { voices[voice].TimeLeft = RingOutSeconds; }

  void Silence(VoiceId voice, float fadeSeconds) override {
    Voice& silenced = voices[voice];
    alGetSourcef(silenced.Source, AL_GAIN, &silenced.FadeGain);
    silenced.FadeSeconds = fadeSeconds;
    silenced.TimeLeft = fadeSeconds + SilencingSeconds;
    Fade(silenced);
  }

  void Advance(float seconds) override {
    if (target == Target::Memory) Record(seconds);
    for (Voice& voice : voices) {
      if (!voice.TimeLeft) continue;
      *voice.TimeLeft -= seconds;
      Fade(voice);
      ALint state = AL_STOPPED;
      alGetSourcei(voice.Source, AL_SOURCE_STATE, &state);
      if (state != AL_PLAYING || *voice.TimeLeft <= 0) Reclaim(voice);
    }
  }

  void SetPaused(bool isPaused) override {
    if (target == Target::Device) isPaused ? alcDevicePauseSOFT(device) : alcDeviceResumeSOFT(device);
  }

  std::vector<float> TakeRecording() override { return std::exchange(recording, {}); }

 private:
  struct Voice {
    ALuint Source = 0;
    std::shared_ptr<Buffer> Playing;
    /// Set once the voice has been given back.
    std::optional<float> TimeLeft;
    /// The gain at which a silenced voice began to die away, and over how long.
    float FadeGain = 0;
    float FadeSeconds = 0;
  };

  /// Lowers a silenced voice's gain in a straight line to nothing, leaving the device time to follow.
  static void Fade(const Voice& voice) {
    if (voice.FadeGain == 0) return;
    const float left = voice.FadeSeconds > 0 ? (*voice.TimeLeft - SilencingSeconds) / voice.FadeSeconds : 0;
    alSourcef(voice.Source, AL_GAIN, voice.FadeGain * std::clamp(left, 0.0f, 1.0f));
  }

  const std::shared_ptr<Buffer>& BufferOf(const AudioClip& clip, std::launch launch) {
    std::shared_ptr<Buffer>& buffer = buffers[&clip];
    if (!buffer) buffer = std::make_shared<Buffer>(clip, launch);
    return buffer;
  }

  static void Reclaim(Voice& voice) {
    alSourceStop(voice.Source);
    alSourcei(voice.Source, AL_BUFFER, 0);
    voice.Playing.reset();
    voice.TimeLeft.reset();
    voice.FadeGain = 0;
  }

  void Record(float seconds) {
    owedFrames += static_cast<double>(seconds) * RecordingRate;
    const auto frames = static_cast<ALCsizei>(owedFrames);
    owedFrames -= frames;
    const std::size_t start = recording.size();
    recording.resize(start + static_cast<std::size_t>(frames) * RecordingChannels);
    alcRenderSamplesSOFT(device, recording.data() + start, frames);
  }

  Target target;
  ALCdevice* device;
  ALCcontext* context;
  std::array<Voice, VoiceCount> voices;
  std::unordered_map<const AudioClip*, std::shared_ptr<Buffer>> buffers;
  std::vector<float> recording;
  double owedFrames = 0;
};

}  // namespace

std::unique_ptr<AudioOutput> AudioOutput::Open(Target target) {
  ALCdevice* device = target == Target::Device ? alcOpenDevice(nullptr) : alcLoopbackOpenDeviceSOFT(nullptr);
  if (!device) return nullptr;
  std::vector<ALCint> attributes{ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE};
  if (target == Target::Memory) {
    attributes.insert(attributes.end(), {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                         ALC_FLOAT_SOFT, ALC_FREQUENCY, RecordingRate});
  }
  attributes.push_back(0);
  if (ALCcontext* context = alcCreateContext(device, attributes.data())) {
    return std::make_unique<OpenAlOutput>(target, device, context);
  }
  alcCloseDevice(device);
  return nullptr;
}

}  // namespace engine
