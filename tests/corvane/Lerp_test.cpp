/*
 * Drives named timers through start, update and finish, and checks the values read from them on
 * the way. The timers sit in numbered slots shared by the whole class, so each fixture test begins
 * from init. An update advances the running timers, and a finish is also put on a completion list
 * that justfinished empties as it reads. The last test calls the value functions directly, without
 * timers.
 */
#include "corvane/Lerp.h"

#include <gtest/gtest.h>

#include <cmath>

using corvane::Lerp;

namespace {

class Lerp_ : public testing::Test {
 protected:
  void SetUp() override { Lerp::init(); }
};

}  // namespace

TEST_F(Lerp_, TimerRunsItsCourseAndFinishesOnce) {
  Lerp::start("x", 20);
  EXPECT_EQ(Lerp::to("x", "linear", 0, 100), 0);
  Lerp::update();
  EXPECT_EQ(Lerp::to("x", "linear", 0, 100), 5);
  for (int i = 0; i < 19; ++i) Lerp::update();
  EXPECT_EQ(Lerp::to("x", "linear", 0, 100), 100);
  EXPECT_FALSE(Lerp::finished("x"));
  // Twenty updates reach the end value, and the twenty-first marks the timer finished.
  Lerp::update();
  EXPECT_TRUE(Lerp::finished("x"));
  EXPECT_TRUE(Lerp::justfinished("x"));
  EXPECT_FALSE(Lerp::justfinished("x"));
  // Not running: reads slot 0, which this finished timer left at its end value.
  EXPECT_EQ(Lerp::to("x", "linear", 0, 100), 100);
}

TEST_F(Lerp_, SlotsShrinkOnlyFromTheTop) {
  Lerp::start("a", 1);
  Lerp::start("b", 3);
  Lerp::update();
  Lerp::update();
  EXPECT_TRUE(Lerp::finished("a"));
  // Slot 0 is free, but b in slot 1 still runs, so the count cannot drop yet.
  EXPECT_EQ(Lerp::numlerptimer, 2);
  for (int i = 0; i < 2; ++i) Lerp::update();
  EXPECT_TRUE(Lerp::finished("b"));
  EXPECT_EQ(Lerp::numlerptimer, 0);
  Lerp::start("c", 5);
  EXPECT_EQ(Lerp::timerindex["c"], 0);
}

TEST_F(Lerp_, RestartedRunningTimerStrandsItsOldSlot) {
  Lerp::start("a", 5);
  Lerp::start("a", 1);
  EXPECT_EQ(Lerp::timerindex["a"], 1);
  for (int i = 0; i < 3; ++i) Lerp::update();
  EXPECT_TRUE(Lerp::finished("a"));
  EXPECT_EQ(Lerp::numlerptimer, 1);  // slot 0 never advances again
}

TEST_F(Lerp_, TwoFinishesBeforeTakingAreOneJustfinished) {
  Lerp::start("a", 0);
  Lerp::update();
  Lerp::start("a", 0);
  Lerp::update();
  EXPECT_EQ(Lerp::numcompletelist, 2);
  // One read takes both list entries for the name.
  EXPECT_TRUE(Lerp::justfinished("a"));
  EXPECT_EQ(Lerp::numcompletelist, 0);
}

TEST(Lerp, ValueEdgeCases) {
  // Time 25 lies past duration 20 and yields the start value, as do an unknown mode and NaN.
  EXPECT_EQ(Lerp::to_value("linear", 10, 20, 25, 20), 10);
  EXPECT_EQ(Lerp::to_value("wobble", 10, 20, 5, 20), 10);
  EXPECT_DOUBLE_EQ(Lerp::to_value("linear", 10, 20, 5, 20), 12.5);
  EXPECT_DOUBLE_EQ(Lerp::from_value("sine_in", 0.8, 0, 20, 20), 0.8);
  EXPECT_NEAR(Lerp::from_value("sine_in", 0.8, 0, 0, 20), 0, 1e-12);
  EXPECT_EQ(Lerp::to_value("linear", 10, 20, std::nan(""), 20), 10);
  // A zero-length animation is already over, in every mode.
  EXPECT_EQ(Lerp::to_value("linear", 10, 20, 0, 0), 20);
  EXPECT_EQ(Lerp::to_value("bounce_inout", 10, 20, 0, 0), 20);
}
