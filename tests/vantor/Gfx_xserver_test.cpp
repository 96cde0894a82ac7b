// Full screen on a real display that cannot give it. Under an X server with no window
// manager nobody grants the window the display's size: it stays as it is, whatever
// SDL assumed when full screen was asked for. The game runs on a server of the test's
// own; the test sizes its window from outside, presses F5 through the server and reads
// the pixels back from the server, as a player would see them.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "support/Xserver.h"

// Last: Xlib's macros would break the headers above.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <X11/keysym.h>

namespace {

using Clock = std::chrono::steady_clock;

// Ample for a sanitised game to start; the test waits only as long as it must.
constexpr auto STARTUP = std::chrono::seconds(30);
constexpr auto STEP = std::chrono::seconds(10);
// Frames to wait after a key or a resize: the frame being drawn may have missed it,
// and a display frame may run no update of the game.
constexpr int AFTERINPUT = 5;
// The window's colour outside the picture.
constexpr std::uint32_t BAR = 0x000000;

struct Picture {
  int width = 0, height = 0;
  std::vector<std::uint32_t> rgb;
  std::uint32_t at(int x, int y) const { return rgb[static_cast<std::size_t>(y) * width + x]; }
};

// The rows that hold anything but the bars' colour: the first and the last.
std::pair<int, int> picturerows(const Picture& p) {
  int first = -1, last = -1;
  for (int y = 0; y < p.height; ++y)
    for (int column = 0; column < p.width; ++column)
      if (p.at(column, y) != BAR) {
        if (first < 0) first = y;
        last = y;
        break;
      }
  return {first, last};
}

bool reachesbothedges(const Picture& p) { return picturerows(p) == std::pair{0, p.height - 1}; }

// The game's window, watched from the test's own connection: the frames it shows,
// the size the server gives it, keys pressed through the server, its pixels.
class Gamewindow {
 public:
  explicit Gamewindow(const testsupport::Xserver& server) : server(server), x(server.display()) {
    XSelectInput(x, DefaultRootWindow(x), SubstructureNotifyMask);
    int error = 0;
    damageable = XDamageQueryExtension(x, &damageevent, &error);
  }

  // Waits for the game's window to show the game, past the loading screen: a picture
  // from the window's top row to its bottom one.
  bool appear() {
    const auto deadline = Clock::now() + STARTUP;
    for (int checked = 0;; checked = shown) {
      while (!window || shown == checked)
        if (!handlenext(deadline)) return false;
      if (reachesbothedges(picture())) return true;
    }
  }

  // Waits until the window has shown `count` more frames.
  bool frames(int count) {
    const auto deadline = Clock::now() + STEP;
    for (const int until = shown + count; shown < until;)
      if (!handlenext(deadline)) return false;
    return true;
  }

  // Sizes the window from outside the game, as a user's tool does, and waits until
  // the server has done it.
  bool resize(int width, int height) {
    XResizeWindow(x, window, static_cast<unsigned>(width), static_cast<unsigned>(height));
    const auto deadline = Clock::now() + STEP;
    while (size != std::pair{width, height})
      if (!handlenext(deadline)) return false;
    return true;
  }

  // A key pressed and released on the server's keyboard, which has the window's focus.
  // The frames that the window showed before are counted first.
  void press(KeySym key) {
    while (XPending(x) > 0) handlenext(Clock::now());
    const KeyCode code = XKeysymToKeycode(x, key);
    XTestFakeKeyEvent(x, code, True, CurrentTime);
    XTestFakeKeyEvent(x, code, False, CurrentTime);
    XSync(x, False);
  }

  // The window's pixels as the server holds them.
  Picture picture() const {
    Picture result{size.first, size.second, {}};
    XImage* image = XGetImage(x, window, 0, 0, static_cast<unsigned>(result.width),
                              static_cast<unsigned>(result.height), AllPlanes, ZPixmap);
    if (!image) return {};
    for (int y = 0; y < result.height; ++y)
      for (int column = 0; column < result.width; ++column)
        result.rgb.push_back(static_cast<std::uint32_t>(XGetPixel(image, column, y)) & 0xFFFFFF);
    XDestroyImage(image);
    return result;
  }

  // The size the server last confirmed for the window.
  std::pair<int, int> confirmedsize() const { return size; }
  bool candetectframes() const { return damageable; }

 private:
  bool handlenext(Clock::time_point deadline) {
    XEvent event;
    if (!server.nextevent(event, deadline)) return false;
    if (event.type == MapNotify && event.xmap.window != window && isgame(event.xmap.window)) {
      watch(event.xmap.window);
    } else if (event.type == DestroyNotify && event.xdestroywindow.window == window) {
      // SDL makes the window again for an OpenGL renderer; the new one maps next.
      window = 0;
      shown = 0;
    } else if (event.type == ConfigureNotify && event.xconfigure.window == window) {
      size = {event.xconfigure.width, event.xconfigure.height};
    } else if (event.type == damageevent + XDamageNotify) {
      const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
      if (damage.drawable != window) return true;
      // Cleared, so that the next frame reports anew.
      XDamageSubtract(x, damage.damage, None, None);
      ++shown;
    }
    return true;
  }

