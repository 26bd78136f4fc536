#include "engine/audio/AudioOutput.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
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

ALenum FormatOf(const AudioClip& clip) {
  return clip.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16;
}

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
    alBufferData(id, FormatOf(clip), read.data(), static_cast<ALsizei>(read.size() * sizeof read[0]),
                 clip.SampleRate());
    return id;
  }

 private:
  const AudioClip& clip;
  std::future<std::vector<std::int16_t>> samples;
  ALuint id = 0;
};

/// A long clip played from its file: a few short buffers queued on the source, each read again from the file
/// once it has played. The file's end and, for a loop, its start are queued one after the other, so the
/// library mixes across a loop's wrap as it does within one buffer.
class Stream {
 public:
  /// Enough for the device never to run dry through a frame of half a second.
  static constexpr int BuffersAhead = 4;
  static constexpr int BuffersPerSecond = 4;

  /// From `offset` seconds on, placed as the library places it in a whole clip.
  Stream(const AudioClip& clip, ALuint source, double offset)
      : clip(clip), source(source), file(clip.OpenFile()), chunkFrames(clip.SampleRate() / BuffersPerSecond) {
    StartAt(std::min(static_cast<double>(static_cast<float>(offset)) * clip.SampleRate(),
                     static_cast<double>(clip.Frames() - 1)),
            Start::Afresh);
    queued.reserve(BuffersAhead * 2);
    spare.reserve(BuffersAhead * 2);
  }

  Stream(const Stream&) = delete;
  Stream& operator=(const Stream&) = delete;

  /// The source must have let go of the buffers.
  ~Stream() {
    for (const Queued& each : queued) alDeleteBuffers(1, &each.Id);
    alDeleteBuffers(static_cast<ALsizei>(spare.size()), spare.data());
  }

  void SetLooped(bool looped, std::vector<std::int16_t>& chunk) {
    if (std::exchange(isLooped, looped) == looped || looped) return;
    // The clip's start may already be queued after its end, and the library plays a queue through. Starting
    // again from where the source has got to leaves the start out.
    Unqueue();
    if (queued.empty() ||
        std::ranges::find(queued.begin() + 1, queued.end(), 0, &Queued::First) == queued.end()) {
      return;
    }
    ALdouble played = 0;
    alGetSourcedSOFT(source, AL_SAMPLE_OFFSET, &played);
    alSourceStop(source);
    alSourcei(source, AL_BUFFER, 0);
    for (const Queued& each : queued) spare.push_back(each.Id);
    StartAt(std::min(static_cast<double>(queued.front().First) + played, static_cast<double>(clip.Frames())),
            Start::Seamlessly);
    queued.clear();
    KeepAhead(0, chunk);
  }

  int SampleRate() const { return clip.SampleRate(); }
  std::size_t ChunkFrames() const { return chunkFrames; }

  /// Gives back the buffers that have played and queues more, so that at least `BuffersAhead` buffers and
  /// `frames` frames lie ahead as far as the clip goes. Plays the source again if a long frame let it run
  /// dry; once it has stopped at the clip's end, it stays stopped.
  void KeepAhead(std::size_t frames, std::vector<std::int16_t>& chunk) {
    if (hasEnded) return;
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    Unqueue();
    while ((std::ssize(queued) < BuffersAhead || Ahead() < frames) && Queue(chunk)) {
    }
    if (state == AL_PLAYING) return;
    if (queued.empty()) {
      hasEnded = true;
      return;
    }
    // The library fades a voice in when it starts past the beginning, but not when it is moved while it
    // plays.
    const Start how = std::exchange(start, Start::AfterRunningDry);
    if (how == Start::Afresh) alSourcedSOFT(source, AL_SAMPLE_OFFSET, startOffset);
    alSourcePlay(source);
    if (how == Start::Seamlessly) alSourcedSOFT(source, AL_SAMPLE_OFFSET, startOffset);
  }

