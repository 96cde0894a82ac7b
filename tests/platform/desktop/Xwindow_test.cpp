// The window manager replaced while the game waits for its window to be shown. The one
// there first is a connection of the test's own that takes the game's request to show
// the window and closes with it unanswered, as a window manager that dies with it in
// hand; openbox then takes the screen. Each game runs on a server of its own, all at
// once, and the test counts the frames its window shows, as the server reports them.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "support/Atonce.h"
#include "support/Patience.h"
#include "support/Windowmanager.h"
#include "support/Xserver.h"

// Last: Xlib's macros would break the headers above.
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

namespace {

using Clock = std::chrono::steady_clock;

// Ample for a sanitised game to start, several at once, on a loaded machine: as the
// other X tests give it.
constexpr auto STARTUP = testsupport::PATIENCE;
constexpr auto POLL = std::chrono::milliseconds(20);
// Frames one after another: the game plays.
constexpr int PLAYING = 10;

// A game whose window manager dies at its request to show a window, the first or, for
// an OpenGL renderer, the one SDL makes anew, and is replaced by openbox.
class Replacedmanager {
 public:
  Replacedmanager(std::string renderer, int diesat)
      : server(800, 600, 24, renderer == "software" ? testsupport::Glx::absent : testsupport::Glx::offered),
        renderer(std::move(renderer)), diesat(diesat) {
    if (!server.failure().empty()) return;
    Display* x = server.display();
    int error = 0;
    if (!XDamageQueryExtension(x, &damageevent, &error)) whynot = "the X server has no damage extension";
    XSelectInput(x, DefaultRootWindow(x), SubstructureNotifyMask);
    XSync(x, False);
    first = testsupport::connectto(server, whynot);
    if (!first) return;
    XSelectInput(first, DefaultRootWindow(first), SubstructureRedirectMask);
    XSync(first, False);
  }
  ~Replacedmanager() {
    if (first) XCloseDisplay(first);
  }
  Replacedmanager(const Replacedmanager&) = delete;
  Replacedmanager& operator=(const Replacedmanager&) = delete;

  // Empty once the game runs; otherwise why not.
  std::string start() {
    if (!server.failure().empty()) return "no X server: " + server.failure();
    if (!whynot.empty()) return whynot;
    std::vector<std::string> environment = server.gameenvironment(renderer);
    environment.push_back("ASAN_OPTIONS=detect_leaks=0");
    game = std::make_unique<testsupport::Childprocess>(std::vector<std::string>{QUANDREL_GAME}, environment, -1,
                                                       testsupport::Childoutput::kept);
    return game->started() ? "" : "the game cannot be run";
  }

  // Takes up what the server has reported: the first window manager's part, and the
  // frames the game's window shows.
  void serve() {
    for (XEvent event; first && XPending(first) > 0;) {
      XNextEvent(first, &event);
      if (event.type != MapRequest) continue;
      if (++asked < diesat) {
        XMapWindow(first, event.xmaprequest.window);
        XSync(first, False);
        continue;
      }
      XCloseDisplay(first);
      first = nullptr;
      replacement.emplace(server, testsupport::Windowmanager::Program::Openbox);
    }
    Display* x = server.display();
    for (XEvent event; XPending(x) > 0;) {
      XNextEvent(x, &event);
      if (event.type == MapNotify) watch(event.xmap.window);
      if (event.type == ReparentNotify) watch(event.xreparent.window);
      if (event.type == damageevent + XDamageNotify) {
        const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
        XDamageSubtract(x, damage.damage, None, None);
        ++shown;
      }
    }
  }

  bool playing() const { return shown >= PLAYING; }
  // Why the replacement is not there; empty once openbox manages the screen.
  std::string unreplaced() const {
    if (!replacement) return "the game never asked the first window manager to show its window";
    return replacement->failure();
  }
  const testsupport::Childprocess& program() const { return *game; }

 private:
  void watch(Window window) {
    Display* x = server.display();
    if (!testsupport::isgamewindow(x, window)) return;
    XDamageCreate(x, window, XDamageReportNonEmpty);
    XSync(x, False);
  }

  testsupport::Xserver server;
  const std::string renderer;
  const int diesat;
  std::string whynot;
  int damageevent = 0;
  // The first window manager's connection, until it dies.
  Display* first = nullptr;
  int asked = 0;
  std::optional<testsupport::Windowmanager> replacement;
  std::unique_ptr<testsupport::Childprocess> game;
  int shown = 0;
};

}  // namespace

// The window manager that took the game's request to show its window dies without
// answering it, and openbox takes over: SDL would wait for the window to be shown for
// ever, and the game for the start-up's limit. The game asks again once the window
// manager changes, and plays. For an OpenGL renderer SDL shows a second window, made
// anew, and the first window manager may die with that request instead.
TEST(Xwindow, AWindowManagerThatTakesOverWhileTheWindowWaitsToBeShownShowsIt) {
  struct Replacement {
    const char* renderer;
    int diesat;
  };
  const std::vector<Replacement> cases{{"software", 1}, {"opengl", 1}, {"opengl", 2}};
  const std::vector<std::unique_ptr<Replacedmanager>> games = testsupport::makeatonce(
      cases, [](const Replacement& c) { return std::make_unique<Replacedmanager>(c.renderer, c.diesat); });
  for (const auto& game : games) {
    const std::string failure = game->start();
    if (failure.starts_with("no X server")) GTEST_SKIP() << failure;
    ASSERT_EQ(failure, "");
  }
  const auto deadline = Clock::now() + STARTUP;
  for (;; std::this_thread::sleep_for(POLL)) {
    bool waiting = false;
    for (const auto& game : games) {
      game->serve();
      waiting = waiting || (!game->playing() && game->program().running());
    }
    if (!waiting || Clock::now() > deadline) break;
  }
  for (std::size_t i = 0; i < games.size(); ++i) {
    SCOPED_TRACE(std::string(cases[i].renderer) + (cases[i].diesat == 1 ? ", the first window" : ", the window made anew"));
    const Replacedmanager& game = *games[i];
    EXPECT_EQ(game.unreplaced(), "");
    EXPECT_TRUE(game.playing()) << "the game's window shows no frames; the game wrote:\n" << game.program().output();
  }
}
