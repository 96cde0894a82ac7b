#include "vantor/Gfx.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "platform/Platform.h"
#include "platform/Render.h"
#include "support/Engine.h"
#include "support/Frame.h"
#include "support/Illnumbers.h"
#include "support/Golden.h"
#include "vantor/Col.h"
#include "vantor/Stage.h"

using testsupport::frame;
using testsupport::picture;
using vantor::Col;
using vantor::Gfx;

namespace {

constexpr std::uint32_t OPAQUEBLACK = 0xFF000000, OPAQUEWHITE = 0xFFFFFFFF;

// Every pixel of the buffer is white exactly where `inside` says, black elsewhere.
testing::AssertionResult covers(const platform::Pixels& p, const std::function<bool(int, int)>& inside) {
  int wrong = 0;
  std::string first;
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x)
      if (p.at(x, y) != (inside(x, y) ? OPAQUEWHITE : OPAQUEBLACK) && wrong++ == 0)
        first = "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
  if (wrong == 0) return testing::AssertionSuccess();
  return testing::AssertionFailure() << wrong << " pixels wrong, the first at " << first;
}

bool inbox(int x, int y, int left, int top, int right, int bottom) {
  return x >= left && x <= right && y >= top && y <= bottom;
}

// Rows of the table of window sizes.
struct Fit {
  int windowwidth, windowheight;
  platform::Rect port;
  // Window points and the screen pixels they map to.
  double wx, wy;
  int sx, sy;
};

}  // namespace

TEST(Gfx, BootSetsUpTheLogicalScreen) {
  ASSERT_TRUE(bootengine());
  EXPECT_EQ(Gfx::screenwidth, 384);
  EXPECT_EQ(Gfx::screenheight, 240);
  EXPECT_EQ(Gfx::screenwidthmid, 192);
  EXPECT_EQ(Gfx::screenheightmid, 120);
  ASSERT_TRUE(Gfx::backbuffer);
  EXPECT_EQ(Gfx::drawto, Gfx::backbuffer.get());
  EXPECT_EQ(Gfx::backbuffer->width(), 384);
  EXPECT_EQ(Gfx::backbuffer->height(), 240);
  EXPECT_EQ(Gfx::linethickness(), 1);
}

TEST(Gfx, FillboxCoversExactlyItsRectangle) {
  ASSERT_TRUE(bootengine());
  frame([] {
    Gfx::fillbox(10, 20, 12, 12, Col::WHITE);
    Gfx::fillbox(40, 40, -5, -3, Col::WHITE);  // reaches back from its position
    Gfx::setpixel(100, 100, Col::WHITE);
  });
  EXPECT_TRUE(covers(picture(), [](int x, int y) {
    return inbox(x, y, 10, 20, 21, 31) || inbox(x, y, 35, 37, 39, 39) || (x == 100 && y == 100);
  }));
}

TEST(Gfx, DrawboxOutlinesAndDrawsTheBottomLeftPixelTwice) {
  ASSERT_TRUE(bootengine());
  auto outline = [](int x, int y, int left, int top, int w, int h) {
    return inbox(x, y, left, top, left + w - 1, top + h - 1) && !inbox(x, y, left + 1, top + 1, left + w - 2, top + h - 2);
  };
  frame([] {
    Gfx::drawbox(0, 0, 10, 5, Col::WHITE);
    Gfx::drawbox(40, 15, -10, -5, Col::WHITE);  // the same outline as (30, 10, 10, 5)
  });
  EXPECT_TRUE(covers(picture(), [&](int x, int y) { return outline(x, y, 0, 0, 10, 5) || outline(x, y, 30, 10, 10, 5); }));

  frame([] { Gfx::drawbox(0, 0, 10, 5, Col::WHITE, 0.5); });
  platform::Pixels p = picture();
  std::uint32_t once = p.at(0, 0), twice = p.at(0, 4);
  for (auto [x, y] : {std::pair{9, 0}, {0, 3}, {9, 4}, {5, 4}}) EXPECT_EQ(p.at(x, y), once) << x << ", " << y;
  EXPECT_GT(once & 0xFF, 0u);
  EXPECT_GT(twice & 0xFF, once & 0xFF);
}

