// The window on screens of real X servers, with and without a window manager: the
// game runs on servers of the test's own, and the test reads where each server put
// its window, and the window manager's frame around it, once the game shows its
// picture. A window manager may show the window before it says how thick its frame
// is, and the game then places it again, so the test waits, until its deadline, for
// each window to lie as it should. Every screen starts at once, so the test waits
// for one start-up.

#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "support/Atonce.h"
#include "support/Latewindowmanager.h"
#include "support/Patience.h"
#include "support/Windowmanager.h"
#include "support/Xserver.h"

// Last: Xlib's macros would break the headers above.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>

namespace {

using Clock = std::chrono::steady_clock;

// Ample for a sanitised game to start, several at once.
constexpr auto STARTUP = testsupport::PATIENCE;
// How long after showing the window the test's own window manager says how thick
// its frame is: longer than a game takes to look, well within what it waits.
constexpr auto LATENESS = std::chrono::milliseconds(300);
constexpr auto POLL = std::chrono::milliseconds(20);
// The picture's size and the smallest step of its shape (1152 : 720 = 8 : 5).
constexpr int WIDTH = 1152, HEIGHT = 720;
constexpr int STEPWIDTH = 8, STEPHEIGHT = 5;

using Program = testsupport::Windowmanager::Program;

struct Screencase {
  const char* name;
  int width, height;
  std::optional<Program> windowmanager;
  bool lateframe;  // the test's own window manager instead, which says its frame late
  bool roomy;      // the window fits at its full size, frame and all
};

// fluxbox says how thick its frame is only after it has shown the window, and keeps
// the bottom of the screen for its own toolbar. How much after depends on the
// machine's load; the test's own window manager always says it late, and tells the
// window where its frame put it only when asked to move it.
constexpr Screencase CASES[] = {
    {"1024 x 768, no window manager", 1024, 768, std::nullopt, false, false},
    {"1024 x 768, openbox", 1024, 768, Program::Openbox, false, false},
    {"1920 x 1080, openbox", 1920, 1080, Program::Openbox, false, true},
    {"1024 x 768, fluxbox", 1024, 768, Program::Fluxbox, false, false},
    {"1024 x 768, the frame said late", 1024, 768, std::nullopt, true, false},
    // Room for the picture's size and the frame, with a pixel or two to spare: placed
    // where it asked, the frame's corner shifts the window off the screen.
    {"1154 x 764, the frame said late", 1154, 764, std::nullopt, true, true},
};

struct Box {
  int x = 0, y = 0, width = 0, height = 0;
};

std::string describe(const Box& box) {
  return std::to_string(box.width) + " x " + std::to_string(box.height) + " at (" + std::to_string(box.x) + ", " +
         std::to_string(box.y) + ")";
}

// The window on the root window, as the server has it: its corner in root
// coordinates, its size with any border the server draws.
Box onroot(Display* x, Window window) {
  XWindowAttributes attributes{};
  XGetWindowAttributes(x, window, &attributes);
  Box box{0, 0, attributes.width + 2 * attributes.border_width, attributes.height + 2 * attributes.border_width};
  Window child = 0;
  XTranslateCoordinates(x, window, DefaultRootWindow(x), -attributes.border_width, -attributes.border_width, &box.x,
                        &box.y, &child);
  return box;
}

// The window that holds the given one on the root window: a window manager's frame,
// or the window itself where nobody framed it.
Window outermost(Display* x, Window window) {
  for (;;) {
    Window root = 0, parent = 0, *list = nullptr;
    unsigned count = 0;
    if (!XQueryTree(x, window, &root, &parent, &list, &count)) return window;
    if (list) XFree(list);
    if (parent == root) return window;
    window = parent;
  }
}

// A screen of its own with, where the case asks, a window manager managing it, and
// the game on it.
class Screenrun {
 public:
  // Starts the server and the window manager, and waits until that manages the screen.
  explicit Screenrun(const Screencase& shape) : shape(shape), server(shape.width, shape.height) {
    if (!server.failure().empty()) return;
    int error = 0;
    damageable = XDamageQueryExtension(server.display(), &damageevent, &error);
    if (shape.lateframe) {
      lateframer = std::make_unique<testsupport::Latewindowmanager>(server, LATENESS);
      managerfailure = lateframer->failure();
    } else if (shape.windowmanager) {
      windowmanager = std::make_unique<testsupport::Windowmanager>(server, *shape.windowmanager);
      managerfailure = windowmanager->failure();
    }
  }

  bool candetectframes() const { return damageable; }
  // Empty once the window manager manages the screen, where the case asks for one;
  // otherwise why not.
  const std::string& windowmanagerfailure() const { return managerfailure; }

