#include "corvane/Rand.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using corvane::Rand;

TEST(Rand, StatesAndDrawsFromSeedOneWrapAtThirtyTwoBits) {
  Rand::setseed(1);
  // The third state is 1622650073 in the textbook generator; the wrapped multiply differs.
  const std::int32_t states[] = {16807, 282475249, 1622647863, -1199696159, 1578110407, 1878557649};
  const double draws[] = {7.826369259425611e-06, 0.13153778814316625, 0.7556042930835878,
                          0.5586520580382329,    0.7348649239795585,  0.8747715735224875};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(Rand::prandom(), draws[i]) << i;
    EXPECT_EQ(Rand::seed, states[i]) << i;
  }
}

TEST(Rand, NegativeStateFromSeed123) {
  Rand::setseed(123);
  Rand::prandom();
  EXPECT_EQ(Rand::seed, 2067261);
  Rand::prandom();
  Rand::prandom();
  EXPECT_EQ(Rand::prandom(), 0.7142031070376761);
  EXPECT_EQ(Rand::seed, -1533739493);
}

TEST(Rand, SetseedTakesAbsoluteTruncatingRemainder) {
  struct Case {
    std::int32_t in, state;
  } cases[] = {{-5, 5}, {-2147483647 - 1, 1}, {2147483647, 0}, {0, 0}, {2147483646, 2147483646}};
  for (auto c : cases) {
    Rand::setseed(c.in);
    EXPECT_EQ(Rand::seed, c.state) << c.in;
  }
}

TEST(Rand, ZeroStateDrawsZeroForever) {
  Rand::setseed(2147483647);
  EXPECT_TRUE(Rand::pbool());
  EXPECT_TRUE(Rand::psuperrare());
  EXPECT_EQ(Rand::pint(3, 9), 3);
  EXPECT_EQ(Rand::ppickstring("first", "second", "third"), "first");
  EXPECT_EQ(Rand::pfloat(2.5, 9), 2.5);
  EXPECT_EQ(Rand::seed, 0);
}

TEST(Rand, DerivedDrawsUseTheFormulasOnTheSameSequence) {
  // Draws from seed 1: 7.8e-06, 0.1315, 0.7556, 0.5587, 0.7349, 0.8748.
  Rand::setseed(1);
  EXPECT_EQ(Rand::pint(1, 6), 1);
  EXPECT_TRUE(Rand::poccasional());   // 0.1315 < 0.2
  EXPECT_FALSE(Rand::pbool());        // 0.7556
  EXPECT_EQ(Rand::pint(10, 19), 15);  // 10 + floor(10 x 0.5587)
  EXPECT_FALSE(Rand::prare());        // 0.7349
  EXPECT_DOUBLE_EQ(Rand::pfloat(-1, 1), -1 + 2 * 0.8747715735224875);

  // count = b - a + 1 stays the formula when b < a: count -2 from draw 7.8e-06 floors to -1.
  Rand::setseed(1);
  EXPECT_EQ(Rand::pint(5, 2), 4);
  EXPECT_EQ(Rand::pint(5, 4), 5);  // count 0 always gives a
}

namespace {

// Leaves seed 1's third draw, 0.7556, next.
void atthirddraw() {
  Rand::setseed(1);
  Rand::prandom();
  Rand::prandom();
}

}  // namespace

TEST(Rand, PickArgumentsUpToTheLastOneNotDefault) {
  struct Case {
    std::function<std::int32_t()> pick;
    std::int32_t temp, picked;
  } cases[] = {
      {[] { return Rand::ppickint(4, 9); }, 2, 9},
      // The -10000 before 5 takes part: floor(5 x 0.7556) = 3 picks it.
      {[] { return Rand::ppickint(1, 2, 3, Rand::PICKDEFAULT, 5); }, 5, Rand::PICKDEFAULT},
      // Trailing defaults do not.
      {[] { return Rand::ppickint(1, 2, 3, 4, 5, Rand::PICKDEFAULT, Rand::PICKDEFAULT); }, 5, 4},
      {[] { return Rand::ppickint(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12); }, 12, 10},
      {[] { return Rand::ppickint(Rand::PICKDEFAULT, Rand::PICKDEFAULT); }, 2, Rand::PICKDEFAULT},
  };
  for (const auto& c : cases) {
    atthirddraw();
    EXPECT_EQ(c.pick(), c.picked);
    EXPECT_EQ(Rand::temp, c.temp);
    EXPECT_EQ(Rand::seed, 1622647863);  // one draw
  }

  atthirddraw();  // an empty text counts as absent, yet takes part before "d"
  EXPECT_EQ(Rand::ppickstring("a", "b", "", "d"), "d");
  EXPECT_EQ(Rand::temp, 4);
  atthirddraw();
  EXPECT_EQ(Rand::ppickstring("a", "b", "", ""), "b");
  EXPECT_EQ(Rand::temp, 2);
  atthirddraw();
  EXPECT_EQ(Rand::ppickfloat(0.5, 1.5, 2.5, -10000.0), 2.5);
  EXPECT_EQ(Rand::temp, 3);
}

