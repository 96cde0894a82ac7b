// The game's wait at start-up for a window manager to say how thick its frame is, on
// real X servers whose root windows say that a window manager runs and says it: one
// that does run, and what one that died leaves there. The games run at once, on
// servers of the test's own, and leave after their first frame; each server takes down
// every read of the game's window's frame, which the game repeats for as long as it
// waits.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Platform.h"
#include "support/Atonce.h"
#include "support/Patience.h"
#include "support/Propertyreads.h"
#include "support/Xserver.h"

// Last: Xlib's macros would break the headers above.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace {

using Clock = std::chrono::steady_clock;

// Ample for a sanitised game to start and leave, several at once.
constexpr auto STARTUP = testsupport::PATIENCE;
constexpr auto STEP = testsupport::PATIENCE;
// The game waits a second at most for the frame: reads spread over half of that were
// a wait, and a game that does not wait reads it once, if at all.
constexpr std::uint32_t WAITMS = 500;

// The window that the root's _NET_SUPPORTING_WM_CHECK names, as a window manager that
// keeps to the desktop standards names its own.
enum class Checkwindow {
  // Gone, with the window manager that made it.
  gone,
  // Naming another window: its id is another program's by now.
  namesanother,
  // Naming itself, as a running window manager's does; this one never frames a window.
  namesitself,
};

struct Rootcase {
  const char* name;
  Checkwindow check;
  bool waits;
};

constexpr Rootcase CASES[] = {
    {"a window manager that died", Checkwindow::gone, false},
    {"a window manager that died, its window's id taken since", Checkwindow::namesanother, false},
    {"a window manager that runs", Checkwindow::namesitself, true},
};

void setproperty(Display* x, Window window, const char* name, Atom type, unsigned long value) {
  XChangeProperty(x, window, XInternAtom(x, name, False), type, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(&value), 1);
}

// What a window manager says on the root window that says how thick its frames are:
// that it supports saying it, and its own window, which names a window in turn.
void leaveonroot(Display* x, Checkwindow check) {
  const Window root = DefaultRootWindow(x);
  const Window own = XCreateSimpleWindow(x, root, 0, 0, 1, 1, 0, 0, 0);
  setproperty(x, root, "_NET_SUPPORTED", XA_ATOM, XInternAtom(x, "_NET_FRAME_EXTENTS", False));
  setproperty(x, root, "_NET_SUPPORTING_WM_CHECK", XA_WINDOW, own);
  setproperty(x, own, "_NET_SUPPORTING_WM_CHECK", XA_WINDOW, check == Checkwindow::namesanother ? root : own);
  if (check == Checkwindow::gone) XDestroyWindow(x, own);
  XSync(x, False);
}

// A screen of its own with the case's word on its root window, and the game on it.
class Rootrun {
 public:
  explicit Rootrun(const Rootcase& shape) : shape(shape), server(800, 600), reads(server, "_NET_FRAME_EXTENTS") {
    if (failure().empty()) leaveonroot(server.display(), shape.check);
  }

  std::string failure() const { return server.failure().empty() ? reads.failure() : "no X server: " + server.failure(); }

  void startgame() {
    std::vector<std::string> environment = server.gameenvironment();
    environment.emplace_back("QUANDREL_EXIT_AFTER_FRAMES=1");
    // Its leak check at the end would only cost time: nothing here is about that.
    environment.emplace_back("ASAN_OPTIONS=detect_leaks=0");
    game = std::make_unique<testsupport::Childprocess>(std::vector<std::string>{QUANDREL_GAME}, environment, -1,
                                                       testsupport::Childoutput::kept);
  }

  const Rootcase shape;
  testsupport::Xserver server;
  testsupport::Propertyreads reads;
  std::unique_ptr<testsupport::Childprocess> game;
};

}  // namespace

// A window manager that died with the X server still running leaves the root's word
// behind, and would have every start-up wait its full second for a frame that never
// comes; the game waits only where the window manager named there runs.
TEST(Shownsize, TheStartUpWaitsForTheFrameOnlyOfAWindowManagerThatRuns) {
  // Every server starts at once too.
  const std::vector<std::unique_ptr<Rootrun>> runs =
      testsupport::makeatonce(CASES, [](const Rootcase& shape) { return std::make_unique<Rootrun>(shape); });
  for (const auto& run : runs) {
    if (run->server.missing()) GTEST_SKIP() << run->failure();
    ASSERT_EQ(run->failure(), "");
  }
  for (auto& run : runs) run->startgame();
  const auto deadline = Clock::now() + STARTUP;
  for (auto& run : runs) {
    SCOPED_TRACE(run->shape.name);
    const std::optional<int> status = run->game->waitforexit(deadline);
    const std::string output = run->game->output();
    EXPECT_EQ(status, 0) << "the game did not show its first frame; it wrote:\n" << output;
    // Asked about a window that is gone, the server refuses, and the game says so.
    EXPECT_EQ(output.find("refused a request"), std::string::npos) << output;
    const std::vector<unsigned long> times = run->reads.finish(Clock::now() + STEP);
    // The server's clock counts milliseconds in 32 bits, and may pass round.
    const std::uint32_t waited = times.empty() ? 0 : static_cast<std::uint32_t>(times.back() - times.front());
    if (run->shape.waits)
      EXPECT_GE(waited, WAITMS) << "the game did not wait for the frame";
    else
      EXPECT_LT(waited, WAITMS) << "the game waited for a frame over " << times.size() << " reads";
  }
}

// Once another client has destroyed the window, the frame loop's question of its size is
// refused: there is no size to fit the picture to, and the game hears of no resize, only
// of the end. The window opens in a process of its own, on a server of the test's.
TEST(Shownsize, AQuestionRefusedForAWindowGoneRaisesNoResize) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        int code = 0;
        {
          testsupport::Xserver server(800, 600);
          if (!server.failure().empty()) {
            std::fprintf(stderr, "no X server: %s\n", server.failure().c_str());
            std::_Exit(2);
          }
          setenv("DISPLAY", server.name().c_str(), 1);
          setenv("SDL_VIDEODRIVER", "x11", 1);
          if (!platform::openwindow({})) std::_Exit(2);
          // Gone in the middle of the first update, as the loop asks after it.
          const auto destroy = [x = server.display()] {
            XDestroyWindow(x, testsupport::findgamewindow(x, DefaultRootWindow(x)));
            XSync(x, False);
          };
          code = platform::run(destroy, [](const platform::Event& event) {
            if (event.type == platform::EventType::Resize)
              std::fprintf(stderr, "resize %d x %d\n", event.width, event.height);
          });
        }
        std::fflush(nullptr);
        // Past the sanitizer's leak check: the window is left to the end of the process.
        std::_Exit(code);
      },
      testing::ExitedWithCode(1), "^Quandrel stops: its window was closed from outside\n$");
}
