/*
 * Checks numbers kept as a decimal mantissa and a 64-bit exponent, which reach far past the range
 * of a double. Arithmetic, order, rounding and text are each tried with ordinary values and with
 * some around 1e400, which have to be built from their two parts or parsed from text.
 */
#include "engine/base/BigDouble.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

TEST(BigDoubleTest, ResultsAreNormalisedAndSumsKeepFifteenDigits) {
  // Each row gives a result and its expected parts, with one digit before the point: 5e300 * 4e300
  // is 20e600, kept as 2 and 601.
  const struct {
    BigDouble Value;
    double Mantissa;
    std::int64_t Exponent;
  } cases[]{
      {BigDouble(0, 9), 0, 0},
      {BigDouble(-250, 3), -2.5, 5},
      {1e-3, 1, -3},
      {1e15, 1, 15},
      {BigDouble(0.1) + 0.2, 3, -1},
      {BigDouble(1, 400) + 1, 1, 400},
      {BigDouble(1, 400) - BigDouble(1, 400), 0, 0},
      {BigDouble(5, 300) * BigDouble(4, 300), 2, 601},
      {BigDouble(1, 10) / BigDouble(4, 400), 2.5, -391},
  };
  for (const auto& [value, mantissa, exponent] : cases) {
    EXPECT_DOUBLE_EQ(value.Mantissa(), mantissa) << value.ToString();
    EXPECT_EQ(value.Exponent(), exponent) << value.ToString();
  }
}

TEST(BigDoubleTest, CountingByOneStaysExact) {
  BigDouble count;
  for (int i = 1; i <= 20000; ++i) {
    count += 1;
    ASSERT_TRUE(count == i) << i;
    // Floor would expose a sum that had drifted just below the whole number, by giving i - 1.
    ASSERT_EQ(BigDouble::Floor(count).ToDouble(), i);
  }
}

TEST(BigDoubleTest, OrdersAcrossSignsAndExponents) {
  // Listed from lowest to highest, so comparing values must agree with comparing indices; a value
  // is not below itself. Among negatives the larger exponent comes first.
  const BigDouble rising[]{{-1, 400}, -20, -3, -0.5, 0, 0.5, 3, 20, {1, 400}};
  for (std::size_t i = 0; i < std::size(rising); ++i) {
    for (std::size_t j = 0; j < std::size(rising); ++j)
      EXPECT_EQ(rising[i] < rising[j], i < j) << i << ", " << j;
  }
}

TEST(BigDoubleTest, RoundsTiesToEvenAndFloorsDownwards) {
  EXPECT_EQ(BigDouble::Round(2.5).ToDouble(), 2);
  EXPECT_EQ(BigDouble::Round(3.5).ToDouble(), 4);
  EXPECT_EQ(BigDouble::Round(0.04).ToDouble(), 0);
  // The second argument is the step to round to: 130 / 50 is 2.6, which rounds to 3 steps, or 150.
  EXPECT_EQ(BigDouble::Round(130, 50).ToDouble(), 150);
  EXPECT_EQ(BigDouble::Floor(-0.01).ToDouble(), -1);
  EXPECT_TRUE(BigDouble::Round({1.5, 400}) == BigDouble(1.5, 400));
}

TEST(BigDoubleTest, ReadsAndWritesText) {
  EXPECT_EQ(fmt::format("{} {:F2} {:F0}", BigDouble(1250.5), BigDouble(0.5), BigDouble(12)),
            "1250.5 0.50 12");
  EXPECT_EQ(BigDouble::Parse("-1.5e400").value().ToString(), "-1.5E+400");
  for (const char* text : {"", "gold", "1e", "1.5x", "nan", "inf"})
    EXPECT_FALSE(BigDouble::Parse(text)) << text;
}

}  // namespace
}  // namespace engine