TEST(Gfx, LineCoversTheRectangleRoundItsSegment) {
  ASSERT_TRUE(bootengine());
  // Ends on pixel centres: thickness 1 covers exactly the pixels from end to end,
  // thickness 3 one more on every side.
  frame([] {
    Gfx::drawline(1.5, 5.5, 10.5, 5.5, Col::WHITE);
    Gfx::drawline(20.5, 1.5, 20.5, 8.5, Col::WHITE);
    Gfx::setlinethickness(3);
    Gfx::drawline(40.5, 20.5, 50.5, 20.5, Col::WHITE);
    Gfx::setlinethickness(1);
  });
  EXPECT_TRUE(covers(picture(), [](int x, int y) {
    return inbox(x, y, 1, 5, 10, 5) || inbox(x, y, 20, 1, 20, 8) || inbox(x, y, 39, 19, 51, 21);
  }));
}

TEST(Gfx, FilltriCoversExactlyTheTriangle) {
  ASSERT_TRUE(bootengine());
  // Pixel centres on the slanted edge count for a left edge, not for a right one.
  frame([] {
    Gfx::filltri(0, 0, 10, 0, 0, 10, Col::WHITE);
    Gfx::filltri(40, 0, 50, 0, 50, 10, Col::WHITE);
  });
  EXPECT_TRUE(covers(picture(), [](int x, int y) {
    bool first = x >= 0 && y >= 0 && x + y <= 8;
    bool second = x < 50 && y >= 0 && x - 40 >= y;
    return first || second;
  }));
}

TEST(Gfx, DrawtriOutlinesWithThreeLines) {
  ASSERT_TRUE(bootengine());
  frame([] { Gfx::drawtri(1.5, 1.5, 10.5, 1.5, 1.5, 10.5, Col::WHITE); });
  platform::Pixels p = picture();
  for (int i = 1; i <= 10; ++i) {
    EXPECT_EQ(p.at(i, 1), OPAQUEWHITE) << i;
    EXPECT_EQ(p.at(1, i), OPAQUEWHITE) << i;
  }
  // A thin slanted line lands within a pixel of its centre line x + y = 12.
  EXPECT_TRUE(p.at(5, 6) == OPAQUEWHITE || p.at(5, 5) == OPAQUEWHITE);
  EXPECT_EQ(p.at(3, 3), OPAQUEBLACK);  // inside, not filled
}

TEST(Gfx, CirclesLieWithinTheirRadius) {
  ASSERT_TRUE(bootengine());
  frame([] {
    Gfx::fillcircle(50, 50, 10, Col::WHITE);
    Gfx::drawcircle(150, 50, 20, Col::WHITE);
  });
  platform::Pixels p = picture();
  // The polygons are inscribed (10 and 20 segments); corners may move half a pixel.
  auto distance = [](int x, int y, double cx, double cy) { return std::hypot(x + 0.5 - cx, y + 0.5 - cy); };
  int wrong = 0;
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 200; ++x) {
      double disk = distance(x, y, 50, 50), ring = distance(x, y, 150, 50);
      bool lit = p.at(x, y) == OPAQUEWHITE;
      if (disk < 10 * std::cos(M_PI / 10) - 0.71 && !lit) ++wrong;
      if (ring > 19.3 && ring < 20 * std::cos(M_PI / 20) - 0.71 && !lit) ++wrong;
      bool outside = (disk > 10.71 || x >= 100) && (ring > 20.71 || ring < 19 * std::cos(M_PI / 20) - 0.71 || x < 100);
      if (outside && lit) ++wrong;
    }
  EXPECT_EQ(wrong, 0);
}

