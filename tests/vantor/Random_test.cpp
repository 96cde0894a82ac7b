/*
 * Pins the generator's exact numbers, so that a fixed seed keeps giving the same run. The whole
 * state is the static `Random::seed`: setseed fills it and a draw replaces it, so tests expecting
 * exact values seed first and can count draws by the state they end in.
 */
#include "vantor/Random.h"

#include <gtest/gtest.h>

using namespace vantor;

TEST(Random, StatesFromSeedOneWrapLikeThirtyTwoBitIntegers) {
  Random::setseed(1);
  // Each state is 16807 times the one before, cut to a signed 32-bit value: 282475249 * 16807
  // leaves 1622647863. A draw is the state's magnitude over about 2^31, so -1199696159 still gives
  // 0.5587.
  const std::int32_t states[] = {16807, 282475249, 1622647863, -1199696159, 1578110407};
  const double draws[] = {0.0000078264, 0.13153779, 0.75560429, 0.55865206, 0.73486492};
  for (int i = 0; i < 5; ++i) {
    double r = Random::random();
    EXPECT_EQ(Random::seed, states[i]);
    EXPECT_NEAR(r, draws[i], 1e-8);
  }
}

TEST(Random, IntDrawsAndShuffle) {
  Random::setseed(1);
  std::vector<int> rolls;
  for (int i = 0; i < 10; ++i) rolls.push_back(Random::_int(1, 6));
  // The third draw, 0.7556, gives 1 + floor(0.7556 * 6) = 5.
  EXPECT_EQ(rolls, (std::vector<int>{1, 1, 5, 4, 5, 6, 2, 1, 2, 2}));

  Random::setseed(42);
  std::vector<std::string> letters{"a", "b", "c", "d", "e"};
  Random::shufflearray_String(letters);
  EXPECT_EQ(letters, (std::vector<std::string>{"c", "d", "e", "b", "a"}));
}

TEST(Random, SetseedTakesAbsoluteRemainder) {
  struct Case {
    std::int32_t in, state;
  } cases[] = {{-5, 5}, {-2147483647 - 1, 1}, {0, 0}, {2147483647, 0}, {233279, 233279}};
  for (auto c : cases) {
    Random::setseed(c.in);
    EXPECT_EQ(Random::seed, c.state) << c.in;
  }
}

TEST(Random, ZeroStateIsAbsorbing) {
  Random::setseed(0);
  EXPECT_EQ(Random::random(), 0.0);
  EXPECT_EQ(Random::_int(3, 9), 3);
  EXPECT_TRUE(Random::_bool());
  EXPECT_TRUE(Random::rare());
  EXPECT_TRUE(Random::chance(0));
  EXPECT_EQ(Random::seed, 0);
}

TEST(Random, StartupSeedIsNeverZero) {
  for (int i = 0; i < 1000; ++i) {
    Random::seedfromsystem();
    ASSERT_GT(Random::seed, 0);
    ASSERT_LT(Random::seed, 233280);
  }
}

TEST(Random, PickArgumentRules) {
  Random::setseed(7);
  int value = Random::pickint({7, 8});
  EXPECT_EQ(Random::temp, 2);
  EXPECT_TRUE(value == 7 || value == 8);
  // The count reaches to the last argument given, so the gap in third place is included.
  Random::pickint({7, 8, Random::PICKDEFAULT, 9});
  EXPECT_EQ(Random::temp, 4);
  Random::pickstring({"a", "b", std::nullopt, ""});  // an empty text is given, not null
  EXPECT_EQ(Random::temp, 4);
  Random::pickstring({"a", "b", std::nullopt, std::nullopt});
  EXPECT_EQ(Random::temp, 2);
}

TEST(Random, PickOnEmptyConsumesOneDrawAndGivesEmptyValue) {
  Random::setseed(1);
  EXPECT_EQ(Random::pick(std::vector<int>{}), 0);
  EXPECT_EQ(Random::pick(std::vector<std::string>{}), "");
  EXPECT_EQ(Random::seed, 282475249);  // two draws made
}

TEST(Random, StringDrawsOnePerCharacter) {
  Random::setseed(1);
  EXPECT_EQ(Random::string(0), "");
  EXPECT_EQ(Random::string(-3), "");
  EXPECT_EQ(Random::seed, 1);
  EXPECT_EQ(Random::string(3, std::string("xy")).size(), 3u);
  EXPECT_EQ(Random::seed, 1622647863);
  EXPECT_EQ(Random::string(2, std::string("")), "");
}
