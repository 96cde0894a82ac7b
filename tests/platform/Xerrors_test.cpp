// The X server's errors reaching the game on real X servers: its window destroyed by
// another client, the server stopped under it, a focus that the server refuses it. The
// game runs on servers of the test's own, all at once, so that the test waits for one
// start-up; it reads what the game wrote and how it ended.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "support/Xserver.h"

// Last: Xlib's macros would break the headers above.
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

namespace {

using Clock = std::chrono::steady_clock;

// Ample for a sanitised game to start, several at once.
constexpr auto STARTUP = std::chrono::seconds(40);
constexpr auto STEP = std::chrono::seconds(10);
constexpr auto POLL = std::chrono::milliseconds(20);

// Xlib's own words when its default handlers end a program: on an error, and on a lost
// connection, of which it has two.
constexpr const char* XLIBERROR = "X Error of failed request";
constexpr const char* XLIBIOERROR = "XIO";
constexpr const char* XLIBBROKEN = "X connection";
constexpr const char* SANITIZER = "Sanitizer";
constexpr const char* REFUSED = "platform: the X server refused a request, the game plays on: ";

// Where a window manager takes the game's window.
enum class Manager {
  none,
  // One of the test's own that puts the window into a frame it has not shown yet, as a
  // slow one does while the window comes up: the window is mapped but cannot be seen,
  // and the server refuses it the focus. It shows the frames when told to.
  hiding,
};

int occurrences(const std::string& text, const std::string& part) {
  int count = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
  return count;
}

// The game on an X server of its own, watched from the test's connection.
class Gamerun {
 public:
  explicit Gamerun(Manager manager, std::string renderer = "software")
      : server(800, 600), renderer(std::move(renderer)) {
    if (!server.failure().empty()) return;
    Display* x = server.display();
    int error = 0;
    damageable = XDamageQueryExtension(x, &damageevent, &error);
    XSelectInput(x, DefaultRootWindow(x),
                 SubstructureNotifyMask | (manager == Manager::hiding ? SubstructureRedirectMask : NoEventMask));
    XSync(x, False);
  }

  // Empty once the game runs; otherwise why not.
  std::string start() {
    if (!server.failure().empty()) return "no X server: " + server.failure();
    if (!damageable) return "the X server has no damage extension";
    game = std::make_unique<testsupport::Childprocess>(std::vector<std::string>{QUANDREL_GAME},
                                                       server.gameenvironment(renderer), -1,
                                                       testsupport::Childoutput::kept);
    return game->started() ? "" : "the game cannot be run";
  }

  // Frames the game's window has shown so far, as the server reports them.
  int frames() {
    Display* x = server.display();
    while (XPending(x) > 0) {
      XEvent event;
      XNextEvent(x, &event);
      handle(event);
    }
    return shown;
  }

  // Waits until the check holds, handling what the server reports meanwhile (a window
  // manager's part among it); false where the deadline or the game's end comes first.
  template <typename Check>
  bool waitfor(Clock::time_point deadline, Check check) {
    for (;; std::this_thread::sleep_for(POLL)) {
      frames();
      if (check()) return true;
      if (Clock::now() > deadline || !game->running()) return false;
    }
  }

  void destroywindow() const {
    XDestroyWindow(server.display(), window);
    XSync(server.display(), False);
  }

  void showframes() const {
    for (Window frame : hidingframes) XMapWindow(server.display(), frame);
    XSync(server.display(), False);
  }

  // How the game ended, waiting for that; no value while it still runs.
  std::optional<int> ending() const { return game->waitforexit(Clock::now() + STEP); }
  bool running() const { return game->running(); }
  std::string output() const { return game->output(); }
  // The windows that the hiding window manager has taken.
  int hidden() const { return static_cast<int>(hidingframes.size()); }

  testsupport::Xserver server;

 private:
  void handle(const XEvent& event) {
    Display* x = server.display();
    if (event.type == MapRequest) {
      const Window frame = XCreateSimpleWindow(x, DefaultRootWindow(x), 0, 0, 800, 600, 0, 0, 0);
      hidingframes.push_back(frame);
      XReparentWindow(x, event.xmaprequest.window, frame, 0, 0);
      XMapWindow(x, event.xmaprequest.window);
      watch(event.xmaprequest.window);
    } else if (event.type == MapNotify && event.xmap.event == DefaultRootWindow(x)) {
      watch(event.xmap.window);
    } else if (event.type == damageevent + XDamageNotify) {
      const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
      if (damage.drawable != window) return;
      // Cleared, so that the next frame reports anew.
      XDamageSubtract(x, damage.damage, None, None);
      ++shown;
    }
  }

