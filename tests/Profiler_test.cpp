#include "Profiler.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "support/Engine.h"
#include "support/Frame.h"
#include "support/Seams.h"
#include "vantor/Col.h"
#include "vantor/Core.h"

namespace {

// The engine's timer, which the profiler reads, at a time the test sets.
struct Clock : testsupport::Fakeclock {
  Clock() : Fakeclock(1000) {}
  // One section run that takes the given milliseconds.
  void run(std::int32_t section, std::int32_t ms) {
    Profiler::startframe(section);
    now += ms;
    Profiler::endframe(section);
  }
};

}  // namespace

TEST(Profiler, WhileInactiveTheBracketsChangeNothing) {
  Clock clock;
  clock.run(Profiler::PROFILE_LOGIC, 7);
  EXPECT_EQ(Profiler::frametime, Profiler::Sections{});
  EXPECT_TRUE(Profiler::lastframes[Profiler::PROFILE_LOGIC].empty());
  EXPECT_FALSE(vantor::Core::startframeextended);
  EXPECT_FALSE(vantor::Core::showstats());
}

TEST(Profiler, InitStartsMeasuringAndHooksTheFrameStart) {
  Clock clock;
  Profiler::init();
  EXPECT_TRUE(Profiler::active);
  EXPECT_EQ(Profiler::starttime, 1000);
  EXPECT_EQ(Profiler::fps, -1);
  EXPECT_EQ(Profiler::started, 2);
  EXPECT_EQ(Profiler::averageframetime, (Profiler::Sections{-1, -1, -1}));
  EXPECT_TRUE(vantor::Core::showstats());
  clock.now = 1234;
  ASSERT_TRUE(vantor::Core::startframeextended);
  vantor::Core::extendedstartframefunction();
  EXPECT_EQ(Profiler::frametime[Profiler::PROFILE_MAIN], 1234);
}

TEST(Profiler, FiguresComeFromTheLastThirtyOnceThirtyOneExist) {
  Clock clock;
  Profiler::init();
  // 100 ms first, then 1 to 29 ms: thirty durations, still no figures.
  clock.run(Profiler::PROFILE_RENDER, 100);
  for (std::int32_t ms = 1; ms < 30; ++ms) clock.run(Profiler::PROFILE_RENDER, ms);
  EXPECT_EQ(Profiler::lastframes[Profiler::PROFILE_RENDER].size(), 30u);
  EXPECT_EQ(Profiler::averageframetime[Profiler::PROFILE_RENDER], -1);
  EXPECT_EQ(Profiler::maxframetime[Profiler::PROFILE_RENDER], -1);
  // The 31st drops the 100 ms: 1 to 30, sum 465, average 15.5 truncated.
  clock.run(Profiler::PROFILE_RENDER, 30);
  EXPECT_EQ(Profiler::averageframetime[Profiler::PROFILE_RENDER], 15);
  EXPECT_EQ(Profiler::minframetime[Profiler::PROFILE_RENDER], 1);
  EXPECT_EQ(Profiler::maxframetime[Profiler::PROFILE_RENDER], 30);
  EXPECT_EQ(Profiler::frametime[Profiler::PROFILE_RENDER], 30);
  // The other sections have no figures of their own.
  EXPECT_EQ(Profiler::averageframetime[Profiler::PROFILE_LOGIC], -1);
}

TEST(Profiler, HistoryIsBoundedByTheGraph) {
  Clock clock;
  Profiler::init();
  for (int i = 0; i < 500; ++i) clock.run(Profiler::PROFILE_MAIN, i % 3);
  EXPECT_EQ(Profiler::lastframes[Profiler::PROFILE_MAIN].size(), static_cast<std::size_t>(Profiler::graphwidth));
  EXPECT_EQ(Profiler::lastframes[Profiler::PROFILE_MAIN].back(), 499 % 3);
}

TEST(Profiler, FigureLinesSayLessThanAMillisecondUpToOne) {
  Clock clock;
  struct Case {
    std::int32_t section, average;
    const char* line;
  };
  const std::vector<Case> cases = {
      {Profiler::PROFILE_MAIN, 0, "<1ms per frame"},
      {Profiler::PROFILE_MAIN, 1, "<1ms per frame"},
      {Profiler::PROFILE_MAIN, 2, "2ms per frame"},
      {Profiler::PROFILE_LOGIC, 1, "logic: <1ms, (0ms - 3ms)"},
      {Profiler::PROFILE_LOGIC, 33, "logic: 33ms, (0ms - 3ms)"},
      {Profiler::PROFILE_RENDER, 0, "draw: <1ms, (0ms - 3ms)"},
      {Profiler::PROFILE_RENDER, 5, "draw: 5ms, (0ms - 3ms)"},
  };
  Profiler::init();
  Profiler::minframetime.fill(0);
  Profiler::maxframetime.fill(3);
  for (const Case& c : cases) {
    Profiler::averageframetime[c.section] = c.average;
    EXPECT_EQ(Profiler::figures(c.section), c.line) << c.average;
  }
}

TEST(Profiler, OverlayPhasesCountTheFirstSecondAfterWarmingUp) {
  Clock clock;
  ASSERT_TRUE(bootengine());
  Profiler::init();
  testsupport::frame(Profiler::update);
  EXPECT_EQ(Profiler::started, 2);
  clock.now += 5001;
  testsupport::frame(Profiler::update);
  EXPECT_EQ(Profiler::started, 1);
  EXPECT_EQ(Profiler::starttime, clock.now);
  testsupport::frame([] {
    for (int i = 0; i < 28; ++i) Profiler::callafterframe();
  });
  clock.now += 1001;
  testsupport::frame(Profiler::update);
  EXPECT_EQ(Profiler::started, 0);
  EXPECT_EQ(Profiler::fps, 28);
  EXPECT_EQ(Profiler::framesthissecond, 0);
}

TEST(Profiler, AFrameOfEightyTwoMillisecondsOrMoreDotsTheBoxTop) {
  Clock clock;
  ASSERT_TRUE(bootengine());
  Profiler::init();
  for (int i = 0; i < 30; ++i) clock.run(Profiler::PROFILE_MAIN, 10);
  clock.run(Profiler::PROFILE_MAIN, 82);
  Profiler::started = 0;  // running, before its first second: no text
  testsupport::frame(Profiler::update);
  const auto picture = testsupport::picture();
  const auto yellow = static_cast<std::uint32_t>(vantor::Col::YELLOW);
  // Newest rightmost, on the top row; a 10 ms frame 5 pixels above the 0 ms line.
  EXPECT_EQ(picture.at(Profiler::graphwidth - 1, 134) & 0xFFFFFF, yellow);
  EXPECT_EQ(picture.at(Profiler::graphwidth - 2, 134 + 40 - 5) & 0xFFFFFF, yellow);
  EXPECT_EQ(picture.at(Profiler::graphwidth - 1, 134 + 40 - 41) & 0xFFFFFF, 0u);
  // Columns of frames not yet recorded show only the 32 ms and 0 ms lines.
  std::vector<int> inked;
  for (int y = 0; y < picture.height; ++y)
    if (std::uint32_t p = picture.at(0, y) & 0xFFFFFF) {
      EXPECT_EQ(p, 0xCCCCCCu) << y;
      inked.push_back(y);
    }
  // A line one pixel thick at y lies on the row above that edge.
  EXPECT_EQ(inked, (std::vector<int>{134 + 24 - 1, 134 + 40 - 1}));
}
