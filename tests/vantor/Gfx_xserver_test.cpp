// Full screen on a real display, with a window manager and without one. Without one
// nobody grants the window the display's size: it stays as it is, whatever SDL
// assumed when full screen was asked for. With one, the window grows to the display
// and back while the game goes on drawing. Either way every frame must fit the window
// as it is when the frame is shown. The game runs on a server of the test's own; the
// test sizes its window from outside, presses F5 through the server and reads every
// frame back from the server, as a player would see it.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "support/Patience.h"
#include "support/Windowmanager.h"
#include "support/Xserver.h"

// Last: Xlib's macros would break the headers above.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <X11/keysym.h>

namespace {

using Clock = std::chrono::steady_clock;
using Size = std::pair<int, int>;

// Ample for a sanitised game to start on a loaded machine, as the other X tests give
// it (an OpenGL game ran 30 s out at a load of 30 on 8 cores); the test waits only as
// long as it must.
constexpr auto STARTUP = testsupport::PATIENCE;
constexpr auto STEP = testsupport::PATIENCE;
// Frames to wait after a key or a resize: the frame being drawn may have missed it,
// and a display frame may run no update of the game.
constexpr int AFTERINPUT = 5;
// The window's colour outside the picture.
constexpr std::uint32_t BAR = 0x000000;
// The game's picture, which every window shows scaled to fit.
constexpr int PICTUREWIDTH = 384, PICTUREHEIGHT = 240;
constexpr Size WINDOWED{800, 600};
constexpr Size DISPLAY{1152, 720};

// Inclusive edges, in window pixels.
struct Box {
  int left = -1, top = -1, right = -1, bottom = -1;
  bool operator==(const Box&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Box& b) {
  return out << "columns " << b.left << ".." << b.right << ", rows " << b.top << ".." << b.bottom;
}

// The picture scaled as large as the window takes it, centred along the other axis.
Box centredfit(Size window) {
  const auto [width, height] = window;
  const bool widthbound = width * PICTUREHEIGHT <= height * PICTUREWIDTH;
  const int w = widthbound ? width : height * PICTUREWIDTH / PICTUREHEIGHT;
  const int h = widthbound ? width * PICTUREHEIGHT / PICTUREWIDTH : height;
  const int x = (width - w) / 2, y = (height - h) / 2;
  return {x, y, x + w - 1, y + h - 1};
}

// One frame as the test read it back from the server.
struct Shownframe {
  Size window;
  Box picture;
};

// The game's window, watched from the test's own connection: the frames it shows,
// read back one by one, the size the server gives it, what the game asks of the
// window system, keys pressed through the server.
class Gamewindow {
 public:
  explicit Gamewindow(const testsupport::Xserver& server)
      : server(server),
        x(server.display()),
        wmstate(XInternAtom(x, "_NET_WM_STATE", False)),
        wmfullscreen(XInternAtom(x, "_NET_WM_STATE_FULLSCREEN", False)) {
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
      const std::optional<Box> box = picturebox();
      if (box && box->top == 0 && box->bottom == size.second - 1) return true;
    }
  }

  // Waits until the window has shown `count` more frames.
  bool frames(int count) {
    const auto deadline = Clock::now() + STEP;
    for (const int until = shown + count; shown < until;)
      if (!handlenext(deadline)) return false;
    return true;
  }

  // Waits until the window has the size and has shown `count` frames in it.
  bool settle(Size target, int count) {
    const auto deadline = Clock::now() + STEP;
    while (size != target)
      if (!handlenext(deadline)) return false;
    return frames(count);
  }

  // Sizes the window from outside the game, as a user's tool does, and waits until
  // the server has done it.
  bool resize(Size target) {
    XResizeWindow(x, window, static_cast<unsigned>(target.first), static_cast<unsigned>(target.second));
    const auto deadline = Clock::now() + STEP;
    while (size != target)
      if (!handlenext(deadline)) return false;
    return true;
  }

  // Waits until a window manager has put the window into a frame of its own.
  bool framed() {
    const auto deadline = Clock::now() + STEP;
    while (!inframe)
      if (!handlenext(deadline)) return false;
    return true;
  }

  // A key pressed and released on the server's keyboard, with the window's focus.
  // What the window showed before is handled first.
  void press(KeySym key) {
    while (XPending(x) > 0) handlenext(Clock::now());
    XSetInputFocus(x, window, RevertToPointerRoot, CurrentTime);
    const KeyCode code = XKeysymToKeycode(x, key);
    XTestFakeKeyEvent(x, code, True, CurrentTime);
    XTestFakeKeyEvent(x, code, False, CurrentTime);
    XSync(x, False);
  }

  // Waits until the game has asked the window system to turn full screen on or off.
  bool ask(bool fullscreen) {
    const auto deadline = Clock::now() + STEP;
    for (const std::size_t seen = requests.size(); requests.size() == seen;)
      if (!handlenext(deadline)) return false;
    return requests.back() == fullscreen;
  }