TEST(Gfx, PrimitivesMatchTheGoldenPicture) {
  ASSERT_TRUE(bootengine());
  frame([] {
    Gfx::fillcircle(30, 30, 20, Col::BLUE);
    Gfx::drawcircle(30, 30, 20, Col::WHITE);
    Gfx::setlinethickness(4);
    Gfx::drawcircle(90, 30, 20, Col::RED, 0.5);
    Gfx::drawhexagon(150, 30, 20, 0.3, Col::YELLOW);
    Gfx::setlinethickness(1);
    Gfx::fillhexagon(210, 30, 20, 0, Col::GREEN);
    Gfx::drawhexagon(210, 30, 24, 0, Col::LIGHTGREEN);
    Gfx::filltri(250, 10, 300, 20, 270, 55, Col::ORANGE);
    Gfx::drawtri(310, 10, 370, 20, 330, 55, Col::PINK);
    for (int i = 0; i < 12; ++i)
      Gfx::drawline(60 + i * 24, 80, 60 + i * 24 + std::cos(i * 0.5) * 20, 120 + std::sin(i * 0.5) * 20, Col::WHITE);
    Gfx::fillbox(10, 150, 100, 60, Col::DARKBLUE);
    Gfx::fillbox(60, 170, 100, 60, Col::YELLOW, 0.5);
    Gfx::drawbox(200, 150, 50, 50, Col::GREY);
    Gfx::fillcircle(300, 190, 0.5, Col::WHITE);
    Gfx::fillcircle(340, 190, 3, Col::WHITE);
  });
  EXPECT_TRUE(matchesgolden(picture(), "vantor", "primitives"));
}

TEST(Gfx, DegenerateShapesDrawNothing) {
  ASSERT_TRUE(bootengine());
  const double nan = std::numeric_limits<double>::quiet_NaN();
  frame([nan] {
    Gfx::drawline(5, 5, 5, 5, Col::WHITE);            // no direction
    Gfx::filltri(0, 20, 30, 20, 10, 20, Col::WHITE);  // flat along x
    Gfx::filltri(20, 0, 20, 30, 20, 10, Col::WHITE);  // flat along y
    Gfx::fillcircle(50, 50, 0, Col::WHITE);
    Gfx::fillhexagon(80, 50, 0, 1, Col::WHITE);
    Gfx::fillbox(100, 100, 0, 10, Col::WHITE);
    Gfx::fillbox(nan, 100, 10, 10, Col::WHITE);
    Gfx::filltri(1e30, 0, 0, 1e30, -1e30, -1e30, Col::WHITE);
    Gfx::drawline(0, 0, nan, 10, Col::WHITE);
  });
  EXPECT_TRUE(covers(picture(), [](int, int) { return false; }));
}

TEST(Gfx, TransparentDrawsNothing) {
  ASSERT_TRUE(bootengine());
  frame([] { Gfx::fillbox(0, 0, 384, 240, Col::WHITE); });
  frame(
      [] {
        const std::int32_t t = Col::TRANSPARENT;
        Gfx::clearscreen(t);
        Gfx::drawline(0, 0, 100, 100, t);
        Gfx::drawtri(0, 0, 50, 0, 0, 50, t);
        Gfx::filltri(0, 0, 50, 0, 0, 50, t);
        Gfx::drawbox(10, 10, 20, 20, t);
        Gfx::fillbox(10, 10, 20, 20, t);
        Gfx::drawcircle(50, 50, 10, t);
        Gfx::fillcircle(50, 50, 10, t);
        Gfx::drawhexagon(80, 50, 10, 0, t);
        Gfx::fillhexagon(80, 50, 10, 0, t);
        Gfx::setpixel(5, 5, t);
      },
      Col::TRANSPARENT);
  EXPECT_TRUE(covers(picture(), [](int, int) { return true; }));
}

TEST(Gfx, ClearscreenReplacesEverythingDrawnBefore) {
  ASSERT_TRUE(bootengine());
  frame([] {
    Gfx::fillbox(0, 0, 50, 50, Col::WHITE);
    Gfx::clearscreen(Col::WHITE);
    Gfx::clearscreen();  // opaque black
    Gfx::fillbox(5, 5, 2, 2, Col::WHITE);
  });
  EXPECT_TRUE(covers(picture(), [](int x, int y) { return inbox(x, y, 5, 5, 6, 6); }));

  frame([] { Gfx::clearscreen(Col::rgb(10, 20, 30)); });
  EXPECT_EQ(picture().at(200, 200), 0xFF0A141Eu);
}

TEST(Gfx, ThePicturePersistsAcrossFramesUntilCleared) {
  ASSERT_TRUE(bootengine());
  frame([] { Gfx::fillbox(0, 0, 4, 4, Col::WHITE); });
  frame([] { Gfx::fillbox(10, 0, 4, 4, Col::WHITE); }, Col::TRANSPARENT);
  frame([] {}, Col::TRANSPARENT);
  EXPECT_TRUE(covers(picture(), [](int x, int y) { return inbox(x, y, 0, 0, 3, 3) || inbox(x, y, 10, 0, 13, 3); }));
  frame([] {});
  EXPECT_TRUE(covers(picture(), [](int, int) { return false; }));
}

