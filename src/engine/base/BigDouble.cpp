/*
 * Does arithmetic on a mantissa and a separate decimal exponent. Results pass through the
 * two-argument constructor, which restores the normal form, so the operators can hand it unscaled
 * sums and products. Comparison relies on that form: with equal signs and different exponents, the
 * exponents alone decide. Infinity and NaN live in the mantissa, with exponent 0.
 */
#include "engine/base/BigDouble.h"

#include <array>
#include <cmath>
#include <limits>

#include "engine/base/Json.h"
#include "engine/base/Strings.h"

namespace engine {
namespace {

/// A number of this many digits has no fraction, and one this many digits smaller adds nothing to it.
constexpr int MaxDigits = 17;
/// The decimals of a mantissa that a sum and a text keep.
constexpr int KeptDecimals = 14;
constexpr int MinPlainExponent = -6;
constexpr int MaxPlainExponent = 20;
constexpr double EqualityTolerance = 1e-18;
constexpr double IntegerTolerance = 1e-10;

// The smallest and largest powers of ten that a double holds as neither zero nor infinity.
constexpr int MinPower = -323;
constexpr int MaxPower = 308;

/// Correctly rounded, and so the same on every machine, which `std::pow` need not be.
double PowerOfTen(std::int64_t power) {
  static const auto powers = [] {
    std::array<double, MaxPower - MinPower + 1> table;
    for (int i = MinPower; i <= MaxPower; ++i) {
      table[i - MinPower] = std::strtod(fmt::format("1e{}", i).c_str(), nullptr);
    }
    return table;
  }();
  if (power < MinPower) return 0;
  return power > MaxPower ? std::numeric_limits<double>::infinity() : powers[power - MinPower];
}

std::string WithoutTrailingZeros(std::string text) {
  // Without a point the zeros count: 100 must not become 1.
  if (text.find('.') == std::string::npos) return text;
  text.erase(text.find_last_not_of('0') + 1);
  if (text.back() == '.') text.pop_back();
  return text;
}

}  // namespace

BigDouble::BigDouble(double rawMantissa, std::int64_t rawExponent) {
  if (rawMantissa == 0) return;
  mantissa = rawMantissa;
  if (!IsFinite()) return;
  exponent = rawExponent;
  const double size = std::abs(mantissa);
  if (size >= 1 && size < 10) return;

  // For 1234 with exponent 5 the shift is 3, giving 1.234 and 8. The assignment below runs this
  // constructor again, so a quotient still outside 1 to 10 is shifted once more.
  int shift = std::max(static_cast<int>(std::floor(std::log10(size))), MinPower);
  // Just below a power of ten the logarithm rounds up to it.
  if (size < PowerOfTen(shift) && shift > MinPower) --shift;
  *this = {mantissa / PowerOfTen(shift), exponent + shift};
}

std::optional<BigDouble> BigDouble::Parse(std::string_view text) {
  text = Trim(text);
  const std::size_t mark = text.find_first_of("eE");
  const auto digits = ParseNumber<double>(text.substr(0, mark));
  const auto power = mark == text.npos ? 0 : ParseNumber<int>(text.substr(mark + 1));
  return digits && power ? std::optional(BigDouble(*digits, *power)) : std::nullopt;
}

bool BigDouble::IsFinite() const { return std::isfinite(mantissa); }

double BigDouble::ToDouble() const {
  const double value = mantissa * PowerOfTen(exponent);
  const double whole = std::nearbyint(value);
  // The multiplication can miss an integer by a rounding error. Negative exponents are exempt, or
  // 1e-11 would turn into 0.
  return exponent >= 0 && std::abs(whole - value) < IntegerTolerance ? whole : value;
}

std::string BigDouble::ToString() const {
  if (exponent >= MinPlainExponent && exponent <= MaxPlainExponent) {
    return WithoutTrailingZeros(ToFixed(std::max(0, KeptDecimals - static_cast<int>(exponent))));
  }
  return fmt::format("{}E{:+}", WithoutTrailingZeros(fmt::format("{:.{}f}", mantissa, KeptDecimals)),
                     exponent);
}

std::string BigDouble::ToFixed(int decimals) const {
  if (exponent <= KeptDecimals) return fmt::format("{:.{}f}", ToDouble(), decimals);
  // The mantissa supplies 15 digits and zeros fill the rest: 1.5E+20 is 150000000000000 followed
  // by six zeros.
  const std::string whole =
      fmt::format("{:.0f}", mantissa * PowerOfTen(KeptDecimals)) + std::string(exponent - KeptDecimals, '0');
  return decimals > 0 ? whole + '.' + std::string(decimals, '0') : whole;
}

BigDouble BigDouble::Round(BigDouble value) {
  if (value.exponent < -1) return Zero;
  return value.exponent < MaxDigits ? std::nearbyint(value.ToDouble()) : value;
}

BigDouble BigDouble::Floor(BigDouble value) {
  // Decided by sign, because converting a tiny value such as -1E-400 to a double would give zero
  // and lose the -1.
  if (value.exponent < 0) return value.mantissa < 0 ? -One : Zero;
  return value.exponent < MaxDigits ? std::floor(value.ToDouble()) : value;
}

BigDouble& BigDouble::operator+=(BigDouble other) {
  if (other.mantissa == 0) return *this;
  // Zero has exponent 0, so without this 0 + 1E-30 would see a gap of 30 and stay 0.
  if (mantissa == 0) return *this = other;
  if (!IsFinite() || !other.IsFinite()) return *this = mantissa + other.mantissa;
  if (other.exponent > exponent) std::swap(*this, other);
  const std::int64_t gap = exponent - other.exponent;
  if (gap > MaxDigits) return *this;
  // 1500 + 25 has a gap of 2: 1.5e14 + 2.5e12 is 1.525e14 units at exponent 3 - 14, which
  // normalises to 1.525 and 3.
  const double units = mantissa * PowerOfTen(KeptDecimals) + other.mantissa * PowerOfTen(KeptDecimals - gap);
  return *this = {std::nearbyint(units), exponent - KeptDecimals};
}

BigDouble& BigDouble::operator*=(BigDouble other) {
  return *this = {mantissa * other.mantissa, exponent + other.exponent};
}

bool BigDouble::operator==(const BigDouble& other) const {
  return exponent == other.exponent &&
         (mantissa == other.mantissa || std::abs(mantissa - other.mantissa) < EqualityTolerance);
}

std::partial_ordering BigDouble::operator<=>(const BigDouble& other) const {
  const bool isSameSign = mantissa * other.mantissa > 0;
  if (!isSameSign || exponent == other.exponent || !IsFinite() || !other.IsFinite()) {
    return mantissa <=> other.mantissa;
  }
  // Among negative numbers the larger exponent is the smaller value: -1E+5 lies below -1E+3.
  return mantissa > 0 ? exponent <=> other.exponent : other.exponent <=> exponent;
}

void ReadValue(const Json& json, BigDouble& value, const ReadContext&) {
  const auto read = json.IsString() ? BigDouble::Parse(json.AsString()) : BigDouble(json.AsNumber());
  if (!read) json.Fail("expected a number");
  value = *read;
}

}  // namespace engine
