// The start-up where the window system never answers, never shows the window, shows it
// late, or is not there at all, and where no window system is waited for. On each
// screen a small X client of the test's own is the window manager: it takes the game's
// request to show its window and holds the window back, for good or for a while. Every
// game runs at once, on a server of its own, so the test waits for one start-up.

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "support/Atonce.h"
#include "support/Patience.h"
#include "support/TempFolder.h"
#include "support/Xserver.h"

// Last: Xlib's macros would break the headers above.
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

namespace {

using Clock = std::chrono::steady_clock;

// Ample for a sanitised game to start, several at once, on a loaded machine: as the
// other X tests give it.
constexpr auto STARTUP = testsupport::PATIENCE;
// Ample for a sanitised game to end once it should, its leak check included.
constexpr auto PROMPTLY = testsupport::PATIENCE;
constexpr auto POLL = std::chrono::milliseconds(20);
// A window manager slow to show the window, and the limits the games are given, which
// each step of the start-up has from its own start. The display's answer comes first,
// and a loaded machine draws the sanitised game's own work in that step out to seconds
// (more than four were seen): the games whose window the test holds back, whose step
// tried comes later, have a limit well above that; the game whose display never
// answers, whose step tried is that first one, a short one, so that the test waits
// little.
constexpr auto SLOW = std::chrono::seconds(1);
constexpr int HELDLIMIT = 20, UNANSWEREDLIMIT = 2;

const std::string NEVERSHOWN = "Quandrel cannot start: the window system never showed its window";
const std::string NEVERANSWERED = "Quandrel cannot start: the display never answered";

// Holds the game once its window has opened, before it loads its data, with a line.
const std::string HOLDSTARTUP = "QUANDREL_HOLD_STARTUP=1";
const std::string HELD = "platform: the start-up is held until a signal";

// Where the game draws into memory, it looks for a graphics device while it opens its
// window; strace holds that look for longer than the game's limit.
constexpr int SCREENLESSLIMIT = 1;
// Two seconds, in microseconds.
const std::string HELDLOOK = "inject=openat:delay_exit=2000000";
constexpr int SCREENLESSFRAMES = 30;

// A screen of its own whose window manager, the test's connection, shows a game's
// window only once the game's delay has passed since the window asked for it; never,
// without one. Games run on it one at a time, their output kept, with the limit in
// seconds given (0: the server's generous one).
class Heldscreen {
 public:
  explicit Heldscreen(int limit) : limit(limit), server(800, 600) {
    if (!server.failure().empty()) return;
    int error = 0;
    if (!XDamageQueryExtension(server.display(), &damageevent, &error)) whynot = "the X server has no damage extension";
    XSelectInput(server.display(), DefaultRootWindow(server.display()), SubstructureRedirectMask);
    XSync(server.display(), False);
  }

  std::string failure() const { return server.failure().empty() ? whynot : "no X server: " + server.failure(); }
  bool missing() const { return server.missing(); }

  // The game before, if any, has ended; the environment is changed further as given.
  void startgame(std::optional<Clock::duration> shownafter, const std::vector<std::string>& more = {}) {
    delay = shownafter;
    askedat.reset();
    mapped = false;
    drawn.reset();
    std::vector<std::string> environment = server.gameenvironment();
    if (limit) environment.push_back("QUANDREL_WINDOW_TIMEOUT_SECONDS=" + std::to_string(limit));
    environment.insert(environment.end(), more.begin(), more.end());
    game = std::make_unique<testsupport::Childprocess>(std::vector<std::string>{QUANDREL_GAME}, environment, -1,
                                                       testsupport::Childoutput::kept);
  }

  // Takes up what the server has reported: the window's request to be shown, the
  // frames it shows once shown; shows it once its delay is over.
  void serve() {
    Display* x = server.display();
    while (XPending(x) > 0) {
      XEvent event;
      XNextEvent(x, &event);
      if (event.type == MapRequest && !askedat) {
        window = event.xmaprequest.window;
        askedat = Clock::now();
      }
      if (!drawn && event.type == damageevent + XDamageNotify) drawn = Clock::now();
    }
    if (askedat && delay && !mapped && Clock::now() >= *askedat + *delay) {
      XDamageCreate(x, window, XDamageReportNonEmpty);
      XMapWindow(x, window);
      XFlush(x);
      mapped = true;
    }
  }

