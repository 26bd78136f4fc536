/*
 * Keeps time for the playing sources apart from their sound, so that they end on schedule even
 * without an output. Each `Update` first moves the output on, then the sources, dropping those
 * that have ended, and last gives voices to the sources that are left. A source holds a voice only
 * while there is an output, which is why `Advance` and `Silence` use `output` unchecked once they
 * have seen a voice.
 */
#include "engine/audio/Audio.h"

#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Loading.h"

namespace engine {

Audio::Audio() {
  // Registered before the early return, so that scenes with sources also load where nothing is
  // audible.
  TypeRegistry::Get().Add<AudioSource, AudioListener>();
  // A battle plays many more sources than are heard; the list should not grow in the middle of one.
  sources.reserve(MaxHeardSources * 4);
  if (!Platform::Get().IsAudible()) return;
  output = AudioOutput::Open(AudioOutput::Target::Device);
  if (!output) LogInfo("There is no sound device; playing in silence");
}

Audio::~Audio() = default;

void Audio::Update() {
  const float seconds = UnscaledFrameTime();
  if (output) output->Advance(seconds);
  std::erase_if(sources, [&](AudioSource* source) { return !Advance(*source, seconds); });
  if (!output) return;
  for (AudioSource* source : sources) Voice(*source);
}

void Audio::SetPaused(bool isPaused) {
  if (output) output->SetPaused(isPaused);
}

// Without an output every clip counts as ready, or a caller that waits for one would wait forever.
bool Audio::Prepare(const AudioClip& clip) { return !output || output->Prepare(clip); }

void Audio::Unload(const AudioClip& clip) {
  if (output) output->Unload(clip);
}

void Audio::StartRecording() {
  // The voices are numbers in the old output and mean nothing in the next. Looped sources ask for
  // new ones in the next `Update`; others that have already asked stay unheard.
  for (AudioSource* source : sources) source->voice.reset();
  output.reset();  // The library serves one output at a time.
  output = AudioOutput::Open(AudioOutput::Target::Memory);
  if (!output) throw std::runtime_error("The sound library cannot mix to memory");
}

std::vector<float> Audio::TakeRecording() { return output ? output->TakeRecording() : std::vector<float>(); }

void Audio::Add(AudioSource& source) { sources.push_back(&source); }

void Audio::Remove(AudioSource& source) {
  Silence(source, source.StopFadeSeconds);
  source.playing = nullptr;
  std::erase(sources, &source);
}

bool Audio::Advance(AudioSource& source, float seconds) {
  // The first step only marks the source as under way, so the frame in which it was added does not
  // cut into its start.
  if (!std::exchange(source.isUnderWay, true)) return true;
  if (source.delayLeft > 0) {
    // What is left of the frame is not carried over: a delay of 0.02 in frames of 0.016 ends in
    // the second one, and the clip then starts at its beginning.
    source.delayLeft -= seconds;
    return true;
  }
  source.time += seconds * source.Pitch;
  if (source.IsLooped) source.time = std::fmod(source.time, source.playing->Length());
  if (source.time < source.playing->Length()) return true;
  if (source.voice) output->LetRingOut(*source.voice);
  source.voice.reset();
  source.playing = nullptr;
  return false;
}

void Audio::Voice(AudioSource& source) {
  if (source.delayLeft > 0) return;
  if (source.voice) return output->Adjust(*source.voice, SettingsOf(source));
  // A loop may come in late, but a blow that is heard from its middle is only noise.
  const bool isLate = std::exchange(source.hasAskedForVoice, true);
  if ((!isLate || source.IsLooped) && MakeRoomFor(source)) {
    source.voice = output->Start(*source.playing, source.time, SettingsOf(source));
  }
}

bool Audio::MakeRoomFor(const AudioSource& source) {
  int heardCount = 0;
  AudioSource* leastImportant = nullptr;
  for (AudioSource* other : sources) {
    if (!other->voice) continue;
    ++heardCount;
    // A higher number matters less. Against a source of priority 128, a heard one of 200 gives way
    // but another of 128 does not; among equals the oldest goes.
    if (other->Priority > (leastImportant ? leastImportant : &source)->Priority) leastImportant = other;
  }
  if (heardCount < MaxHeardSources) return true;
  if (leastImportant) Silence(*leastImportant);
  return leastImportant != nullptr;
}

void Audio::Silence(AudioSource& source, float fadeSeconds) {
  if (source.voice) output->Silence(*source.voice, fadeSeconds);
  source.voice.reset();
}

AudioOutput::VoiceSettings Audio::SettingsOf(const AudioSource& source) const {
  Vec3 direction;
  if (source.IsPositioned && listener && listener->IsRunning()) {
    // The source as seen from the listener. It decides only where the sound comes from, as the
    // output has turned off the library's fading with distance.
    direction = listener->Object().InverseTransformPoint(source.Object().Position());
    direction.x *= listener->Spread;
  }
  return {.Gain = source.Volume * (source.Group ? source.Group->Gain() : 1),
          .Pitch = source.Pitch,
          .IsLooped = source.IsLooped,
          .Direction = direction};
}

}  // namespace engine