 private:
  enum class Start { Afresh, Seamlessly, AfterRunningDry };

  struct Queued {
    ALuint Id;
    std::size_t First, Frames;
  };

  /// A frame early, so that the offset into the queue is above zero whenever `position` is: a whole clip
  /// would then be faded in.
  void StartAt(double position, Start how) {
    const auto frame = static_cast<std::size_t>(position);
    next = frame - std::min<std::size_t>(frame, 1);
    startOffset = position - static_cast<double>(next);
    start = how;
  }

  void Unqueue() {
    ALint processed = 0;
    alGetSourcei(source, AL_BUFFERS_PROCESSED, &processed);
    for (; processed > 0 && !queued.empty(); --processed) {
      ALuint id = 0;
      alSourceUnqueueBuffers(source, 1, &id);
      spare.push_back(id);
      queued.erase(queued.begin());
    }
  }

  /// The frames queued that the source has not reached.
  std::size_t Ahead() const {
    std::size_t frames = 0;
    for (const Queued& each : queued) frames += each.Frames;
    ALint played = 0;
    alGetSourcei(source, AL_SAMPLE_OFFSET, &played);
    return frames - std::min(frames, static_cast<std::size_t>(played));
  }

  /// False at the end of a clip that is not looped.
  bool Queue(std::vector<std::int16_t>& chunk) {
    if (next == clip.Frames()) {
      if (!isLooped) return false;
      next = 0;
    }
    const std::size_t frames = std::min(chunkFrames, clip.Frames() - next);
    chunk.resize(frames * static_cast<std::size_t>(clip.Channels()));
    clip.ReadFrames(file, next, chunk);
    ALuint id = 0;
    if (spare.empty()) {
      alGenBuffers(1, &id);
    } else {
      id = spare.back();
      spare.pop_back();
    }
    alBufferData(id, FormatOf(clip), chunk.data(), static_cast<ALsizei>(chunk.size() * sizeof chunk[0]),
                 clip.SampleRate());
    alSourceQueueBuffers(source, 1, &id);
    queued.push_back({id, next, frames});
    next += frames;
    return true;
  }

  const AudioClip& clip;
  ALuint source;
  std::ifstream file;
  std::size_t chunkFrames;
  /// The next frame to queue.
  std::size_t next = 0;
  /// Where in the queue the source is to start, and how, the next time it is played.
  double startOffset = 0;
  Start start = Start::Afresh;
  bool isLooped = false;
  bool hasEnded = false;
  /// In the order in which they play.
  std::vector<Queued> queued;
  std::vector<ALuint> spare;
};

