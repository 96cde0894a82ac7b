/*
 * Checks the edges of the number and text conversions and of the Growable array. The conversions
 * are tables of input and exact result, covering overflow, signs, not-a-number and text with a
 * tail that does not parse.
 */
#include "vantor/Lang.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace vantor;

// The fraction is cut before the value wraps: 2147483647.9 stays 2147483647, while 4294967297,
// which is 2^32 + 1, becomes 1. Not-a-number gives 0, and so does 1e300, a multiple of 2^32.
TEST(Lang, TointTruncatesAndKeepsLow32Bits) {
  struct Case {
    double in;
    std::int32_t out;
  } cases[] = {
      {3.7, 3},           {-3.7, -3},        {2147483647.9, 2147483647}, {2147483648.0, -2147483647 - 1},
      {4294967297.0, 1},  {-2147483649.0, 2147483647},                   {std::nan(""), 0},
      {1e300, 0},         {-0.5, 0},
  };
  for (auto c : cases) EXPECT_EQ(toint(c.in), c.out) << c.in;
}

// Hex is recognised only at the very start, so " 0x10" is read as decimal and stops at the x with
// 0. Text without a leading number gives nullopt, not 0. Large values wrap: 0xFFFFFFFF is -1.
TEST(Lang, ParseintRules) {
  struct Case {
    const char* in;
    std::optional<std::int32_t> out;
  } cases[] = {
      {"42", 42},         {"  \t\n\r-17xyz", -17}, {"+5", 5},          {"0x1F", 31},     {"0XfF", 255},
      {"0x", 0},          {"0xg", 0},              {" 0x10", 0},       {"", std::nullopt}, {"abc", std::nullopt},
      {"-", std::nullopt}, {"3.7", 3},             {"0xFFFFFFFF", -1}, {"4294967297", 1}, {"true", std::nullopt},
  };
  for (auto c : cases) EXPECT_EQ(parseint(c.in), c.out) << c.in;
}

// Text with no number at its start gives not-a-number, so callers cannot compare the result to
// find a failure.
TEST(Lang, ParsefloatTakesLongestPrefix) {
  EXPECT_DOUBLE_EQ(parsefloat("  2.5e2abc"), 250.0);
  EXPECT_DOUBLE_EQ(parsefloat("-0x1p4"), -16.0);
  EXPECT_TRUE(std::isinf(parsefloat("Infinity")));
  EXPECT_TRUE(std::isnan(parsefloat("NaN")));
  EXPECT_TRUE(std::isnan(parsefloat("")));
  EXPECT_TRUE(std::isnan(parsefloat("x1")));
  EXPECT_DOUBLE_EQ(parsefloat(".5"), 0.5);
}

// Negative zero loses its sign.
TEST(Lang, FloattostringPrintsFifteenDigits) {
  struct Case {
    double in;
    const char* out;
  } cases[] = {
      {0.0, "0"},        {-0.0, "0"},          {3.0, "3"},        {-2.5, "-2.5"},        {0.1, "0.1"},
      {1.0 / 3, "0.333333333333333"},          {1e20, "1e+20"},   {1e-7, "1e-07"},       {123456789012345.0, "123456789012345"},
      {std::nan(""), "nan"},                   {std::numeric_limits<double>::infinity(), "inf"},
      {-std::numeric_limits<double>::infinity(), "-inf"},
  };
  for (auto c : cases) EXPECT_EQ(floattostring(c.in), c.out) << c.in;
}

TEST(Lang, GrowableReadsEmptyPastEndAndGrowsOnWrite) {
  Growable<int> numbers;
  EXPECT_EQ(numbers.get(5), 0);
  EXPECT_EQ(numbers.get(-1), 0);
  numbers.set(3, 7);
  // Writing index 3 makes the length 4 and fills 0 to 2 with empty values. The earlier read at 5
  // did not grow the array, or the length would be 6.
  EXPECT_EQ(numbers.length(), 4);
  EXPECT_EQ(numbers[3], 7);
  EXPECT_EQ(numbers[0], 0);
  numbers.set(-2, 9);  // lands nowhere
  EXPECT_EQ(numbers.length(), 4);

  Growable<std::string> texts;
  EXPECT_EQ(texts.get(0), "");
}