  bool isgame(Window candidate) const {
    XTextProperty name{};
    if (!XGetWMName(x, candidate, &name) || !name.value) return false;
    const std::string title(reinterpret_cast<const char*>(name.value), name.nitems);
    XFree(name.value);
    return title == "Quandrel";
  }

  void watch(Window mapped) {
    window = mapped;
    shown = 0;
    XWindowAttributes attributes{};
    XGetWindowAttributes(x, window, &attributes);
    size = {attributes.width, attributes.height};
    XSelectInput(x, window, StructureNotifyMask);
    XDamageCreate(x, window, XDamageReportNonEmpty);
    XSetInputFocus(x, window, RevertToPointerRoot, CurrentTime);
    XSync(x, False);
  }

  const testsupport::Xserver& server;
  Display* x;
  bool damageable = false;
  int damageevent = 0;
  Window window = 0;
  int shown = 0;
  std::pair<int, int> size;
};

// Whether the running program has an OpenGL library loaded.
bool usesopengl(pid_t program) {
  std::ifstream maps("/proc/" + std::to_string(program) + "/maps");
  const std::string text{std::istreambuf_iterator<char>(maps), std::istreambuf_iterator<char>()};
  return text.find("/libGL") != std::string::npos;
}

// The share of the rows from top to bottom in which the column is not the bars' colour.
double filled(const Picture& p, int column, int top, int bottom) {
  int count = 0;
  for (int y = top; y <= bottom; ++y) count += p.at(column, y) != BAR;
  return static_cast<double>(count) / (bottom - top + 1);
}

// The share of pixels the two pictures of one size have alike.
double alike(const Picture& a, const Picture& b) {
  std::size_t same = 0;
  for (std::size_t i = 0; i < a.rgb.size(); ++i) same += a.rgb[i] == b.rgb[i];
  return a.rgb.empty() ? 0 : static_cast<double>(same) / static_cast<double>(a.rgb.size());
}

// An 800 x 600 window holds the whole 384 x 240 picture 800 x 500, with bars of 50
// rows above and below it, and the picture is the one the window showed before.
void expectwholepicture(const Picture& p, const Picture& windowed) {
  ASSERT_EQ(p.width, 800);
  ASSERT_EQ(p.height, 600);
  EXPECT_EQ(picturerows(p), (std::pair{50, 549})) << "the picture does not sit between bars";
  EXPECT_GT(filled(p, 0, 50, 549), 0.9) << "the picture's left edge is not at the window's";
  EXPECT_GT(filled(p, 799, 50, 549), 0.9) << "the picture's right edge is not at the window's";
  EXPECT_GT(alike(p, windowed), 0.9) << "another picture than the window showed";
}

// The window made 800 x 600, then F5 twice: with no one to grant full screen the
// window keeps its size, and both times the whole picture fits it.
void fullscreenkeepsthewholepicture(const char* renderer, bool opengl) {
  testsupport::Xserver server(1152, 720);
  if (!server.failure().empty()) GTEST_SKIP() << "no X server: " << server.failure();
  Gamewindow game(server);
  ASSERT_TRUE(game.candetectframes()) << "the X server has no damage extension";
  testsupport::Childprocess program({QUANDREL_GAME}, {"DISPLAY=" + server.name(), "SDL_VIDEODRIVER=x11",
                                                      "SDL_AUDIODRIVER=dummy",
                                                      std::string("SDL_RENDER_DRIVER=") + renderer});
  ASSERT_TRUE(program.started());
  ASSERT_TRUE(game.appear()) << "the game's window did not show the game";
  if (opengl && !usesopengl(program.id())) GTEST_SKIP() << "no OpenGL on this X server (Mesa's libgl1-mesa-dri?)";

  ASSERT_TRUE(game.resize(800, 600));
  ASSERT_TRUE(game.frames(AFTERINPUT));
  const Picture windowed = game.picture();
  ASSERT_EQ(picturerows(windowed), (std::pair{50, 549})) << "the window does not show the picture fitted";

  game.press(XK_F5);
  ASSERT_TRUE(game.frames(AFTERINPUT)) << "no frame after F5";
  EXPECT_EQ(game.confirmedsize(), (std::pair{800, 600}));
  {
    SCOPED_TRACE("full screen asked for");
    expectwholepicture(game.picture(), windowed);
  }

  game.press(XK_F5);
  ASSERT_TRUE(game.frames(AFTERINPUT)) << "no frame after F5 again";
  EXPECT_EQ(game.confirmedsize(), (std::pair{800, 600}));
  SCOPED_TRACE("back to a window");
  expectwholepicture(game.picture(), windowed);
  EXPECT_TRUE(program.running());
}

}  // namespace

TEST(Gfx, FullScreenThatTheXServerCannotGiveKeepsTheWholePicture) {
  fullscreenkeepsthewholepicture("software", false);
}

TEST(Gfx, FullScreenThatTheXServerCannotGiveKeepsTheWholePictureWithOpenGL) {
  fullscreenkeepsthewholepicture("opengl", true);
}