  void watch(Window mapped) {
    Display* x = server.display();
    if (!testsupport::isgamewindow(x, mapped)) return;
    window = mapped;
    XDamageCreate(x, window, XDamageReportNonEmpty);
    XSync(x, False);
  }

  const std::string renderer;
  bool damageable = false;
  int damageevent = 0;
  std::unique_ptr<testsupport::Childprocess> game;
  Window window = 0;
  int shown = 0;
  std::vector<Window> hidingframes;
};

// Starts the games; without an X server the test is skipped.
void startall(const std::vector<Gamerun*>& runs) {
  for (Gamerun* run : runs) {
    const std::string failure = run->start();
    if (failure.starts_with("no X server")) GTEST_SKIP() << failure;
    ASSERT_EQ(failure, "");
  }
}

// Waits until each game has shown a frame.
void waitforframes(const std::vector<Gamerun*>& runs) {
  const auto deadline = Clock::now() + STARTUP;
  for (Gamerun* run : runs)
    ASSERT_TRUE(run->waitfor(deadline, [run] { return run->frames() > 0; }))
        << "a game did not show its window; it wrote:\n" << run->output();
}

// The game ended with status 1 and the line, and without the texts.
void expectstop(const Gamerun& run, const std::string& line, const std::vector<const char*>& unsaid) {
  const std::optional<int> status = run.ending();
  const std::string output = run.output();
  SCOPED_TRACE("the game wrote:\n" + output);
  ASSERT_TRUE(status) << "the game goes on running";
  EXPECT_EQ(*status, 1);
  EXPECT_NE(output.find(line + "\n"), std::string::npos);
  for (const char* text : unsaid) EXPECT_EQ(output.find(text), std::string::npos) << text;
}

}  // namespace

// Another client destroys the game's window, or the server stops: there is nothing left
// to play in, and the game says so in its own words, not Xlib's.
TEST(Xerrors, TheGameLeftWithoutItsWindowOrItsServerStopsWithALineOfItsOwn) {
  Gamerun destroyed(Manager::none), stopped(Manager::none);
  startall({&destroyed, &stopped});
  if (IsSkipped() || HasFatalFailure()) return;
  waitforframes({&destroyed, &stopped});
  if (HasFatalFailure()) return;
  destroyed.destroywindow();
  stopped.server.stop();
  {
    SCOPED_TRACE("its window destroyed");
    expectstop(destroyed, "Quandrel stops: its window was closed from outside", {XLIBERROR, SANITIZER});
  }
  {
    SCOPED_TRACE("its server stopped");
    expectstop(stopped, "Quandrel stops: it lost the display " + stopped.server.name(),
               {XLIBIOERROR, XLIBBROKEN, SANITIZER});
  }
}

// SDL gives the window the focus as it comes up, where no window manager says it will
// see to that; here one has taken the window into a frame it shows only later, and the
// server refuses. For an OpenGL renderer SDL makes the window anew and asks again: the
// first refusal then names a window that is gone. The game says so once and draws on
// once its window can be seen.
TEST(Xerrors, AFocusTheServerRefusesIsWrittenOnceAndTheGamePlaysOn) {
  const struct {
    const char* renderer;
    int windows;
  } cases[] = {{"software", 1}, {"opengl", 2}};
  std::vector<std::unique_ptr<Gamerun>> runs;
  std::vector<Gamerun*> started;
  for (const auto& c : cases)
    started.push_back(runs.emplace_back(std::make_unique<Gamerun>(Manager::hiding, c.renderer)).get());
  startall(started);
  if (IsSkipped() || HasFatalFailure()) return;
  const std::string line = std::string(REFUSED) + "BadMatch (invalid parameter attributes) in X_SetInputFocus\n";
  for (std::size_t i = 0; i < runs.size(); ++i) {
    SCOPED_TRACE(cases[i].renderer);
    Gamerun& run = *runs[i];
    const bool written =
        run.waitfor(Clock::now() + STARTUP, [&] { return run.output().find(line) != std::string::npos; });
    if (!written && run.output().find("Quandrel cannot start: it finds no way to draw") != std::string::npos)
      GTEST_SKIP() << "no OpenGL on this X server (Mesa's libgl1-mesa-dri?)";
    ASSERT_TRUE(written) << "the game wrote:\n" << run.output();
    run.showframes();
    const int shown = run.frames();
    ASSERT_TRUE(run.waitfor(Clock::now() + STEP, [&] { return run.frames() > shown; }))
        << "the game did not draw once its window could be seen; it wrote:\n" << run.output();
    EXPECT_TRUE(run.running());
    EXPECT_EQ(run.hidden(), cases[i].windows) << "windows the game made";
    const std::string output = run.output();
    EXPECT_EQ(occurrences(output, REFUSED), 1) << output;
    EXPECT_EQ(output.find(XLIBERROR), std::string::npos) << output;
  }
}