  // When the game asked for its window to be shown, once it has: its start-up began
  // before that.
  std::optional<Clock::time_point> asked() const { return askedat; }
  // When the window showed its first frame, once it has: every step of its start-up
  // began before that.
  std::optional<Clock::time_point> shown() const { return drawn; }
  const testsupport::Childprocess& program() const { return *game; }
  void send(int signal) const { kill(game->id(), signal); }

 private:
  std::optional<Clock::duration> delay;
  const int limit;
  testsupport::Xserver server;
  std::string whynot;
  int damageevent = 0;
  std::unique_ptr<testsupport::Childprocess> game;
  unsigned long window = 0;
  std::optional<Clock::time_point> askedat;
  bool mapped = false;
  std::optional<Clock::time_point> drawn;
};

// Serves every screen until the check holds, or the deadline; false at the deadline.
bool waitfor(const std::vector<Heldscreen*>& screens, Clock::time_point deadline, const std::function<bool()>& check) {
  for (;;) {
    for (Heldscreen* screen : screens) screen->serve();
    if (check()) return true;
    if (Clock::now() > deadline) return false;
    std::this_thread::sleep_for(POLL);
  }
}

bool said(const testsupport::Childprocess& program, const std::string& line) {
  return program.output().find(line + "\n") != std::string::npos;
}

// A display that takes the game's connection and never answers it, as one that hangs:
// a listener on the port of an X display over TCP that accepts and stays silent.
class Silentdisplay {
 public:
  Silentdisplay() : listener(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    for (int number = 100; listener != -1 && number < 200 && displayname.empty(); ++number) {
      sockaddr_in address{};
      address.sin_family = AF_INET;
      address.sin_port = htons(static_cast<std::uint16_t>(X11PORT + number));
      address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
      if (bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 && listen(listener, 4) == 0)
        displayname = "127.0.0.1:" + std::to_string(number);
    }
  }
  ~Silentdisplay() {
    if (listener != -1) close(listener);
  }
  Silentdisplay(const Silentdisplay&) = delete;
  Silentdisplay& operator=(const Silentdisplay&) = delete;

  // Its DISPLAY value; empty where no port was free.
  const std::string& name() const { return displayname; }

 private:
  static constexpr int X11PORT = 6000;
  const int listener;
  std::string displayname;
};

// A display number no X server holds.
std::string unhelddisplay() {
  int number = 199;
  while (std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(number)) ||
         std::filesystem::exists("/tmp/.X" + std::to_string(number) + "-lock"))
    ++number;
  return ":" + std::to_string(number);
}

}  // namespace