TEST(Gfx, DrawtoscreenReopensTheBundleOnTheBuffer) {
  ASSERT_TRUE(bootengine());
  frame([] {
    Gfx::drawtoscreen();
    EXPECT_EQ(Gfx::drawto, Gfx::backbuffer.get());
    EXPECT_TRUE(Gfx::drawto->drawing());
    Gfx::fillbox(0, 0, 1, 1, Col::WHITE);
  });
  EXPECT_FALSE(Gfx::drawto->drawing());
  EXPECT_EQ(platform::currenttarget(), nullptr);
  EXPECT_EQ(picture().at(0, 0), OPAQUEWHITE);
}

TEST(Gfx, LinethicknessIsKeptBetween1And255) {
  ASSERT_TRUE(bootengine());
  for (auto [in, out] : {std::pair{0.5, 1.0}, {300.0, 255.0}, {2.5, 2.5}, {-4.0, 1.0},
                         {std::numeric_limits<double>::quiet_NaN(), 1.0}}) {
    Gfx::setlinethickness(in);
    EXPECT_EQ(Gfx::linethickness(), out) << in;
  }
  Gfx::setlinethickness(1);
}

TEST(Gfx, WindowSizesFitTheViewPortAndMapBackToTheScreen) {
  ASSERT_TRUE(bootengine());
  const Fit fits[] = {
      {1152, 720, {0, 0, 1152, 720}, 1151, 719, 383, 239},             // an exact multiple
      {1280, 720, {64, 0, 1152, 720}, 64, 0, 0, 0},                    // wider: bars left and right
      {1280, 720, {64, 0, 1152, 720}, 1215, 719, 383, 239},            //
      {1280, 720, {64, 0, 1152, 720}, 63, 0, -1, 0},                   // over the left bar
      {1280, 720, {64, 0, 1152, 720}, 1216, 0, 384, 0},                // over the right bar
      {1152, 800, {0, 40, 1152, 720}, 0, 39, 0, -1},                   // taller: bars above and below
      {1000, 700, {0, 37, 1000, 625}, 500, 37 + 312.5, 192, 120},      // a factor that is not whole
      {1920, 1080, {96, 0, 1728, 1080}, 96 + 4.5 * 10, 4.5 * 7, 10, 7},  // a full-screen display
      {200, 100, {20, 0, 160, 100}, 20, 99.9, 0, 239},                 // smaller than the screen
      {0, 720, {0, 360, 0, 0}, 0, 360, -1, -1},                        // minimised: no size to map
  };
  for (const Fit& f : fits) {
    SCOPED_TRACE(std::to_string(f.windowwidth) + " x " + std::to_string(f.windowheight));
    Gfx::updategraphicsmode(f.windowwidth, f.windowheight);
    platform::Rect port = platform::viewport();
    EXPECT_EQ(port.x, f.port.x);
    EXPECT_EQ(port.y, f.port.y);
    EXPECT_NEAR(port.width, f.port.width, 1e-9);
    EXPECT_NEAR(port.height, f.port.height, 1e-9);
    EXPECT_EQ(Gfx::getscreenx(f.wx), f.sx);
    EXPECT_EQ(Gfx::getscreeny(f.wy), f.sy);
  }
  testsupport::fitviewport();
}

namespace {

// The stage's listeners with only the drawing module's resize handler.
void listenforresize() {
  vantor::Stage::reset();
  Gfx::init();
}

}  // namespace

TEST(Gfx, ResizeEventsRefitTheViewPort) {
  ASSERT_TRUE(bootengine());
  listenforresize();
  platform::Event resize;
  resize.type = platform::EventType::Resize;
  resize.width = 1280;
  resize.height = 720;
  vantor::Stage::dispatch(resize);
  EXPECT_EQ(platform::viewport().x, 64);
  resize.width = resize.height = 0;  // changes only the full-screen state
  vantor::Stage::dispatch(resize);
  EXPECT_EQ(platform::viewport().x, 64);
  EXPECT_EQ(platform::viewport().width, 1152);
  testsupport::fitviewport();
}

