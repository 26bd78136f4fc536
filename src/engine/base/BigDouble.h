#pragma once

#include <fmt/core.h>

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Json;
struct ReadContext;

/// A number far beyond the range of a double: a mantissa times a power of ten. It is always normalised: zero
/// is 0 x 10^0, and any other finite value has 1 <= |mantissa| < 10. Sums keep 15 significant digits.
///
/// Formats as "{}" (the general form) or as "{:F2}" (fixed point, with that many decimals).
class BigDouble {
 public:
  static const BigDouble Zero, One;

  constexpr BigDouble() = default;
  BigDouble(double value) : BigDouble(value, 0) {}
  BigDouble(double mantissa, std::int64_t exponent);

  /// Reads "12", "-0.5" or "1.5e400"; gives nothing for any other text.
  static std::optional<BigDouble> Parse(std::string_view text);

  double Mantissa() const { return mantissa; }
  std::int64_t Exponent() const { return exponent; }
  bool IsFinite() const;

  /// A result within 1e-10 of an integer is that integer, unless the exponent is negative.
  double ToDouble() const;
  /// Plain digits for exponents from -6 to 20, and otherwise "1.5E+30".
  std::string ToString() const;
  std::string ToFixed(int decimals) const;

  /// To the nearest integer, ties to even.
  static BigDouble Round(BigDouble value);
  /// To the nearest multiple of `modulus`.
  static BigDouble Round(BigDouble value, BigDouble modulus) { return Round(value / modulus) * modulus; }
  static BigDouble Floor(BigDouble value);
  static BigDouble Clamp(BigDouble value, BigDouble min, BigDouble max) {
    return value < min ? min : value > max ? max : value;
  }

  BigDouble operator-() const { return {-mantissa, exponent}; }
  friend BigDouble operator+(BigDouble a, BigDouble b) { return a += b; }
  friend BigDouble operator-(BigDouble a, BigDouble b) { return a -= b; }
  friend BigDouble operator*(BigDouble a, BigDouble b) { return a *= b; }
  friend BigDouble operator/(BigDouble a, BigDouble b) { return a /= b; }
  BigDouble& operator+=(BigDouble other);
  BigDouble& operator-=(BigDouble other) { return *this += -other; }
  BigDouble& operator*=(BigDouble other);
  BigDouble& operator/=(BigDouble other) { return *this *= BigDouble(1 / other.mantissa, -other.exponent); }

  bool operator==(const BigDouble& other) const;
  std::partial_ordering operator<=>(const BigDouble& other) const;

 private:
  struct Normalised {};
  constexpr BigDouble(Normalised, double mantissa) : mantissa(mantissa) {}

  double mantissa = 0;
  std::int64_t exponent = 0;
};
inline constexpr BigDouble BigDouble::Zero{};
inline constexpr BigDouble BigDouble::One{Normalised{}, 1};

/// Assets write a big number as a number, or as a text that `Parse` reads.
void ReadValue(const Json& json, BigDouble& value, const ReadContext&);

}  // namespace engine

template <>
struct fmt::formatter<engine::BigDouble> {
  constexpr auto parse(format_parse_context& context) {
    auto next = context.begin();
    if (context.end() - next < 2 || *next != 'F') return next;
    decimals = next[1] - '0';
    return next + 2;
  }

  template <class Context>
  auto format(const engine::BigDouble& value, Context& context) const {
    return fmt::format_to(context.out(), "{}", decimals ? value.ToFixed(*decimals) : value.ToString());
  }

 private:
  std::optional<int> decimals;
};