class OpenAlOutput final : public AudioOutput {
 public:
  OpenAlOutput(Target target, double streamedClipSeconds, ALCdevice* device, ALCcontext* context)
      : target(target), streamedClipSeconds(streamedClipSeconds), device(device), context(context) {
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
      voice.Streaming.reset();
    }
    buffers.clear();
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(device);
  }

  bool Prepare(const AudioClip& clip) override {
    if (IsStreamed(clip)) return true;
    // A recording must not depend on how fast the disk is.
    return BufferOf(clip, target == Target::Device ? std::launch::async : std::launch::deferred)->IsRead();
  }

  void Unload(const AudioClip& clip) override { buffers.erase(&clip); }

  std::optional<VoiceId> Start(const AudioClip& clip, double offset, const VoiceSettings& settings) override {
    const auto voice = std::ranges::find_if(voices, [](const Voice& each) { return each.IsFree(); });
    if (voice == voices.end()) return std::nullopt;
    const auto id = static_cast<VoiceId>(voice - voices.begin());
    if (IsStreamed(clip)) {
      voice->Streaming = std::make_unique<Stream>(clip, voice->Source, offset);
      Adjust(id, settings);
      voice->Streaming->KeepAhead(0, chunk);
      return id;
    }
    voice->Playing = BufferOf(clip, std::launch::deferred);
    alSourcei(voice->Source, AL_BUFFER, static_cast<ALint>(voice->Playing->Id()));
    alSourcef(voice->Source, AL_SEC_OFFSET, static_cast<float>(offset));
    Adjust(id, settings);
    alSourcePlay(voice->Source);
    return id;
  }

  void Adjust(VoiceId id, const VoiceSettings& settings) override {
    Voice& voice = voices[id];
    alSourcef(voice.Source, AL_GAIN, settings.Gain);
    alSourcef(voice.Source, AL_PITCH, settings.Pitch);
    voice.Pitch = settings.Pitch;
    // A stream loops by queueing the clip's start again; the library would loop its whole queue.
    alSourcei(voice.Source, AL_LOOPING, settings.IsLooped && !voice.Streaming);
    if (voice.Streaming) voice.Streaming->SetLooped(settings.IsLooped, chunk);
    // The library's listener looks along -z.
    alSource3f(voice.Source, AL_POSITION, settings.Direction.x, settings.Direction.y, -settings.Direction.z);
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
      if (voice.Streaming) voice.Streaming->KeepAhead(0, chunk);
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
    /// One of the two, while the voice is taken.
    std::shared_ptr<Buffer> Playing;
    std::unique_ptr<Stream> Streaming;
    float Pitch = 1;
    /// Set once the voice has been given back.
    std::optional<float> TimeLeft;
    /// The gain at which a silenced voice began to die away, and over how long.
    float FadeGain = 0;
    float FadeSeconds = 0;

    bool IsFree() const { return !Playing && !Streaming; }
  };

  bool IsStreamed(const AudioClip& clip) const { return clip.Length() > streamedClipSeconds; }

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
    voice.Streaming.reset();
    voice.TimeLeft.reset();
    voice.FadeGain = 0;
  }

  void Record(float seconds) {
    owedFrames += static_cast<double>(seconds) * RecordingRate;
    const auto frames = static_cast<ALCsizei>(owedFrames);
    owedFrames -= frames;
    // What the frames take of each stream, with a buffer to spare for the resampler's look ahead, so that no
    // voice runs dry in the middle of the rendering.
    for (Voice& voice : voices) {
      if (!voice.Streaming) continue;
      const double pitched =
          frames * static_cast<double>(voice.Pitch) * voice.Streaming->SampleRate() / RecordingRate;
      voice.Streaming->KeepAhead(static_cast<std::size_t>(pitched) + voice.Streaming->ChunkFrames(), chunk);
    }
    const std::size_t start = recording.size();
    recording.resize(start + static_cast<std::size_t>(frames) * RecordingChannels);
    alcRenderSamplesSOFT(device, recording.data() + start, frames);
  }

  Target target;
  double streamedClipSeconds;
  ALCdevice* device;
  ALCcontext* context;
  std::array<Voice, VoiceCount> voices;
  std::unordered_map<const AudioClip*, std::shared_ptr<Buffer>> buffers;
  std::vector<float> recording;
  double owedFrames = 0;
  /// The piece of a stream on its way from the file to the library, the same memory each time.
  std::vector<std::int16_t> chunk;
};

}  // namespace

std::unique_ptr<AudioOutput> AudioOutput::Open(Target target, double streamedClipSeconds) {
  ALCdevice* device = target == Target::Device ? alcOpenDevice(nullptr) : alcLoopbackOpenDeviceSOFT(nullptr);
  if (!device) return nullptr;
  std::vector<ALCint> attributes{ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE};
  if (target == Target::Memory) {
    attributes.insert(attributes.end(), {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                         ALC_FLOAT_SOFT, ALC_FREQUENCY, RecordingRate});
  }
  attributes.push_back(0);
  if (ALCcontext* context = alcCreateContext(device, attributes.data())) {
    return std::make_unique<OpenAlOutput>(target, streamedClipSeconds, device, context);
  }
  alcCloseDevice(device);
  return nullptr;
}

}  // namespace engine
