#pragma once

#include <string>
#include <vector>

namespace synth {

inline constexpr int StepsPerBar = 16;

struct Note {
  int Step = 0;
  int Steps = 1;
  int Semitones = 0;  ///< Above A4.
  float Velocity = 1;
};

struct Pattern {
  std::vector<Note> Notes;
  int Steps = 0;
};

/// Reads words such as "D5:3 F#5 .:2 D4+F4+A4:8 | x o": a note, a rest ".", a chord, a hard or a soft
/// unpitched hit, each one step long unless ":steps" follows. Throws for a word that is none of these, and
/// for a bar line "|" that does not fall on a bar.
Pattern ParsePattern(const std::string& text);

std::vector<std::string> SplitWords(const std::string& text);

}  // namespace synth