  void startgame() {
    game = std::make_unique<testsupport::Childprocess>(std::vector<std::string>{QUANDREL_GAME},
                                                       server.gameenvironment());
  }

  // True once the game's window has shown a frame: the window is placed and sized
  // before the game draws anything into it.
  bool shown() {
    Display* x = server.display();
    if (!window && (window = testsupport::findgamewindow(x, DefaultRootWindow(x)))) {
      XDamageCreate(x, window, XDamageReportNonEmpty);
      XSync(x, False);
    }
    while (!drawn && XPending(x) > 0) {
      XEvent event;
      XNextEvent(x, &event);
      drawn = event.type == damageevent + XDamageNotify &&
              reinterpret_cast<const XDamageNotifyEvent&>(event).drawable == window;
    }
    return drawn;
  }

  // Holds the game still once its window lies as it should: it would only draw on,
  // taking the processor from the games still starting, and its window, kept, still
  // shows whether anything moves it after.
  void holdgame() {
    if (held || !game || !game->started()) return;
    kill(game->id(), SIGSTOP);
    held = true;
  }

  // Ends the game at once and does not wait for it, so that the games of all the
  // screens end together rather than one after another.
  void endgame() const {
    if (game && game->started()) kill(game->id(), SIGKILL);
  }

  Box client() const { return onroot(server.display(), window); }
  Box framed() const { return onroot(server.display(), outermost(server.display(), window)); }

  const Screencase shape;
  testsupport::Xserver server;

 private:
  std::string managerfailure;
  std::unique_ptr<testsupport::Windowmanager> windowmanager;
  std::unique_ptr<testsupport::Latewindowmanager> lateframer;
  std::unique_ptr<testsupport::Childprocess> game;
  bool damageable = false;
  int damageevent = 0;
  Window window = 0;
  bool drawn = false;
  bool held = false;
};

// Polls until every screen passes the check or the deadline; false at the deadline.
template <typename Check>
bool waitfor(std::vector<std::unique_ptr<Screenrun>>& screens, Clock::time_point deadline, Check check) {
  for (;;) {
    bool all = true;
    for (auto& screen : screens) all = check(*screen) && all;
    if (all) return true;
    if (Clock::now() > deadline) return false;
    std::this_thread::sleep_for(POLL);
  }
}

// What is wrong with where the window lies, framed, on its screen: nothing where it
// keeps the picture's size where the screen has room for it, frame and all, and is
// otherwise the largest of the picture's shape that does fit, and either way the
// whole of it, frame and all, lies on the screen.
std::vector<std::string> misplacements(const Screenrun& screen) {
  const Screencase& shape = screen.shape;
  const Box client = screen.client(), framed = screen.framed();
  std::vector<std::string> wrong;
  if (framed.x < 0 || framed.y < 0 || framed.x + framed.width > shape.width || framed.y + framed.height > shape.height)
    wrong.emplace_back("the window does not lie wholly on the screen");
  if (client.width * HEIGHT != client.height * WIDTH) wrong.emplace_back("not the picture's shape");
  if (shape.roomy && (client.width != WIDTH || client.height != HEIGHT)) wrong.emplace_back("not the picture's size");
  if (!shape.roomy && framed.width + STEPWIDTH <= shape.width && framed.height + STEPHEIGHT <= shape.height)
    wrong.emplace_back("a larger window of the picture's shape would fit");
  return wrong;
}

}  // namespace

TEST(Platform, TheWindowOpensWhollyOnTheScreenAtTheLargestSizeOfThePicturesShapeThatFits) {
  // Every server and window manager starts at once too: fluxbox takes a second.
  std::vector<std::unique_ptr<Screenrun>> screens =
      testsupport::makeatonce(CASES, [](const Screencase& shape) { return std::make_unique<Screenrun>(shape); });
  for (const auto& screen : screens) {
    if (screen->server.missing()) GTEST_SKIP() << screen->server.failure();
    ASSERT_EQ(screen->server.failure(), "") << "no X server";
    ASSERT_TRUE(screen->candetectframes()) << "the X server has no damage extension";
    ASSERT_EQ(screen->windowmanagerfailure(), "");
  }
  const auto deadline = Clock::now() + STARTUP;
  for (auto& screen : screens) screen->startgame();
  waitfor(screens, deadline, [](Screenrun& s) {
    const bool placed = s.shown() && misplacements(s).empty();
    if (placed) s.holdgame();
    return placed;
  });

  for (auto& screen : screens) {
    SCOPED_TRACE(screen->shape.name);
    if (!screen->shown()) {
      ADD_FAILURE() << "the game did not show its window";
      continue;
    }
    EXPECT_EQ(misplacements(*screen), std::vector<std::string>{})
        << "window " << describe(screen->client()) << ", framed " << describe(screen->framed());
  }
  for (auto& screen : screens) screen->endgame();
}
