/*
 * Checks where a window goes on a display and how large it is, by plain arithmetic on areas
 * without opening a window. fitwindow takes the display, the wanted size, the picture's size and
 * the frame around the window; liesin then confirms separately that the result and its frame stay
 * within the usable area.
 */
#include "platform/Windowfit.h"

#include <gtest/gtest.h>

#include <ostream>

namespace platform {
// GoogleTest finds this through the argument's namespace, so it has to stand in the one that holds
// Area.
void PrintTo(const Area& a, std::ostream* out) {
  *out << a.width << " x " << a.height << " at (" << a.x << ", " << a.y << ")";
}
}  // namespace platform

using platform::Area;
using platform::Frame;
using platform::Screen;
using platform::Size;

// Three times the picture each way, and like it 8 to 5 in shape.
constexpr Size WANTED{1152, 720};
constexpr Size PICTURE{384, 240};
constexpr Frame NOFRAME{};
// 20 above, 5 below and 1 at either side.
constexpr Frame TITLED{20, 1, 5, 1};

// A display at the origin whose whole area windows may take.
constexpr Screen bare(int width, int height) { return {{0, 0, width, height}, {0, 0, width, height}}; }

TEST(Windowfit, TheWindowKeepsItsSizeWhereItFitsAndIsOtherwiseTheLargestOfItsShapeThatDoes) {
  // The window is centred together with its frame. Framed on 1920 x 1080, the height left over is
  // 1080 - 720 - 25 = 335; half of it, 167, plus the 20 above gives y = 187. Too narrow and
  // framed, 1022 columns remain, and the largest 8 to 5 size in whole pixels is 1016 x 635.
  const struct {
    const char* name;
    Screen screen;
    Size wanted;
    Frame frame;
    Area expected;
  } cases[] = {
      {"exactly its size", bare(1152, 720), WANTED, NOFRAME, {0, 0, 1152, 720}},
      {"a larger screen", bare(1920, 1080), WANTED, NOFRAME, {384, 180, 1152, 720}},
      {"framed on a larger screen", bare(1920, 1080), WANTED, TITLED, {384, 187, 1152, 720}},
      {"a panel takes the top", {{0, 0, 1366, 768}, {0, 32, 1366, 736}}, WANTED, NOFRAME, {107, 40, 1152, 720}},
      {"too narrow", bare(1024, 768), WANTED, NOFRAME, {0, 64, 1024, 640}},
      {"too narrow, framed", bare(1024, 768), WANTED, TITLED, {4, 74, 1016, 635}},
      {"its frame does not fit", bare(1152, 720), WANTED, TITLED, {20, 20, 1112, 695}},
      {"too low", bare(1280, 600), WANTED, NOFRAME, {160, 0, 960, 600}},
      {"upright", bare(800, 1280), WANTED, NOFRAME, {0, 390, 800, 500}},
      {"a second display to the right", {{1920, 0, 1024, 768}, {1920, 0, 1024, 768}}, WANTED, NOFRAME,
       {1920, 64, 1024, 640}},
      // 1151 x 720 has no smaller size of exactly its shape.
      {"a shape in lowest terms", bare(1024, 768), {1151, 720}, NOFRAME, {0, 64, 1024, 640}},
      {"room for the picture alone, framed", {{0, 0, 400, 300}, {0, 0, 386, 265}}, WANTED, TITLED,
       {1, 20, 384, 240}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Area placed = platform::fitwindow(c.screen, c.wanted, PICTURE, c.frame);
    EXPECT_EQ(placed, c.expected);
    EXPECT_TRUE(platform::liesin(placed, c.frame, c.screen.usable));
  }
}

// Smaller than the picture it shows, the window would drop rows and columns of it.
TEST(Windowfit, AUsableAreaTooSmallForThePictureOpensItWholeAtTheDisplaysCorner) {
  // The third case misses by one row: 264 less the frame's 25 leaves 239 for a picture 240 high.
  const struct {
    const char* name;
    Screen screen;
    Frame frame;
  } cases[] = {
      {"smaller than the picture", {{0, 0, 1024, 768}, {0, 0, 300, 200}}, NOFRAME},
      {"a picture's width but not its height", {{0, 0, 1024, 768}, {0, 0, 1024, 239}}, NOFRAME},
      {"room for the picture, but not for its frame too", {{0, 0, 400, 300}, {0, 0, 386, 264}}, TITLED},
      {"reported empty", {{0, 0, 1024, 768}, {0, 0, 0, 0}}, NOFRAME},
      {"reported empty on a second display", {{1920, 0, 1024, 768}, {0, 0, 0, 0}}, TITLED},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The corner is that of the display, not of the usable area, which may be reported empty at
    // (0, 0) for a display that starts at 1920. The frame is not allowed for either.
    EXPECT_EQ(platform::fitwindow(c.screen, WANTED, PICTURE, c.frame),
              (Area{c.screen.display.x, c.screen.display.y, 384, 240}));
  }
}

TEST(Windowfit, AWindowLiesInTheAreaOnlyWithItsWholeFrame) {
  constexpr Area SCREEN{0, 0, 1024, 768};
  // Fills the area exactly, as 1 + 1022 + 1 = 1024 and 20 + 743 + 5 = 768, so a shift by a single
  // pixel in any direction pushes one side of the frame out.
  EXPECT_TRUE(platform::liesin({1, 20, 1022, 743}, TITLED, SCREEN));
  EXPECT_FALSE(platform::liesin({0, 20, 1022, 743}, TITLED, SCREEN));   // the left border off
  EXPECT_FALSE(platform::liesin({2, 20, 1022, 743}, TITLED, SCREEN));   // the right border off
  EXPECT_FALSE(platform::liesin({1, 19, 1022, 743}, TITLED, SCREEN));   // the title off
  EXPECT_FALSE(platform::liesin({1, 21, 1022, 743}, TITLED, SCREEN));   // the bottom border off
  // Even without a frame this is too wide: it runs from -64 to 1088.
  EXPECT_FALSE(platform::liesin({-64, 24, 1152, 720}, {}, SCREEN));
}
