#pragma once

#include <string>
#include <vector>

#include "engine/base/Enum.h"
#include "engine/base/Fields.h"
#include "engine/base/OrderedMap.h"
#include "synth/Dsp.h"

namespace synth {

/// Values spread evenly over a layer's glide time and joined by exponential sweeps; the last one stays.
using Sweep = std::vector<float>;

NAMED_ENUM(Wave, Sine = 0, Triangle = 1, Saw = 2, Square = 3, Noise = 4, Crackle = 5, Pluck = 6);

/// A slow sine that bends pitch or level.
struct Wobble {
  float Rate = 0;   ///< Hz.
  float Depth = 0;  ///< Semitones for pitch, 0 to 1 for level.
  STORED_FIELDS(Rate, Depth)
};

/// Phase modulation, which fades with the envelope as the clang of struck metal does.
struct Modulation {
  float Ratio = 1;
  float Depth = 0;  ///< Radians.
  STORED_FIELDS(Ratio, Depth)
};

/// One voice: a wave through drive, filters and an envelope. Times are in seconds, frequencies in Hz.
struct Layer {
  synth::Wave Wave = Wave::Sine;
  /// As heard for the note A4 or the unpitched hit "x". For `Crackle`, clicks a second.
  Sweep Pitch{440};
  /// Copies of the wave at these multiples of the pitch; higher ones are weaker and die sooner.
  std::vector<float> Partials{1};
  float Glide = 0;  ///< The time that sweeps take; 0 is the whole layer.
  Modulation Fm;
  Wobble Vibrato;
  Wobble Tremolo;
  float Drive = 0;

  Sweep LowPass;
  Sweep HighPass;
  Sweep BandPass;
  float Resonance = 0.7f;
  std::vector<float> Formants;  ///< The resonances of a throat, which turn a buzz into a vowel.

  float Gain = 1;  ///< The layer's peak, whatever its filters take away.
  float Start = 0;
  float Attack = 0.002f;
  float Decay = 0.2f;  ///< The time to fall by 60 dB towards `Sustain`.
  float Sustain = 0;   ///< Above 0, the layer lasts for `Hold` (or for its note) and then for `Release`.
  float Hold = 0;
  float Release = 0.1f;

  std::string Notes = "x";  ///< Repeats of the layer, in pattern notation, a step lasting `Every`.
  float Every = 0.1f;
  float Scatter = 0;  ///< 0 to 1: how far each repeat strays in time and pitch.
  float Falloff = 1;  ///< The gain of each repeat against the one before.

  STORED_FIELDS(Wave, Pitch, Partials, Glide, Fm, Vibrato, Tremolo, Drive, LowPass, HighPass, BandPass,
                Resonance, Formants, Gain, Start, Attack, Decay, Sustain, Hold, Release, Notes, Every,
                Scatter, Falloff)
};

/// An echo or a room.
struct Space {
  float Time = 0;  ///< The gap between echoes, or the time that the room rings.
  float Mix = 0;
  STORED_FIELDS(Time, Mix)
};

/// A mono sound effect.
struct Effect {
  std::string Name;
  int Variants = 1;
  float Variation = 1.5f;  ///< Semitones from the middle variant to the outer ones.
  float Drive = 0;         ///< Saturation of the whole, which makes an impact denser.
  Space Echo;
  Space Reverb;
  std::vector<Layer> Layers;
  STORED_FIELDS(Name, Variants, Variation, Drive, Echo, Reverb, Layers)
};

/// One instrument of a score and what it plays.
struct Track {
  std::string Name;
  float Gain = 1;
  float Pan = 0;
  int Transpose = 0;
  float Reverb = 0;  ///< The share sent to the score's room.
  Space Echo;
  std::vector<Layer> Layers;
  engine::OrderedMap<std::string, std::string> Patterns;
  /// Pattern names, repeated to fill the score; "_" is a silent bar. Empty follows the score's `Chords`.
  std::string Order;
  STORED_FIELDS(Name, Gain, Pan, Transpose, Reverb, Echo, Layers, Patterns, Order)
};

/// A stereo loop in four-four time, sixteen steps a bar.
struct Score {
  std::string Name;
  float Tempo = 120;
  int Bars = 1;
  float ReverbTime = 1.5f;
  std::string Chords;
  std::vector<Track> Tracks;
  /// Of the file: the full rate, or half of it for a long loop with nothing above 8 kHz, in half the memory.
  int SampleRate = synth::SampleRate;
  STORED_FIELDS(Name, Tempo, Bars, ReverbTime, Chords, Tracks, SampleRate)
};

/// The content of one recipe file.
struct RecipeBook {
  std::vector<Effect> Effects;
  std::vector<Score> Scores;
  STORED_FIELDS(Effects, Scores)
};

}  // namespace synth