// A window manager that never shows the window: the game stops once its limit has
// passed, with its line, and TERM ends it in the meantime. A display that never
// answers: the line says so. One that shows it late, but within the limit, lets the
// game start and play on past the limit, and TERM then quits the game as closing its
// window does. Drawing into memory, the game waits on no window system, and a start-up
// slower than the limit plays on. Once the window has opened, while the data loads, a
// signal still ends the game at once, drawing into memory as on a window system: the
// quit that the frame loop would take up waits for the loading.
TEST(Platform, TheStartUpEndsWithALineSayingWhatTheWindowSystemNeverDidAndGoesOnWhereNothingIsWaitedFor) {
  struct Holding {
    const char* name;
    std::optional<Clock::duration> delay;
    int limit;
  };
  const std::vector<Holding> holdings{
      {"the game whose window is never shown", std::nullopt, HELDLIMIT},
      {"the game terminated while its window is held back", std::nullopt, 0},
      {"the game whose window is shown late", SLOW, HELDLIMIT}};
  const std::vector<std::unique_ptr<Heldscreen>> held =
      testsupport::makeatonce(holdings, [](const Holding& h) { return std::make_unique<Heldscreen>(h.limit); });
  Heldscreen &nevershown = *held[0], &terminated = *held[1], &slow = *held[2];
  const std::vector<Heldscreen*> screens{&nevershown, &terminated, &slow};
  for (Heldscreen* screen : screens) {
    if (screen->missing()) GTEST_SKIP() << screen->failure();
    ASSERT_EQ(screen->failure(), "");
  }
  const Silentdisplay silent;
  ASSERT_NE(silent.name(), "") << "no free port for a display over TCP";
  const testsupport::TempFolder folder;
  const std::filesystem::path looks = folder.path() / "looks";
  for (std::size_t i = 0; i < screens.size(); ++i) screens[i]->startgame(holdings[i].delay);
  const testsupport::Childprocess unanswered(
      {QUANDREL_GAME},
      {"DISPLAY=" + silent.name(), "WAYLAND_DISPLAY", "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy",
       "SDL_RENDER_DRIVER=software", "QUANDREL_WINDOW_TIMEOUT_SECONDS=" + std::to_string(UNANSWEREDLIMIT)},
      -1, testsupport::Childoutput::kept);
  // Under strace the sanitiser's leak check cannot run.
  const testsupport::Childprocess screenless(
      {"strace", "-f", "-qq", "--seccomp-bpf", "-e", "trace=openat", "-P", "/dev/dri", "-e", HELDLOOK, "-o",
       looks.string(), QUANDREL_GAME},
      {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy", "SDL_RENDER_DRIVER=software",
       "QUANDREL_WINDOW_TIMEOUT_SECONDS=" + std::to_string(SCREENLESSLIMIT),
       "QUANDREL_EXIT_AFTER_FRAMES=" + std::to_string(SCREENLESSFRAMES), "ASAN_OPTIONS=detect_leaks=0"},
      -1, testsupport::Childoutput::kept);
  if (!waitfor(screens, Clock::now() + STARTUP,
               [&] { return nevershown.asked() && terminated.asked() && slow.asked(); })) {
    for (std::size_t i = 0; i < screens.size(); ++i)
      EXPECT_TRUE(screens[i]->asked()) << holdings[i].name << " did not ask for its window to be shown; it wrote:\n"
                                       << screens[i]->program().output();
    return;
  }

  {
    SCOPED_TRACE("TERM while the window is held back");
    terminated.send(SIGTERM);
    EXPECT_TRUE(waitfor(screens, Clock::now() + PROMPTLY, [&] { return !terminated.program().running(); }))
        << "the game goes on waiting for its window after TERM";
    EXPECT_EQ(terminated.program().waitforexit(Clock::now()), -SIGTERM);
  }
  {
    SCOPED_TRACE("the window never shown");
    EXPECT_TRUE(waitfor(screens, *nevershown.asked() + std::chrono::seconds(HELDLIMIT) + PROMPTLY,
                        [&] { return !nevershown.program().running(); }))
        << "the game still waits for its window well after its limit";
    EXPECT_EQ(nevershown.program().waitforexit(Clock::now()), 1);
    EXPECT_TRUE(said(nevershown.program(), NEVERSHOWN)) << nevershown.program().output();
  }
  {
    SCOPED_TRACE("a display that never answers");
    EXPECT_TRUE(waitfor(screens, Clock::now() + STARTUP, [&] { return !unanswered.running(); }))
        << "the game waits on for the display";
    EXPECT_EQ(unanswered.waitforexit(Clock::now()), 1);
    EXPECT_TRUE(said(unanswered, NEVERANSWERED)) << unanswered.output();
  }
  std::optional<testsupport::Childprocess> loadingscreenless;
  {
    SCOPED_TRACE("the window shown late");
    EXPECT_TRUE(waitfor(screens, Clock::now() + STARTUP, [&] { return slow.shown() || !slow.program().running(); }))
        << "the window shown late shows no frame";
    // Every step of its start-up began before its first frame, so each one's limit has
    // passed by then.
    const auto pastlimit =
        slow.shown().value_or(Clock::now()) + std::chrono::seconds(HELDLIMIT) + std::chrono::milliseconds(500);
    // Only now do the games held before their data start, the terminated game's screen
    // serving one of them: started sooner, on a loaded machine they could hold up the
    // late window's start-up past its limit.
    terminated.startgame(Clock::duration::zero(), {HOLDSTARTUP});
    loadingscreenless.emplace(
        std::vector<std::string>{QUANDREL_GAME},
        std::vector<std::string>{"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy", "SDL_RENDER_DRIVER=software",
                                 HOLDSTARTUP},
        -1, testsupport::Childoutput::kept);
    waitfor(screens, pastlimit, [&] { return Clock::now() >= pastlimit; });
    ASSERT_TRUE(slow.program().running()) << slow.program().output();
    slow.send(SIGTERM);
    EXPECT_TRUE(waitfor(screens, Clock::now() + PROMPTLY, [&] { return !slow.program().running(); }))
        << "the game plays on after TERM";
    EXPECT_EQ(slow.program().waitforexit(Clock::now()), 0) << slow.program().output();
  }
  const struct {
    const char* name;
    const testsupport::Childprocess& program;
    int signal;
  } loading[] = {{"HUP while the data loads, on a window system", terminated.program(), SIGHUP},
                 {"INT while the data loads, drawing into memory", *loadingscreenless, SIGINT}};
  for (const auto& game : loading) {
    SCOPED_TRACE(game.name);
    waitfor(screens, Clock::now() + STARTUP, [&] { return said(game.program, HELD) || !game.program.running(); });
    ASSERT_TRUE(said(game.program, HELD)) << "the game was never held: " << game.program.output();
    kill(game.program.id(), game.signal);
    EXPECT_TRUE(waitfor(screens, Clock::now() + PROMPTLY, [&] { return !game.program.running(); }))
        << "the game goes on loading after the signal";
    EXPECT_EQ(game.program.waitforexit(Clock::now()), -game.signal) << game.program.output();
  }
  {
    SCOPED_TRACE("drawing into memory, slower than its limit");
    EXPECT_EQ(screenless.waitforexit(Clock::now() + STARTUP), 0) << screenless.output();
    EXPECT_TRUE(said(screenless, "platform: leaving after " + std::to_string(SCREENLESSFRAMES) + " presented frames"))
        << screenless.output();
    EXPECT_NE(testsupport::readfile(looks).find("/dev/dri"), std::string::npos) << "strace held no look for a graphics device";
  }
}