TEST(Gfx, FullScreenSwitchesOnAndOffWithoutDrifting) {
  ASSERT_TRUE(bootengine());
  listenforresize();
  auto settle = [] { platform::pollevents(vantor::Stage::dispatch); };
  settle();
  EXPECT_TRUE(Gfx::setfullscreen(true));
  EXPECT_TRUE(platform::fullscreen());
  // At once the picture fits the display; the window's resize then confirms it.
  platform::Rect on = platform::viewport();
  double scale = std::min(Gfx::devicexres / 384.0, Gfx::deviceyres / 240.0);
  EXPECT_NEAR(on.width, 384 * scale, 1e-9);
  settle();
  EXPECT_NEAR(platform::viewport().width, on.width, 1e-9);

  EXPECT_FALSE(Gfx::setfullscreen(false));
  EXPECT_FALSE(platform::fullscreen());
  // The window's resize fits the picture back into the window.
  settle();
  EXPECT_EQ(platform::windowsize().width, 1152);
  EXPECT_EQ(platform::viewport().x, 0);
  EXPECT_EQ(platform::viewport().y, 0);
  EXPECT_EQ(platform::viewport().width, 1152);

  // Round again: the same place as the first time.
  Gfx::setfullscreen(true);
  settle();
  EXPECT_EQ(platform::viewport().x, on.x);
  EXPECT_EQ(platform::viewport().y, on.y);
  Gfx::setfullscreen(false);
  settle();
  EXPECT_EQ(platform::viewport().width, 1152);
}

// Full screen where the window does not get the display's size: the picture fits the
// window's size as the platform reports it in the same frame, not only at the next
// resize, and again when full screen is off. The headless driver does give the window
// its display's size, so the display is made to claim another; that the platform
// reports the size a real X server keeps is Gfx_xserver_test's to show.
TEST(Gfx, FullScreenFitsTheWindowItReallyHas) {
  ASSERT_TRUE(bootengine());
  listenforresize();
  platform::pollevents(vantor::Stage::dispatch);
  Gfx::devicexres = 1920;
  Gfx::deviceyres = 1080;
  Gfx::setfullscreen(true);
  const auto [width, height] = platform::windowsize();
  ASSERT_NE(width, 1920);
  const double scale = std::min(width / 384.0, height / 240.0);
  const platform::Rect on = platform::viewport();
  EXPECT_EQ(on.x, std::trunc((width - std::trunc(384 * scale)) / 2));
  EXPECT_EQ(on.y, std::trunc((height - std::trunc(240 * scale)) / 2));
  EXPECT_NEAR(on.width, 384 * scale, 1e-9);
  EXPECT_NEAR(on.height, 240 * scale, 1e-9);
  platform::pollevents(vantor::Stage::dispatch);
  EXPECT_EQ(platform::viewport().x, on.x);
  EXPECT_EQ(platform::viewport().y, on.y);

  Gfx::setfullscreen(false);
  platform::pollevents(vantor::Stage::dispatch);
  const platform::Rect off = platform::viewport();
  EXPECT_EQ(off.x, 0);
  EXPECT_EQ(off.y, 0);
  EXPECT_EQ(off.width, 1152);
}

TEST(Gfx, PresentingScalesTheBufferIntoTheViewPortWithBars) {
  ASSERT_TRUE(bootengine());
  // A pattern with a different colour for every pixel of a corner.
  frame([] {
    for (int y = 0; y < 240; y += 6)
      for (int x = 0; x < 384; x += 6) Gfx::fillbox(x, y, 6, 6, Col::rgb(x / 2, y, 255 - x / 2));
    Gfx::setpixel(0, 0, Col::WHITE);
    Gfx::setpixel(383, 239, Col::WHITE);
  });
  platform::Pixels buffer = picture();

  Gfx::updategraphicsmode(1000, 480);  // a factor of 2: 768 x 480 at x 116
  platform::drawstage();
  platform::Pixels window = platform::readpixels(nullptr);
  int wrong = 0;
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 1000; ++x) {
      bool inside = x >= 116 && x < 116 + 768;
      std::uint32_t expected = inside ? buffer.at((x - 116) / 2, y / 2) : OPAQUEBLACK;
      if (window.at(x, y) != expected) ++wrong;
    }
  EXPECT_EQ(wrong, 0);

  Gfx::updategraphicsmode(1000, 700);  // 1000 x 625 at y 37
  platform::drawstage();
  window = platform::readpixels(nullptr);
  EXPECT_EQ(window.at(500, 36), OPAQUEBLACK);
  EXPECT_EQ(window.at(0, 37), OPAQUEWHITE);
  EXPECT_EQ(window.at(999, 661), OPAQUEWHITE);
  EXPECT_EQ(window.at(999, 662), OPAQUEBLACK);
  // Each window pixel shows the buffer pixel under it, give or take the rounding
  // of a stretch by 2.604...
  for (int x = 0; x < 1000; x += 37) {
    int sx = x * 384 / 1000, sy = (300 - 37) * 240 / 625;
    std::uint32_t seen = window.at(x, 300);
    EXPECT_TRUE(seen == buffer.at(sx, sy) || seen == buffer.at(std::min(sx + 1, 383), sy)) << x;
  }
  testsupport::fitviewport();
}

