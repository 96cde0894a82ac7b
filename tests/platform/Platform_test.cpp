/*
 * Runs the real frame loop to check its exit code, frame count and pace, then samples the random
 * source.
 */
#include "platform/Platform.h"

#include <gtest/gtest.h>

TEST(Platform, RunCallsFramesAtTheFrameRateUntilExitIsRequested) {
  ASSERT_TRUE(platform::openwindow(platform::WindowSettings{}));
  EXPECT_EQ(platform::windowwidth(), 1152);
  EXPECT_EQ(platform::windowheight(), 720);
  int frames = 0;
  std::int32_t start = platform::gettimer();
  int code = platform::run(
      [&] {
        if (++frames == 6) platform::requestexit(7);
      },
      nullptr);
  std::int32_t elapsed = platform::gettimer() - start;
  EXPECT_EQ(code, 7);
  EXPECT_EQ(frames, 6);
  // Only a lower bound, as a loaded machine may take longer; 140 leaves 26 ms of slack.
  EXPECT_GE(elapsed, 140);  // six frames at 30 a second take about 166 ms
}

TEST(Platform, SystemRandomStaysInUnitInterval) {
  for (int i = 0; i < 10000; ++i) {
    double r = platform::systemrandom();
    ASSERT_GE(r, 0.0);
    ASSERT_LT(r, 1.0);
  }
}