  // While on, every frame is read back as it is shown.
  void readeachframe(bool on) { reading = on; }

  // Where the picture lies in the window now: the outermost rows and columns holding
  // anything but the bars' colour. Nothing where the window cannot be read, as when
  // it lies partly off the screen.
  std::optional<Box> picturebox() const {
    XImage* image = XGetImage(x, window, 0, 0, static_cast<unsigned>(size.first),
                              static_cast<unsigned>(size.second), AllPlanes, ZPixmap);
    if (!image) return std::nullopt;
    // Every frame is read: each row from both ends, where pixels are whole words.
    std::optional<Box> box;
    if (image->bits_per_pixel == 32) box = Box{};
    for (int y = 0; box && y < size.second; ++y) {
      const auto* row = reinterpret_cast<const std::uint32_t*>(image->data + y * image->bytes_per_line);
      auto inpicture = [row](int column) { return (row[column] & 0xFFFFFF) != BAR; };
      int left = 0, right = size.first - 1;
      while (left <= right && !inpicture(left)) ++left;
      if (left > right) continue;
      while (!inpicture(right)) --right;
      if (box->top < 0) *box = {left, y, right, y};
      *box = {std::min(box->left, left), box->top, std::max(box->right, right), y};
    }
    XDestroyImage(image);
    return box;
  }

  Size confirmedsize() const { return size; }
  bool candetectframes() const { return damageable; }
  // The full-screen states the game asked for, each change in order: true for on.
  const std::vector<bool>& fullscreenrequests() const { return requests; }
  const std::vector<Shownframe>& readframes() const { return read; }

 private:
  bool handlenext(Clock::time_point deadline) {
    XEvent event;
    if (!server.nextevent(event, deadline)) return false;
    if (event.type == CreateNotify) {
      // A window manager frames the window before it maps: its map is told to the
      // window's own watchers, not to the root's.
      XSelectInput(x, event.xcreatewindow.window, StructureNotifyMask);
    } else if (event.type == MapNotify && event.xmap.window != window && testsupport::isgamewindow(x, event.xmap.window)) {
      watch(event.xmap.window);
    } else if (event.type == DestroyNotify && event.xdestroywindow.window == window) {
      // SDL makes the window again for an OpenGL renderer; the new one maps next.
      window = 0;
      shown = 0;
    } else if (event.type == ReparentNotify && event.xreparent.window == window) {
      inframe = event.xreparent.parent != DefaultRootWindow(x);
    } else if (event.type == ConfigureNotify && event.xconfigure.window == window) {
      size = {event.xconfigure.width, event.xconfigure.height};
    } else if (event.type == ClientMessage && event.xclient.window == window &&
               event.xclient.message_type == wmstate) {
      const long* data = event.xclient.data.l;
      const bool on = data[0] == 1;  // 1 adds the state, 0 removes it
      // SDL may ask twice for the same.
      if ((data[1] == static_cast<long>(wmfullscreen) || data[2] == static_cast<long>(wmfullscreen)) &&
          (requests.empty() || requests.back() != on))
        requests.push_back(on);
    } else if (event.type == damageevent + XDamageNotify) {
      const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
      if (damage.drawable != window) return true;
      // Cleared, so that the next frame reports anew.
      XDamageSubtract(x, damage.damage, None, None);
      ++shown;
      if (reading) readback();
    }
    return true;
  }

