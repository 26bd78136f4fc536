/*
 * Converts names between Pascal case and separate words, measures how far two texts differ, and
 * unifies line endings. `ToPascalCase` cuts the text into words and passes each through the
 * helpers that tame runs of capitals. `SplitCamelCase` builds on `ToCamelCaseWithSpaces` and cuts
 * at its blanks.
 */
#include "core/utilities/StringExtensions.h"

#include <algorithm>
#include <numeric>
#include <utility>
#include "engine/base/Strings.h"

namespace game {

namespace {

// These know ASCII only: the bytes of other characters are neither letters nor digits, and
// `ToPascalCase` drops them.
bool IsUpper(char letter) { return letter >= 'A' && letter <= 'Z'; }
bool IsLower(char letter) { return letter >= 'a' && letter <= 'z'; }
bool IsDigit(char letter) { return letter >= '0' && letter <= '9'; }
bool IsLetterOrDigit(char letter) { return IsUpper(letter) || IsLower(letter) || IsDigit(letter); }
char Upper(char letter) { return IsLower(letter) ? static_cast<char>(letter - 'a' + 'A') : letter; }
char Lower(char letter) { return IsUpper(letter) ? static_cast<char>(letter - 'A' + 'a') : letter; }

/// "PlayerHP2" gives "PlayerHp2".
void LowerTrailingCapitals(std::string& word) {
  // Without a small letter the tail is the whole word, so "HTML" gives "Html".
  const auto tail = std::find_if(word.rbegin(), word.rend(), IsLower).base();
  const auto capital = std::find_if(tail, word.end(), IsUpper);
  if (capital != word.end()) std::transform(capital + 1, word.end(), capital + 1, Lower);
}

/// "HTMLParser" gives "HtmlParser".
void LowerInnerCapitals(std::string& word) {
  for (auto run = word.begin(); (run = std::find_if(run, word.end(), IsUpper)) != word.end();) {
    const auto next = std::find_if_not(run, word.end(), IsUpper);
    if (next == word.end()) return;
    // A capital before a small letter begins the next word.
    const auto last = IsLower(*next) ? next - 1 : next;
    // For a lone capital before a small letter `last` equals `run`, and the range from `run + 1`
    // would run backwards.
    if (run < last) std::transform(run + 1, last, run + 1, Lower);
    run = next;
  }
}

std::string WordToPascalCase(std::string word) {
  if (word.empty()) return word;
  word[0] = Upper(word[0]);
  // This must precede the raising of letters after digits, or it would undo it. "HP2MP" becomes
  // "Hp2mp" here and "Hp2Mp" below.
  LowerTrailingCapitals(word);
  for (std::size_t i = 1; i < word.size(); ++i) {
    if (IsDigit(word[i - 1])) word[i] = Upper(word[i]);
  }
  LowerInnerCapitals(word);
  return word;
}

/// Puts a blank before each pair of a capital and a letter that `isSecond`; pairs do not overlap.
std::string SpaceBeforePairs(std::string_view text, bool (*isSecond)(char)) {
  std::string spaced;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Adds the capital and steps on, so that the line below adds the second letter and the pair is
    // used up.
    if (i + 1 < text.size() && IsUpper(text[i]) && isSecond(text[i + 1])) spaced += {' ', text[i++]};
    spaced += text[i];
  }
  // A pair at the very start leaves a leading blank, which goes here.
  return std::string(engine::Trim(spaced));
}

}  // namespace

std::string StringExtensions::ToPascalCase(std::string_view text) {
  constexpr std::string_view Separators = "_ \t\n\v\f\r";
  std::string result, word;
  for (char letter : text) {
    // Other characters vanish without ending the word: "foo-bar_baz" gives "FoobarBaz". Repeated
    // separators only yield empty words.
    if (IsLetterOrDigit(letter)) word += letter;
    if (Separators.find(letter) != Separators.npos) result += WordToPascalCase(std::exchange(word, {}));
  }
  return result + WordToPascalCase(word);
}

std::string StringExtensions::ToCamelCaseWithSpaces(std::string_view text) {
  // "PlayerHPBar" becomes "PlayerHP Bar" in the inner pass and "Player HP Bar" in the outer.
  return SpaceBeforePairs(SpaceBeforePairs(text, IsLower), IsUpper);
}

std::vector<std::string> StringExtensions::SplitCamelCase(std::string_view text) {
  // Starts with one word, so an empty text gives one empty string.
  std::vector<std::string> words(1);
  for (char letter : ToCamelCaseWithSpaces(text)) {
    if (letter == ' ') {
      words.emplace_back();
    } else {
      words.back() += letter;
    }
  }
  return words;
}

// Splits before each capital that follows a letter, a digit or an underscore, so "playerHP" gives
// "Player H P".
std::string StringExtensions::AsNameInWords(std::string_view text) {
  std::string words;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (i > 0 && IsUpper(text[i]) && (IsLetterOrDigit(text[i - 1]) || text[i - 1] == '_')) words += ' ';
    words += i == 0 ? Upper(text[i]) : text[i];
  }
  return words;
}

// Keeps a single row of the usual table: `row[i]` is the number of edits from the part of `source`
// read so far to the first `i` letters of `variant`. "ab" against "b" takes the row from 0 1 to 1
// 1 and then 2 1, so the distance is 1.
int StringExtensions::GetLevenshteinDistance(std::string_view source, std::string_view variant) {
  std::vector<int> row(variant.size() + 1);
  std::iota(row.begin(), row.end(), 0);
  for (char letter : source) {
    int diagonal = row[0]++;
    for (std::size_t i = 1; i < row.size(); ++i) {
      const int substituted = diagonal + (letter != variant[i - 1]);
      // The old `row[i]` is saved before it is overwritten, as the next column needs it as its
      // diagonal.
      diagonal = std::exchange(row[i], std::min({substituted, row[i] + 1, row[i - 1] + 1}));
    }
  }
  return row.back();
}

std::string StringExtensions::FixLineEndings(std::string_view text) {
  std::string fixed;
  for (char letter : text) {
    // Looks at the output so far, so an existing "\r\n" stays as it is and a second pass changes
    // nothing.
    if (letter == '\n' && !fixed.ends_with('\r')) fixed += '\r';
    fixed += letter;
  }
  return fixed;
}

}  // namespace game
