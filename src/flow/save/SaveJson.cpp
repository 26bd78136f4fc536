#include "flow/save/SaveJson.h"

#include <cmath>
#include <limits>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Strings.h"

namespace game::SaveJson {
namespace {

/// JSON has no numbers for these, so they are stored as texts.
constexpr std::string_view NotANumber = "NaN", Infinity = "Infinity", NegativeInfinity = "-Infinity";

/// Far beyond any player's file, which takes a few kilobytes, and well within what a start can afford to
/// read.
constexpr std::size_t MaxFileBytes = 16 << 20;

/// Leaves room to add and subtract exponents.
constexpr double MaxExponent = 1e18;

double ReadWholeNumber(const Json& json, double min, double max) {
  const double number = json.AsNumber();
  if (number != std::trunc(number)) json.Fail("expected an integer");
  return std::clamp(number, min, max);
}

/// The parser refuses a whole document for one number beyond a double, such as 1e999. This rewrites those,
/// and the bare words for what is not finite, as texts, so that only their own entries are lost.
std::string QuoteNonFiniteNumbers(std::string_view text) {
  std::string result;
  while (!text.empty()) {
    std::size_t length = 1;
    if (text.front() == '"') {
      while (length < text.size() && text[length] != '"') length += text[length] == '\\' ? 2 : 1;
      ++length;
    } else {
      length = std::max(length, text.find_first_of("\"{}[]:, \t\r\n"));
    }
    const std::string token(text.substr(0, length));
    text.remove_prefix(token.size());

    char* end = nullptr;
    const double number = std::strtod(token.c_str(), &end);
    result += *end == '\0' && !std::isfinite(number) ? Write(number).ToString() : token;
  }
  return result;
}

}  // namespace

Json ParseFile(const std::filesystem::path& file) {
  const std::string bytes = ReadFile(file, MaxFileBytes);
  const std::string_view text = WithoutByteOrderMark(bytes);
  return Trim(text).empty() ? Json() : Json::Parse(QuoteNonFiniteNumbers(text), file.filename().string());
}

void RefuseForbiddenFile(const ForbiddenFile& error) {
  throw std::runtime_error(
      fmt::format("cannot read {}: {}. The game stops rather than begin a new one in its place",
                  error.File.string(), error.code().message()));
}

Json Write(float value) {
  // By way of its shortest text, so that 0.1 is not written as 0.10000000149011612.
  return Write(ParseNumber<double>(fmt::to_string(value)).value_or(value));
}

Json Write(double value) {
  if (std::isfinite(value)) return value;
  return std::string(std::isnan(value) ? NotANumber : value > 0 ? Infinity : NegativeInfinity);
}

Json BigDoubleConverter::Write(BigDouble value) {
  return Json::Object{{"Mantissa", SaveJson::Write(value.Mantissa())}, {"Exponent", value.Exponent()}};
}

Json Write(DateTime value) { return value.ToString(); }

void ReportRepair(std::string_view field, std::string_view outcome) {
  LogWarning("Impossible saved value in {}: {}", field, outcome);
}

std::optional<int> ParseKey(std::string_view key, const EnumTable& table) {
  if (const EnumTable::Member* member = table.Find(key)) return member->Value;
  return ParseNumber<int>(key);
}

void Read(const Json& json, bool& value) { value = json.AsBool(); }

void Read(const Json& json, int& value) {
  using Limits = std::numeric_limits<int>;
  value = static_cast<int>(ReadWholeNumber(json, Limits::min(), Limits::max()));
}

void Read(const Json& json, float& value) {
  constexpr double Max = std::numeric_limits<float>::max();
  double wide = 0;
  Read(json, wide);
  value = static_cast<float>(std::isfinite(wide) ? std::clamp(wide, -Max, Max) : wide);
}

void Read(const Json& json, double& value) {
  using Limits = std::numeric_limits<double>;
  const std::string_view text = json.IsString() ? json.AsString() : std::string_view();
  value = text == NotANumber         ? Limits::quiet_NaN()
          : text == Infinity         ? Limits::infinity()
          : text == NegativeInfinity ? -Limits::infinity()
                                     : json.AsNumber();
}

void Read(const Json& json, std::string& value) { value = json.IsNull() ? "" : json.AsString(); }

BigDouble BigDoubleConverter::Read(const Json& json) {
  if (json.IsNull()) return BigDouble::Zero;
  double mantissa = 0;
  SaveJson::Read(json["Mantissa"], mantissa);
  const Json& exponent = json["Exponent"];
  const double bounded = ReadWholeNumber(exponent, -MaxExponent, MaxExponent);
  const bool isExact = exponent.IsInteger() && std::abs(bounded) < MaxExponent;
  return {mantissa, isExact ? exponent.AsInteger() : static_cast<std::int64_t>(bounded)};
}

void Read(const Json& json, DateTime& value) {
  const std::optional<DateTime> parsed = DateTime::Parse(json.AsString());
  if (!parsed) json.Fail("expected a date and time");
  value = *parsed;
}

}  // namespace game::SaveJson