  // The frame just reported, with the window's size as it is. The server waits
  // meanwhile, so that the two belong together; a window whose size has changed since
  // the frame was drawn no longer shows that frame.
  void readback() {
    XGrabServer(x);
    Window root = 0;
    int left = 0, top = 0;
    unsigned width = 0, height = 0, border = 0, depth = 0;
    const bool known = XGetGeometry(x, window, &root, &left, &top, &width, &height, &border, &depth);
    const Size now{static_cast<int>(width), static_cast<int>(height)};
    const std::optional<Box> picture = known && now == size ? picturebox() : std::nullopt;
    if (picture) read.push_back({now, *picture});
    XUngrabServer(x);
    XFlush(x);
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
  const Atom wmstate, wmfullscreen;
  bool damageable = false;
  int damageevent = 0;
  Window window = 0;
  bool inframe = false;
  int shown = 0;
  Size size;
  std::vector<bool> requests;
  bool reading = false;
  std::vector<Shownframe> read;
};

// Whether the running program has an OpenGL library loaded.
bool usesopengl(pid_t program) {
  std::ifstream maps("/proc/" + std::to_string(program) + "/maps");
  const std::string text{std::istreambuf_iterator<char>(maps), std::istreambuf_iterator<char>()};
  return text.find("/libGL") != std::string::npos;
}

// F5 into full screen and out of it again, with the window's size that each should
// settle at: the game must ask for each, and the window show frames in each. Every
// frame from the first press on is read back.
void switchfullscreen(Gamewindow& game, Size fullscreen) {
  game.readeachframe(true);
  for (const auto& [on, settled] : {std::pair{true, fullscreen}, std::pair{false, WINDOWED}}) {
    SCOPED_TRACE(on ? "F5 into full screen" : "F5 back to a window");
    game.press(XK_F5);
    ASSERT_TRUE(game.ask(on)) << "the game did not ask the window system for that";
    ASSERT_TRUE(game.settle(settled, AFTERINPUT)) << "the window did not settle, at " << game.confirmedsize().first
                                                  << " x " << game.confirmedsize().second;
  }
  game.readeachframe(false);
}

// Every frame read back is the picture fitted to the window it was shown in, but for
// those read as the window has just changed size: a frame the game drew for the size
// before, having asked the size just before the change, lands in the changed window (a
// loaded machine widens that moment). Once a frame fits the window's new size, every
// later one in it fits too; and fitted frames cover the windows of both sizes.
void expecteachframefits(const Gamewindow& game, Size fullscreen) {
  int fullscreenframes = 0, windowedframes = 0;
  bool fitted = false;
  for (std::size_t i = 0; i < game.readframes().size(); ++i) {
    const Shownframe& frame = game.readframes()[i];
    const bool fits = frame.picture == centredfit(frame.window);
    fitted = (fitted && i > 0 && frame.window == game.readframes()[i - 1].window) || fits;
    if (fitted) {
      EXPECT_EQ(frame.picture, centredfit(frame.window))
          << "frame " << i << " in a window of " << frame.window.first << " x " << frame.window.second;
    }
    fullscreenframes += fits && frame.window == fullscreen;
    windowedframes += fits && frame.window == WINDOWED;
  }
  EXPECT_GE(fullscreenframes, AFTERINPUT);
  EXPECT_GE(windowedframes, AFTERINPUT);
}

// The window made 800 x 600, then F5 in and out: on a bare server, which keeps the
// window's size, then once a window manager has taken the window, which gives it the
// display's size. Every frame shown from each first F5 on fits the window it is in,
// once the game can have seen the window's size.
void eachframefitsitswindow(const char* renderer, bool opengl, const std::vector<std::string>& usersettings) {
  // The software renderer may show its picture through OpenGL too (usersettings).
  testsupport::Xserver server(DISPLAY.first, DISPLAY.second, 24, testsupport::Glx::offered);
  if (server.missing()) GTEST_SKIP() << server.failure();
  ASSERT_EQ(server.failure(), "") << "no X server";
  Gamewindow game(server);
  ASSERT_TRUE(game.candetectframes()) << "the X server has no damage extension";
  std::vector<std::string> environment = server.gameenvironment(renderer);
  environment.insert(environment.end(), usersettings.begin(), usersettings.end());
  testsupport::Childprocess program({QUANDREL_GAME}, environment);
  ASSERT_TRUE(program.started());
  ASSERT_TRUE(game.appear()) << "the game's window did not show the game";
  if (opengl && !usesopengl(program.id())) GTEST_SKIP() << "no OpenGL on this X server (Mesa's libgl1-mesa-dri?)";
  ASSERT_TRUE(game.resize(WINDOWED));
  ASSERT_TRUE(game.frames(AFTERINPUT));
  ASSERT_EQ(game.picturebox(), centredfit(WINDOWED)) << "the window does not show the picture fitted";

  {
    SCOPED_TRACE("no window manager");
    switchfullscreen(game, WINDOWED);
    if (::testing::Test::HasFatalFailure()) return;
  }
  const testsupport::Windowmanager manager(server, testsupport::Windowmanager::Program::Openbox);
  ASSERT_EQ(manager.failure(), "");
  ASSERT_TRUE(game.framed()) << "the window manager did not take the window";
  ASSERT_TRUE(game.settle(WINDOWED, AFTERINPUT));
  {
    SCOPED_TRACE("a window manager");
    switchfullscreen(game, DISPLAY);
    if (::testing::Test::HasFatalFailure()) return;
  }
  EXPECT_EQ(game.fullscreenrequests(), (std::vector<bool>{true, false, true, false}));
  expecteachframefits(game, DISPLAY);
  EXPECT_TRUE(program.running());
}

}  // namespace

TEST(Gfx, FullScreenWithAndWithoutAWindowManagerFitsEveryFrameToItsWindow) {
  // A user's own wish to have SDL show the software renderer's picture through OpenGL
  // changes none of it.
  eachframefitsitswindow("software", false, {"SDL_FRAMEBUFFER_ACCELERATION=1"});
}

TEST(Gfx, FullScreenWithAndWithoutAWindowManagerFitsEveryFrameToItsWindowWithOpenGL) {
  eachframefitsitswindow("opengl", true, {});
}
