#include "platform/Platform.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <utility>
#include <vector>

#include "platform/Render.h"
#include "vantor/Gfx.h"

TEST(Platform, RunCallsFramesAtTheFrameRateUntilExitIsRequested) {
  ASSERT_TRUE(platform::openwindow(platform::WindowSettings{}));
  EXPECT_EQ(platform::windowsize(), (platform::Size{1152, 720}));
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
  EXPECT_GE(elapsed, 140);  // six frames at 30 a second take about 166 ms
}

TEST(Platform, SystemRandomStaysInUnitInterval) {
  for (int i = 0; i < 10000; ++i) {
    double r = platform::systemrandom();
    ASSERT_GE(r, 0.0);
    ASSERT_LT(r, 1.0);
  }
}

// The loop shows a frame only when something changed, and never a screen that
// nothing has been drawn into; QUANDREL_EXIT_AFTER_FRAMES counts the frames shown.
TEST(Platform, RunPresentsOnlyFramesThatDrewOnceTheScreenHasAPicture) {
  ASSERT_TRUE(platform::openwindow(platform::WindowSettings{}));
  platform::Texture screen = platform::Texture::rendertarget(8, 8);
  platform::setscreen(&screen);
  // The picture at the window's corner, wherever an earlier test left the stage and
  // the view port: alone, the stage would have no size and show nothing.
  platform::setstagesize(8, 8);
  platform::setviewport({0, 0, 64, 64});
  setenv("QUANDREL_EXIT_AFTER_FRAMES", "2", 1);
  int frames = 0;
  platform::run(
      [&] {
        if (++frames != 3 && frames != 5) return;
        platform::settarget(&screen);
        platform::clear(0xFF0000, 1.0);
        platform::settarget(nullptr);
      },
      nullptr);
  unsetenv("QUANDREL_EXIT_AFTER_FRAMES");
  EXPECT_EQ(frames, 5);
  EXPECT_EQ(platform::readpixels(nullptr).at(0, 0), 0xFFFF0000u);
  platform::setscreen(vantor::Gfx::backbuffer ? &vantor::Gfx::backbuffer->texture() : nullptr);
}

// Queued events reach the handler after the window's, in order, on the next poll;
// a queued Quit ends the loop as closing the window does.
TEST(Platform, PollDrainsQueuedEventsInOrderAndAQueuedQuitEndsTheLoop) {
  ASSERT_TRUE(platform::openwindow(platform::WindowSettings{}));
  std::vector<std::pair<platform::EventType, int>> heard;
  auto listen = [&](const platform::Event& e) {
    if (e.type != platform::EventType::KeyDown && e.type != platform::EventType::KeyUp) return;  // the window's own
    heard.emplace_back(e.type, e.keycode);
    // Queued while draining: waits for the next poll.
    if (e.type == platform::EventType::KeyUp) platform::queueevent({platform::EventType::KeyDown, 90});
  };
  platform::queueevent({platform::EventType::KeyDown, 32});
  platform::queueevent({platform::EventType::KeyUp, 32});
  platform::pollevents(listen);
  using T = platform::EventType;
  const std::vector<std::pair<T, int>> first = {{T::KeyDown, 32}, {T::KeyUp, 32}};
  EXPECT_EQ(heard, first);
  heard.clear();
  platform::pollevents(listen);
  EXPECT_EQ(heard, (std::vector<std::pair<T, int>>{{T::KeyDown, 90}}));

  platform::queueevent({platform::EventType::Quit});
  int frames = 0;
  EXPECT_EQ(platform::run([&] { ++frames; }, nullptr), 0);
  EXPECT_EQ(frames, 0);
}
