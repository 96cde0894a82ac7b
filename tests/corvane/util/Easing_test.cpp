/*
 * Checks the easing curves, by mode name through Lerp::to_value and, for back in-out, by calling
 * Easing directly. to_value takes the frame after the two end values, while the Easing call takes
 * it first.
 */
#include "corvane/util/Easing.h"

#include <gtest/gtest.h>

#include <string>

#include "corvane/Lerp.h"

using corvane::Lerp;

// Every mode from 0 to 100 over 20 frames, at the start, the middle and the end.
TEST(Easing, CurvesAtStartMiddleAndEnd) {
  struct Case {
    const char* mode;
    double start, middle, end;
  } cases[] = {
      {"linear", 0, 50, 100},         {"sine_in", 0, 29.2893218813, 100}, {"sine_out", 0, 70.7106781187, 100},
      {"sine_inout", 0, 50, 100},     {"quad_in", 0, 25, 100},            {"quad_out", 0, 75, 100},
      {"quad_inout", 0, 50, 100},     {"cubic_in", 0, 12.5, 100},         {"cubic_out", 0, 87.5, 100},
      {"cubic_inout", 0, 50, 100},    {"quart_in", 0, 6.25, 100},         {"quart_out", 0, 93.75, 100},
      {"quart_inout", 0, 50, 100},    {"quint_in", 0, 3.125, 100},        {"quint_out", 0, 96.875, 100},
      {"quint_inout", 0, 50, 100},    {"expo_in", 0, 3.125, 100},         {"expo_out", 0, 96.875, 100},
      {"expo_inout", 0, 50, 100},     {"circular_in", 0, 13.3974596216, 100},
      {"circular_out", 0, 86.6025403784, 100},                            {"circular_inout", 0, 50, 100},
      {"back_in", 0, -8.7697502, 100}, {"back_out", 0, 108.7697502, 100}, {"back_inout", 0, 50, 100},
      {"bounce_in", 0, 23.4375, 100}, {"bounce_out", 0, 76.5625, 100},    {"bounce_inout", 0, 50, 100},
  };
  // quad_in at frame 10 of 20 is 100 x 0.5 x 0.5 = 25. The bare formula 100 x 2^-10 would start
  // expo_in near 0.098, outside the tolerance, so its start has to be exactly 0.
  for (const auto& c : cases) {
    EXPECT_NEAR(Lerp::to_value(c.mode, 0, 100, 0, 20), c.start, 1e-6) << c.mode;
    EXPECT_NEAR(Lerp::to_value(c.mode, 0, 100, 10, 20), c.middle, 1e-6) << c.mode;
    EXPECT_NEAR(Lerp::to_value(c.mode, 0, 100, 20, 20), c.end, 1e-6) << c.mode;
  }
}

TEST(Easing, BackInOutOvershoot) {
  using corvane::util::Easing;
  // a quarter of the way: v = 0.5
  double s = 2.5949095;
  EXPECT_DOUBLE_EQ(Easing::easeInOutBack(5, 0, 100, 20), 50 * 0.25 * ((s + 1) * 0.5 - s));
  // An s passed in is multiplied by 1.525, which gives the same 2.5949095 as the call without one.
  // Both results are near -9.97, below the start value.
  s = 1.70158 * 1.525;
  EXPECT_DOUBLE_EQ(Easing::easeInOutBack(5, 0, 100, 20, 1.70158), 50 * 0.25 * ((s + 1) * 0.5 - s));
}