TEST(Rand, PpickDrawsOnceAndGivesEmptyValueForEmptyArray) {
  Rand::setseed(1);
  EXPECT_EQ(Rand::ppick(std::vector<int>{}), 0);
  EXPECT_EQ(Rand::ppick(std::vector<std::string>{}), "");
  EXPECT_EQ(Rand::seed, 282475249);
  EXPECT_EQ(Rand::ppick(std::vector<std::string>{"x", "y", "z", "w"}), "w");  // floor(0.7556 x 4)
}

TEST(Rand, PshuffleSwapsEachPositionWithOneDrawnFromTheWholeArray) {
  // Seed 1 gives j = 0, 0, 3, 2, 3 for five elements; a Fisher-Yates shuffle would differ.
  Rand::setseed(1);
  std::vector<std::string> items{"a", "b", "c", "d", "e"};
  auto& same = Rand::pshuffle(items);
  EXPECT_EQ(&same, &items);
  EXPECT_EQ(items, (std::vector<std::string>{"b", "a", "c", "e", "d"}));
  EXPECT_EQ(Rand::seed, 1578110407);  // five draws

  std::vector<int> none;
  Rand::pshuffle(none);
  EXPECT_EQ(Rand::seed, 1578110407);
}

TEST(Rand, InitperlinOffsetsAndOctaveWeights) {
  Rand::initperlin();
  EXPECT_EQ(Rand::iXoffset, 2067261);
  EXPECT_EQ(Rand::iYoffset, 384717275);  // no wrap-around: the generator would give 384717259
  EXPECT_EQ(Rand::iZoffset, 2017463455);
  EXPECT_EQ(Rand::baseFactor, 0.015625);
  EXPECT_EQ(Rand::perlinoctaves, 4);
  EXPECT_EQ(Rand::aOctFreq.vec(), (std::vector<double>{1, 2, 4, 8}));
  EXPECT_EQ(Rand::aOctPers.vec(), (std::vector<double>{1, 0.5, 0.25, 0.125}));
  EXPECT_DOUBLE_EQ(Rand::fPersMax, 1 / 1.875);

  Rand::seedOffset(0);
  EXPECT_EQ(Rand::iXoffset, 0);
  EXPECT_EQ(Rand::iZoffset, 0);
  Rand::perlinoctaves = 0;
  Rand::octFreqPers(0.5);
  EXPECT_TRUE(Rand::aOctFreq.empty());
  EXPECT_TRUE(std::isinf(Rand::fPersMax));
}

namespace {

platform::Pixels blank(int width, int height) {
  return {width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width * height), 0x12345678u)};
}

}  // namespace

TEST(Rand, PerlinfillPaintsHandDerivedGreys) {
  // Seed 0 puts every offset at 0; half-cell steps keep the noise easy to follow.
  // Cell (0,0,0) hashes: A = P[0] = 151, AA = P[151] = 17, AB = 182, B = P[1] = 160,
  // BA = 119, BB = 248; gradients P[AA] = 36, P[BA] = 86, P[AB] = 108, P[BB] = 128.
  //   (0, 0): every fraction 0, noise 0                              -> g 128
  //   (.5, 0): lerp(.5, grad36 = x = .5, grad86 = -x = -.5) = 0      -> g 128
  //   (0, .5): lerp(.5, grad36 = 0, grad108 = y = -.5) = -.25        -> g 96
  //   (.5, .5): lerp(.5, 0, lerp(.5, grad108 = 0, grad128 = -1)) = -.25 -> g 96
  Rand::initperlin(0, 1, 0.5);
  Rand::baseFactor = 0.5;
  auto bitmap = blank(2, 2);
  Rand::perlinfill(bitmap, 0, 0, 0);
  EXPECT_EQ(bitmap.argb, (std::vector<std::uint32_t>{0xFF808080u, 0xFF808080u, 0xFF606060u, 0xFF606060u}));

  // A second octave samples whole coordinates (noise 0) and only rescales: -.25 x 2/3.
  Rand::initperlin(0, 2, 0.5);
  Rand::baseFactor = 0.5;
  Rand::perlinfill(bitmap, 0, 0, 0);
  EXPECT_EQ(bitmap.at(1, 1), 0xFF6A6A6Au);
}

TEST(Rand, PerlinfillTruncatesNegativeCoordinatesAndDoesNotClamp) {
  // nz = -32/64 = -0.5: cell 0 with fraction -0.5 (flooring would give cell 255, fraction .5).
  // w = fade(-.5) = -2.375; lerp(w, grad36 = zf = -.5, grad103 = -(zf - 1) = 1.5) = -5.25,
  // so g = int(-4.25 x 128) = -544 and its bits spill over the alpha byte unclamped.
  Rand::initperlin(0, 1, 0.5);
  auto bitmap = blank(1, 1);
  Rand::perlinfill(bitmap, 0, 0, -32);
  EXPECT_EQ(bitmap.at(0, 0), 0xFFFFFDE0u);

  auto flat = blank(3, 0);
  flat.argb.assign(2, 7);
  Rand::perlinfill(flat, 0, 0, 0);
  EXPECT_EQ(flat.argb, (std::vector<std::uint32_t>{7, 7}));
}
