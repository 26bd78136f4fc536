/*
 * Shortens an amount to at most three whole digits and a postfix that stands for its power of
 * 1000.
 */
#include "core/IdleGameFormat.h"

#include <array>

namespace game {

namespace {

constexpr int DigitsPerPostfix = 3;
constexpr std::array<std::string_view, 30> Postfixes{
    "",   "K",  "M",  "B",  "T",  "aa", "ab", "ac", "ad", "ae", "af", "ag", "ah", "aj", "ak",
    "al", "am", "an", "ao", "ap", "aq", "ar", "as", "at", "au", "av", "aw", "ax", "ay", "az"};
constexpr std::string_view PostfixBeyondTable = "**";

std::string WithDecimalsUnlessWhole(BigDouble value) {
  return value.ToFixed(value - BigDouble::Round(value) == BigDouble::Zero ? 0 : 2);
}

}  // namespace

std::string BigDoubleFormattingExtensions::ToIdleGameFormat(BigDouble amount, bool isAccurate) {
  // Zero and negative amounts take index 0 and are written without a postfix.
  const std::int64_t index = amount > BigDouble::Zero ? amount.Exponent() / DigitsPerPostfix : 0;
  if (index <= 0) return isAccurate ? WithDecimalsUnlessWhole(amount) : BigDouble::Floor(amount).ToFixed(0);
  // 25000 is 2.5 with exponent 4: index 1 and a remaining exponent of 1 give "25 K". From index 30
  // on, "**" is used.
  return fmt::format("{} {}",
                     WithDecimalsUnlessWhole({amount.Mantissa(), amount.Exponent() % DigitsPerPostfix}),
                     index < std::ssize(Postfixes) ? Postfixes[index] : PostfixBeyondTable);
}

}  // namespace game