// A view port that no window could have is presented without a number of it wrapping
// (the sanitizers stop on a conversion that overflows): the window shows nothing but
// its background and the picture's own white.
TEST(Gfx, AViewPortOfAnyNumberPresentsOnlyTheBackgroundAndThePicture) {
  ASSERT_TRUE(bootengine());
  frame([] { Gfx::fillbox(0, 0, 384, 240, Col::WHITE); });
  const std::pair<const char*, double platform::Rect::*> sides[] = {{"x", &platform::Rect::x},
                                                                     {"y", &platform::Rect::y},
                                                                     {"width", &platform::Rect::width},
                                                                     {"height", &platform::Rect::height}};
  for (double odd : testsupport::ILLNUMBERS)
    for (const auto& [name, side] : sides) {
      platform::Rect port{0, 0, 1152, 720};
      port.*side = odd;
      platform::setviewport(port);
      platform::drawstage();
      const platform::Pixels window = platform::readpixels(nullptr);
      int foreign = 0;
      for (std::uint32_t pixel : window.argb) foreign += pixel != OPAQUEBLACK && pixel != OPAQUEWHITE;
      EXPECT_EQ(foreign, 0) << name << " " << odd;
    }
  testsupport::fitviewport();
}

// The window shows see-through parts of the buffer blended over its background,
// scaled by a factor that is not whole.
TEST(Gfx, PresentingBlendsSeeThroughPixelsAtAnyScale) {
  ASSERT_TRUE(bootengine());
  frame([] {
    platform::clear(0, 0);
    for (int i = 0; i < 16; ++i) Gfx::fillbox(i * 24, 0, 24, 240, Col::hsl(i * 22.5, 0.8, 0.5), i / 15.0);
    Gfx::fillcircle(192, 120, 90, Col::WHITE, 0.3);
    for (int x = 0; x < 384; x += 3) Gfx::setpixel(x, 60 + x % 7, Col::YELLOW);
  });
  Gfx::updategraphicsmode(1000, 700);  // 1000 x 625 at y 37
  platform::drawstage();
  EXPECT_TRUE(matchesgolden(platform::readpixels(nullptr), "vantor", "stage"));
  testsupport::fitviewport();
}

// Long lines at every angle, thin and thick, opaque and see-through, and a long
// thin filled triangle: slivers cover every pixel centre inside them, once.
TEST(Gfx, LongSliversMatchTheGoldenPicture) {
  ASSERT_TRUE(bootengine());
  frame([] {
    Gfx::fillbox(0, 0, 192, 240, Col::DARKBLUE);
    for (int i = 0; i < 24; ++i) {
      const double a = i * M_PI / 12;
      Gfx::setlinethickness(1 + i % 4);
      Gfx::drawline(192 + std::cos(a) * 20, 120 + std::sin(a) * 20, 192 + std::cos(a) * 180,
                    120 + std::sin(a) * 115, Col::hsl(i * 15, 0.8, 0.6), i % 3 == 0 ? 0.5 : 1.0);
    }
    Gfx::setlinethickness(1);
    Gfx::drawline(0.5, 12.5, 383.5, 239.5, Col::GREY, 0.5);
    Gfx::filltri(10, 230, 370, 200, 20, 236, Col::ORANGE);
  });
  EXPECT_TRUE(matchesgolden(picture(), "vantor", "longslivers"));
}
