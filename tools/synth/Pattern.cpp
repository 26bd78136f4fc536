/*
 * Turns pattern text into notes placed on a grid of steps. ParsePattern splits the text at
 * whitespace and hands each word to AddWord, which adds its notes at the pattern's current end and
 * then moves that end on. Anything unreadable throws.
 */
#include "synth/Pattern.h"

#include <fmt/core.h>

#include <charconv>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string_view>

namespace synth {
namespace {

// A letter's index is its distance from C in semitones, and the dots stand for the black keys: F
// is 5, A is 9.
constexpr std::string_view Keyboard = "C.D.EF.G.A.B";
constexpr int KeyOfA4 = 4 * 12 + 9;
constexpr float SoftVelocity = 0.45f;

[[noreturn]] void Reject(std::string_view word) {
  throw std::runtime_error(fmt::format("'{}' is not a note", word));
}

int ParseNumber(std::string_view digits, std::string_view word) {
  int number = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  // Refuses trailing characters, overflow, zero and negatives, so a length is at least one step
  // and octave 0 does not exist.
  if (error != std::errc{} || end != digits.data() + digits.size() || number <= 0) Reject(word);
  return number;
}

int ParseSemitones(std::string_view name) {
  if (name == "x" || name == "o") return 0;
  if (name.size() < 2 || name[0] == '.' || Keyboard.find(name[0]) == Keyboard.npos) Reject(name);
  const int accidental = name[1] == '#' ? 1 : name[1] == 'b' ? -1 : 0;
  const int octave = ParseNumber(name.substr(accidental == 0 ? 1 : 2), name);
  // For F#5 this is 60 + 5 + 1 - 57 = 9 semitones above A4.
  return octave * 12 + static_cast<int>(Keyboard.find(name[0])) + accidental - KeyOfA4;
}

void AddWord(Pattern& pattern, const std::string& word) {
  const std::size_t colon = word.find(':');
  const int steps = colon == word.npos ? 1 : ParseNumber(word.substr(colon + 1), word);
  std::istringstream chord(word.substr(0, colon));
  for (std::string name; std::getline(chord, name, '+');) {
    if (name == ".") continue;
    pattern.Notes.push_back({pattern.Steps, steps, ParseSemitones(name), name == "o" ? SoftVelocity : 1});
  }
  // Advanced only after the loop, so all notes of a chord start together, and a rest still takes
  // up its time.
  pattern.Steps += steps;
}

}  // namespace

Pattern ParsePattern(const std::string& text) {
  Pattern pattern;
  for (const std::string& word : SplitWords(text)) {
    if (word != "|") {
      AddWord(pattern, word);
    } else if (pattern.Steps % StepsPerBar != 0) {
      throw std::runtime_error(fmt::format("a bar line falls on step {} of \"{}\"", pattern.Steps, text));
    }
  }
  return pattern;
}

std::vector<std::string> SplitWords(const std::string& text) {
  std::istringstream words(text);
  return {std::istream_iterator<std::string>(words), {}};
}

}  // namespace synth
