#include "platform/Windowfit.h"

#include <gtest/gtest.h>

#include <ostream>

namespace platform {
void PrintTo(const Area& a, std::ostream* out) {
  *out << a.width << " x " << a.height << " at (" << a.x << ", " << a.y << ")";
}
}  // namespace platform

using platform::Area;
using platform::Frame;

TEST(Windowfit, TheWindowKeepsItsSizeWhereItFitsAndIsOtherwiseTheLargestOfItsShapeThatDoes) {
  constexpr Frame NOFRAME{};
  constexpr Frame TITLED{20, 1, 5, 1};
  const struct {
    const char* name;
    Area usable;
    int width, height;
    Frame frame;
    Area expected;
  } cases[] = {
      {"exactly its size", {0, 0, 1152, 720}, 1152, 720, NOFRAME, {0, 0, 1152, 720}},
      {"a larger screen", {0, 0, 1920, 1080}, 1152, 720, NOFRAME, {384, 180, 1152, 720}},
      {"framed on a larger screen", {0, 0, 1920, 1080}, 1152, 720, TITLED, {384, 187, 1152, 720}},
      {"a panel takes the top", {0, 32, 1366, 736}, 1152, 720, NOFRAME, {107, 40, 1152, 720}},
      {"too narrow", {0, 0, 1024, 768}, 1152, 720, NOFRAME, {0, 64, 1024, 640}},
      {"too narrow, framed", {0, 0, 1024, 768}, 1152, 720, TITLED, {4, 74, 1016, 635}},
      {"its frame does not fit", {0, 0, 1152, 720}, 1152, 720, TITLED, {20, 20, 1112, 695}},
      {"too low", {0, 0, 1280, 600}, 1152, 720, NOFRAME, {160, 0, 960, 600}},
      {"upright", {0, 0, 800, 1280}, 1152, 720, NOFRAME, {0, 390, 800, 500}},
      {"a second display to the right", {1920, 0, 1024, 768}, 1152, 720, NOFRAME, {1920, 64, 1024, 640}},
      // 1151 x 720 has no smaller size of exactly its shape.
      {"a shape in lowest terms", {0, 0, 1024, 768}, 1151, 720, NOFRAME, {0, 64, 1024, 640}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Area placed = platform::fitwindow(c.usable, c.width, c.height, c.frame);
    EXPECT_EQ(placed, c.expected);
    EXPECT_TRUE(platform::liesin(placed, c.frame, c.usable));
  }
}

TEST(Windowfit, AWindowLiesInTheAreaOnlyWithItsWholeFrame) {
  constexpr Area SCREEN{0, 0, 1024, 768};
  constexpr Frame TITLED{20, 1, 5, 1};
  EXPECT_TRUE(platform::liesin({1, 20, 1022, 743}, TITLED, SCREEN));
  EXPECT_FALSE(platform::liesin({0, 20, 1022, 743}, TITLED, SCREEN));   // the left border off
  EXPECT_FALSE(platform::liesin({2, 20, 1022, 743}, TITLED, SCREEN));   // the right border off
  EXPECT_FALSE(platform::liesin({1, 19, 1022, 743}, TITLED, SCREEN));   // the title off
  EXPECT_FALSE(platform::liesin({1, 21, 1022, 743}, TITLED, SCREEN));   // the bottom border off
  EXPECT_FALSE(platform::liesin({-64, 24, 1152, 720}, {}, SCREEN));
}