// No display to reach, and no video driver asked for: SDL would fall back on one that
// draws into memory, and the game would run where nobody sees it. Its line is the only
// one on the error output: without a run-time folder SDL's try of Wayland would add one.
TEST(Platform, WithoutADisplayTheGameStopsWithALineSayingWhy) {
  struct Nodisplay {
    std::string display;  // a bare name takes it out
    std::string line;
  };
  const std::string unheld = unhelddisplay();
  const std::vector<Nodisplay> cases{
      {"DISPLAY", "Quandrel cannot start: no display to open a window on (DISPLAY is not set)"},
      {"DISPLAY=" + unheld, "Quandrel cannot start: cannot reach the display " + unheld},
  };
  std::vector<std::unique_ptr<testsupport::Childprocess>> games;
  for (const Nodisplay& nodisplay : cases)
    games.push_back(std::make_unique<testsupport::Childprocess>(
        std::vector<std::string>{QUANDREL_GAME},
        // A sanitised game's leak check keeps to itself the leaks it lets pass.
        std::vector<std::string>{nodisplay.display, "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "XDG_RUNTIME_DIR",
                                 "SDL_VIDEODRIVER", "SDL_AUDIODRIVER=dummy", "SDL_RENDER_DRIVER=software",
                                 "LSAN_OPTIONS=print_suppressions=0"},
        -1, testsupport::Childoutput::piped));
  const auto deadline = Clock::now() + STARTUP;
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].display);
    EXPECT_EQ(games[i]->waitforexit(deadline), 1) << "the game runs unseen";
    EXPECT_EQ(games[i]->output(), cases[i].line + "\n");
  }
}

// The tests' hooks are in the tests' own copy of the game alone: the `quandrel` that the
// tests' build makes, as every build does, plays through a start-up that the tests' copy
// holds, and passes the check that stops a build whose `quandrel` names a hook, which
// the tests' copy fails.
TEST(Platform, OnlyTheTestsOwnCopyOfTheGameHasTheirHooks) {
  const std::vector<std::string> environment{"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy",
                                             "SDL_RENDER_DRIVER=software", HOLDSTARTUP,
                                             "QUANDREL_EXIT_AFTER_FRAMES=1"};
  const testsupport::Childprocess released({QUANDREL_RELEASED}, environment, -1, testsupport::Childoutput::kept);
  const testsupport::Childprocess hooked({QUANDREL_GAME}, environment, -1, testsupport::Childoutput::kept);
  EXPECT_EQ(released.waitforexit(Clock::now() + STARTUP), 0) << released.output();
  EXPECT_FALSE(said(released, HELD)) << released.output();
  EXPECT_TRUE(waitfor({}, Clock::now() + STARTUP, [&] { return said(hooked, HELD) || !hooked.running(); }));
  EXPECT_TRUE(said(hooked, HELD)) << hooked.output();
  const auto passescheck = [](const std::string& program) {
    return std::system(("cmake -DPROGRAM=" + program + " -P " QUANDREL_TEST_DIR
                        "/../cmake/Testhooks.cmake >/dev/null 2>&1").c_str()) == 0;
  };
  EXPECT_TRUE(passescheck(QUANDREL_RELEASED));
  EXPECT_FALSE(passescheck(QUANDREL_GAME));
}
