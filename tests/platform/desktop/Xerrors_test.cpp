// The X server's errors reaching the game on real X servers: its window destroyed by
// another client, the server stopped or hung under it, a focus that the server refuses
// it. The game runs on servers of the test's own, all at once, so that the test waits
// for one start-up, and games whose servers nothing happens to share them; the test
// reads what the game wrote and how it ended. Where the test names
// the moment of the start-up or of a frame at which the window goes, a seam of its own
// loaded into the game destroys it then (tests/preload/Windowgoing.cpp).

#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "support/Atonce.h"
#include "support/Inputmethod.h"
#include "support/Latewindowmanager.h"
#include "support/Patience.h"
#include "support/Windowmanager.h"
#include "support/Xserver.h"

// Last: Xlib's macros would break the headers above.
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

namespace {

using Clock = std::chrono::steady_clock;

// Ample for a sanitised game to start, several at once, and for each step after.
constexpr auto STARTUP = testsupport::PATIENCE;
constexpr auto STEP = testsupport::PATIENCE;
constexpr auto POLL = std::chrono::milliseconds(20);

// Xlib's own words when its default handlers end a program: on an error, and on a lost
// connection, of which it has two.
constexpr const char* XLIBERROR = "X Error of failed request";
constexpr const char* XLIBIOERROR = "XIO";
constexpr const char* XLIBBROKEN = "X connection";
constexpr const char* SANITIZER = "Sanitizer";
constexpr const char* REFUSED = "platform: the X server refused a request, the game plays on: ";
constexpr const char* UNENDED = "Quandrel stops: the window system held up its end";
constexpr const char* CLOSED = "Quandrel stops: its window was closed from outside";
// The seam's word for a picture put into the window after it destroyed it.
constexpr const char* SHOWNGONE = "windowgoing: a picture was put into the window after it went";
// The limit a game held up at its end is given, in milliseconds: short, so that the test
// waits little. Its start-up keeps the generous one the server's environment gives it.
constexpr int ENDLIMIT = 1000;

// How the game's window goes, if it does: destroyed by the test at whatever moment it
// comes; by the seam at a moment of a frame, as the seam's QUANDREL_WINDOW_GOES names
// it: in the middle of the update, or as the frame is drawn through OpenGL; or during
// the start-up: by the seam as soon as it exists, as the software renderer is made, or
// as the game waits for the frame of the window manager; or by the hiding window manager
// in place of showing it, the first window or the one SDL makes anew for an OpenGL
// renderer. Or it stays, and the window of another client goes as soon as the game's
// exists, the game asking about it.
enum class Going { kept, destroyed, update, drawing, made, renderer, frame, asked, askedanew, another };
constexpr const char* SEAMMOMENTS[] = {"", "", "update", "drawing", "made", "renderer", "frame", "", "", "another"};

// Where a window manager takes the game's window.
enum class Manager {
  none,
  // One of the test's own that puts the window into a frame it has not shown yet, as a
  // slow one does while the window comes up: the window is mapped but cannot be seen,
  // and the server refuses it the focus. It shows the frames when told to.
  hiding,
  // One of the test's own that puts the window into a frame and shows both at once, as
  // openbox does, on a thread of its own.
  framing,
  // Openbox itself, under which SDL's wait for a destroyed window to be hidden was seen
  // to last for ever in half the runs.
  openbox,
};

int occurrences(const std::string& text, const std::string& part) {
  int count = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
  return count;
}

// An X server of the test's own, under one of the window managers, watched from the
// test's connection: the windows it shows and the frames they show, the hiding window
// manager's part taken up. The games of several cases may share it, each told apart
// by the process its windows name.
class Screen {
 public:
  Screen(Manager manager, testsupport::Glx glx) : server(800, 600, 24, glx) {
    if (!server.failure().empty()) return;
    Display* x = server.display();
    int error = 0;
    damageable = XDamageQueryExtension(x, &damageevent, &error);
    XSelectInput(x, DefaultRootWindow(x),
                 SubstructureNotifyMask | (manager == Manager::hiding ? SubstructureRedirectMask : NoEventMask));
    XSync(x, False);
    if (manager == Manager::framing) framer.emplace(server, std::chrono::milliseconds(0));
    if (manager == Manager::openbox) desktop.emplace(server, testsupport::Windowmanager::Program::Openbox);
  }

  // Empty once the server runs under its window manager; otherwise why not.
  std::string failure() const {
    if (!server.failure().empty()) return "no X server: " + server.failure();
    if (!damageable) return "the X server has no damage extension";
    if (framer && !framer->failure().empty()) return framer->failure();
    if (desktop && !desktop->failure().empty()) return desktop->failure();
    return "";
  }

  // The hiding window manager destroys the window that the game's process asks it to
  // show the given time, in place of showing it; 0: none.
  void destroyasked(pid_t game, int count) { destroyedask[game] = count; }

  // Takes up what the server has reported.
  void serve() {
    Display* x = server.display();
    while (XPending(x) > 0) {
      XEvent event;
      XNextEvent(x, &event);
      handle(event);
    }
  }

  // Frames the window has shown so far, as the server reported them.
  int shown(Window window) const {
    const auto counted = shownframes.find(window);
    return counted == shownframes.end() ? 0 : counted->second;
  }

  void showframes() const {
    for (const auto& [game, frames] : hidingframes)
      for (Window frame : frames) XMapWindow(server.display(), frame);
    XSync(server.display(), False);
  }

  // The windows of the game's process that the hiding window manager has taken.
  int hidden(pid_t game) const {
    const auto taken = hidingframes.find(game);
    return taken == hidingframes.end() ? 0 : static_cast<int>(taken->second.size());
  }

  testsupport::Xserver server;

 private:
  void handle(const XEvent& event) {
    Display* x = server.display();
    if (event.type == MapRequest) {
      const Window window = event.xmaprequest.window;
      const pid_t game = testsupport::windowowner(x, window);
      if (++asked[game] == destroyedask[game]) {
        XDestroyWindow(x, window);
        XSync(x, False);
        return;
      }
      const Window frame = XCreateSimpleWindow(x, DefaultRootWindow(x), 0, 0, 800, 600, 0, 0, 0);
      hidingframes[game].push_back(frame);
      XReparentWindow(x, window, frame, 0, 0);
      XMapWindow(x, window);
      watch(window);
    } else if (event.type == MapNotify && event.xmap.event == DefaultRootWindow(x)) {
      watch(event.xmap.window);
    } else if ((framer || desktop) && event.type == ReparentNotify && event.xreparent.event == DefaultRootWindow(x)) {
      watch(event.xreparent.window);
    } else if (event.type == damageevent + XDamageNotify) {
      const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
      // Cleared, so that the next frame reports anew.
      XDamageSubtract(x, damage.damage, None, None);
      ++shownframes[damage.drawable];
    }
  }

  void watch(Window mapped) {
    Display* x = server.display();
    if (!testsupport::isgamewindow(x, mapped)) return;
    XDamageCreate(x, mapped, XDamageReportNonEmpty);
    XSync(x, False);
  }

  std::optional<testsupport::Latewindowmanager> framer;
  std::optional<testsupport::Windowmanager> desktop;
  bool damageable = false;
  int damageevent = 0;
  std::map<Window, int> shownframes;
  // Each game's, by its process.
  std::map<pid_t, std::vector<Window>> hidingframes;
  std::map<pid_t, int> asked, destroyedask;
};

testsupport::Glx glxfor(std::string_view renderer) {
  return renderer == "software" ? testsupport::Glx::absent : testsupport::Glx::offered;
}

// The game on an X server, of its own or shared, watched from the test's connection.
class Gamerun {
 public:
  // The game has the limit in milliseconds given for its end (0: its own), and the input
  // method server named to it where asked.
  Gamerun(Manager manager, std::string renderer, int endlimit, bool leakchecked, Going going, bool inputmethod)
      : Gamerun(std::make_shared<Screen>(manager, glxfor(renderer)), renderer, endlimit, leakchecked, going,
                inputmethod) {}
  Gamerun(std::shared_ptr<Screen> shared, std::string renderer, int endlimit, bool leakchecked, Going going,
          bool inputmethod)
      : server(shared->server), screen(std::move(shared)), renderer(std::move(renderer)), endlimit(endlimit),
        leakchecked(leakchecked), going(going) {
    if (inputmethod && server.failure().empty()) method.emplace(server);
  }

  // Empty once the game runs; otherwise why not.
  std::string start() {
    if (const std::string failure = screen->failure(); !failure.empty()) return failure;
    if (method && !method->failure().empty()) return method->failure();
    std::vector<std::string> environment = server.gameenvironment(renderer);
    if (method) environment.push_back("XMODIFIERS=" + testsupport::Inputmethod::modifiers());
    if (endlimit) environment.push_back("QUANDREL_END_TIMEOUT_MILLISECONDS=" + std::to_string(endlimit));
    const bool seamed = *SEAMMOMENTS[static_cast<int>(going)];
    if (seamed) {
      environment.push_back(std::string("LD_PRELOAD=") + QUANDREL_WINDOWGOING);
      environment.push_back(std::string("QUANDREL_WINDOW_GOES=") + SEAMMOMENTS[static_cast<int>(going)]);
    }
    // The sanitizer's runtime would refuse to come after a library loaded before the
    // game's own.
    const std::string options = std::string(leakchecked ? "" : "detect_leaks=0:") +
                                (seamed ? "verify_asan_link_order=0" : "");
    if (!options.empty()) environment.push_back("ASAN_OPTIONS=" + options);
    game = std::make_unique<testsupport::Childprocess>(std::vector<std::string>{QUANDREL_GAME}, environment, -1,
                                                       testsupport::Childoutput::kept);
    if (!game->started()) return "the game cannot be run";
    screen->destroyasked(game->id(), going == Going::asked ? 1 : going == Going::askedanew ? 2 : 0);
    return "";
  }

  // Frames the game's window, the one it has now, has shown so far, as the server
  // reports them. The input method server hears of the window after them: shown before
  // its frames, the window has reached it by then however long the test was away.
  int frames() {
    screen->serve();
    if (method) method->serve();
    return screen->shown(gamewindow());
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

  // The window goes as the case says: destroyed now, or by the seam at its moment.
  void takewindow() const {
    if (going != Going::destroyed) return send(SIGUSR1);
    XDestroyWindow(server.display(), gamewindow());
    XSync(server.display(), False);
  }

  void showframes() const { screen->showframes(); }

  void send(int signal) const { kill(game->id(), signal); }
  // Whether the signal sent still waits to be taken.
  bool pending(int signal) const { return game->pending(signal); }
  // Holds the game still, or lets it go on: a game that plays while the others start
  // only takes the processor from them.
  void hold(bool held) const { send(held ? SIGSTOP : SIGCONT); }

  // How the game ended, waiting for that; no value while it still runs.
  std::optional<int> ending() const { return game->waitforexit(Clock::now() + STEP); }
  bool running() const { return game->running(); }
  std::string output() const { return game->output(); }
  // The windows that the hiding window manager has taken.
  int hidden() const { return screen->hidden(game->id()); }
  // Whether the input method server named to the game has ended.
  bool methodended() const { return method && method->ended(); }

  testsupport::Xserver& server;

 private:
  const std::shared_ptr<Screen> screen;
  // The game's window as the server has it now, framed or not; 0 while it has none. For
  // an OpenGL renderer SDL makes the window anew, and the first may have drawn.
  Window gamewindow() const {
    return testsupport::findgamewindow(server.display(), DefaultRootWindow(server.display()), game->id());
  }

  std::optional<testsupport::Inputmethod> method;
  const std::string renderer;
  const int endlimit;
  const bool leakchecked;
  const Going going;
  std::unique_ptr<testsupport::Childprocess> game;
};

// Starts the games; where Xvfb is not installed the test is skipped.
void startall(const std::vector<Gamerun*>& runs) {
  for (Gamerun* run : runs) {
    if (run->server.missing()) GTEST_SKIP() << run->server.failure();
    ASSERT_EQ(run->start(), "");
  }
}

// Waits until each game plays: its window has shown frames one after another. A window
// that SDL is about to make anew for an OpenGL renderer may have been drawn into once.
// Each game is held still once it plays, until every one does.
void waitforframes(const std::vector<Gamerun*>& runs) {
  constexpr int PLAYING = 10;
  const auto deadline = Clock::now() + STARTUP;
  for (Gamerun* run : runs) {
    if (!run->waitfor(deadline, [run] { return run->frames() >= PLAYING; })) {
      for (Gamerun* each : runs) each->hold(false);
      FAIL() << "a game did not show its window; it wrote:\n" << run->output();
    }
    run->hold(true);
  }
  for (Gamerun* run : runs) run->hold(false);
}

// Handles what every server reports, the hiding window managers' part among it, until
// each game has ended or the deadline has passed.
void serveuntilended(const std::vector<Gamerun*>& runs, Clock::time_point deadline) {
  for (;; std::this_thread::sleep_for(POLL)) {
    bool running = false;
    for (Gamerun* run : runs) {
      run->frames();
      running = running || run->running();
    }
    if (!running || Clock::now() > deadline) return;
  }
}

// How a game runs: under which window manager, with which renderer, the limit in
// milliseconds given for its end (0: its own), whether its leaks are looked for as it
// ends, how its window goes, and whether an input method server is named to it. A game whose window was taken leaves SDL's window and
// renderer to the end of the process, still held, so there is nothing to find; and
// with the OpenGL driver's threads still running, the leak checker's own tracer was
// seen to crash.
struct Gamecase {
  Manager manager;
  const char* renderer;
  int endlimit;
  bool leakchecked = true;
  Going going = Going::kept;
  bool inputmethod = false;
};

// Every server and window manager starts at once.
std::vector<std::unique_ptr<Gamerun>> makeruns(const std::vector<Gamecase>& cases) {
  return testsupport::makeatonce(
      cases, [](const Gamecase& c) {
        return std::make_unique<Gamerun>(c.manager, c.renderer, c.endlimit, c.leakchecked, c.going, c.inputmethod);
      });
}

// The games of the cases under one window manager share its server, which offers GLX
// where one of them may draw through OpenGL: each server more only costs its start-up.
// Every server and window manager starts at once.
std::vector<std::unique_ptr<Gamerun>> makesharedruns(const std::vector<Gamecase>& cases) {
  std::map<Manager, testsupport::Glx> glx;
  // Offered ranks above absent.
  for (const Gamecase& c : cases) glx[c.manager] = std::max(glx[c.manager], glxfor(c.renderer));
  const std::vector<std::pair<const Manager, testsupport::Glx>> kinds(glx.begin(), glx.end());
  const std::vector<std::shared_ptr<Screen>> made = testsupport::makeatonce(
      kinds, [](const auto& kind) { return std::make_shared<Screen>(kind.first, kind.second); });
  std::map<Manager, std::shared_ptr<Screen>> screens;
  for (std::size_t i = 0; i < kinds.size(); ++i) screens[kinds[i].first] = made[i];
  std::vector<std::unique_ptr<Gamerun>> runs;
  for (const Gamecase& c : cases)
    runs.push_back(
        std::make_unique<Gamerun>(screens[c.manager], c.renderer, c.endlimit, c.leakchecked, c.going, c.inputmethod));
  return runs;
}

std::vector<Gamerun*> pointers(const std::vector<std::unique_ptr<Gamerun>>& runs) {
  std::vector<Gamerun*> each;
  for (const auto& run : runs) each.push_back(run.get());
  return each;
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

// Another client destroys the game's window, with no window manager, under one of the
// test's own that frames it, or under openbox; or the server stops. There is nothing
// left to play in: the game says so in its own words, not Xlib's, and ends at once,
// SDL's wait for a destroyed window to be hidden left out. Gone in the middle of an
// update, the window's size is refused, and nothing more is drawn into the window nor
// shown; gone as a frame is drawn through OpenGL, the driver's own question of its size
// is refused, and the game ends there, before the driver draws on at a size it never
// read, which stalled the game for up to a minute. Two of the games whose window the
// seam destroys draw through OpenGL, for which SDL destroys its first window itself as
// it makes the renderer: the seam has the notice of that heard at once, while SDL still
// holds that window, and the game does not take it for another client's. A server that
// stops answering holds the game in a request; TERM begins its end, which ends after
// its limit with a line, or at once at a second TERM.
TEST(Xerrors, TheGameLeftWithoutItsWindowOrItsServerStopsWithALineOfItsOwn) {
  constexpr std::size_t DESTROYED = 4;
  // The windows destroyed first, then the server stopped, hung, and hung and terminated
  // twice, which ends at the second TERM, well before its own limit.
  const std::vector<Gamecase> cases{{Manager::none, "software", 0, false, Going::update},
                                    {Manager::framing, "opengl", 0, false, Going::drawing},
                                    {Manager::openbox, "software", 0, false, Going::destroyed},
                                    {Manager::openbox, "opengl", 0, false, Going::update},
                                    {Manager::none, "software", 0},
                                    {Manager::none, "software", ENDLIMIT},
                                    {Manager::none, "software", 0}};
  const std::vector<std::unique_ptr<Gamerun>> all = makeruns(cases);
  const std::vector<Gamerun*> runs = pointers(all);
  const std::vector<Gamerun*> destroyed(runs.begin(), runs.begin() + DESTROYED);
  Gamerun &stopped = *runs[DESTROYED], &hung = *runs[DESTROYED + 1], &hungtermedtwice = *runs[DESTROYED + 2];
  startall(runs);
  if (IsSkipped() || HasFatalFailure()) return;
  waitforframes(runs);
  if (HasFatalFailure()) return;
  for (const auto& run : destroyed) run->takewindow();
  stopped.server.stop();
  for (Gamerun* run : {&hung, &hungtermedtwice}) {
    run->server.freeze(true);
    run->send(SIGTERM);
  }
  // The first TERM taken before the second comes: two at once would be one.
  for (const auto taken = Clock::now() + STEP; hungtermedtwice.pending(SIGTERM) && Clock::now() < taken;)
    std::this_thread::sleep_for(POLL);
  hungtermedtwice.send(SIGTERM);
  for (std::size_t i = 0; i < destroyed.size(); ++i) {
    constexpr const char* MANAGERS[] = {"no window manager", "hidden", "framed", "openbox"};
    constexpr const char* MOMENTS[] = {"", "", ", in the middle of an update", ", as a frame is drawn"};
    SCOPED_TRACE(std::string("its window destroyed") + MOMENTS[static_cast<int>(cases[i].going)] + ", " +
                 cases[i].renderer + ", " + MANAGERS[static_cast<int>(cases[i].manager)]);
    expectstop(*destroyed[i], CLOSED, {XLIBERROR, SANITIZER, REFUSED, UNENDED, SHOWNGONE});
  }
  {
    SCOPED_TRACE("its server stopped");
    expectstop(stopped, "Quandrel stops: it lost the display " + stopped.server.name(),
               {XLIBIOERROR, XLIBBROKEN, SANITIZER});
  }
  {
    SCOPED_TRACE("its server hung, TERM");
    expectstop(hung, UNENDED, {SANITIZER});
  }
  {
    SCOPED_TRACE("its server hung, TERM twice");
    EXPECT_EQ(hungtermedtwice.ending(), -SIGTERM) << hungtermedtwice.output();
  }
}

// SDL gives the window the focus as it comes up, where no window manager says it will
// see to that; here one has taken the window into a frame it shows only later, and the
// server refuses. For an OpenGL renderer SDL makes the window anew and asks again: the
// first refusal then names a window that is gone. The game says so once and draws on
// once its window can be seen, until another client destroys that window, whatever the
// game is doing at that moment.
TEST(Xerrors, AFocusTheServerRefusesIsWrittenOnceAndTheGamePlaysOnUntilItsWindowIsDestroyed) {
  const std::vector<Gamecase> cases{{Manager::hiding, "software", 0, false, Going::destroyed},
                                    {Manager::hiding, "opengl", 0, false, Going::destroyed}};
  // The windows SDL makes for each renderer.
  constexpr int WINDOWS[] = {1, 2};
  const std::vector<std::unique_ptr<Gamerun>> runs = makeruns(cases);
  startall(pointers(runs));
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
    EXPECT_EQ(run.hidden(), WINDOWS[i]) << "windows the game made";
    const std::string output = run.output();
    EXPECT_EQ(occurrences(output, REFUSED), 1) << output;
    EXPECT_EQ(output.find(XLIBERROR), std::string::npos) << output;
    run.takewindow();
    expectstop(run, CLOSED, {XLIBERROR, SANITIZER, UNENDED});
  }
}

// Another client destroys the game's window while the game starts, at each of the
// start-up's waits on it: as soon as it exists, before SDL listens to what becomes of
// it, so that only refusals tell; when the game asks for it to be shown, which a window
// manager of the test's own holds back, so that only the notice of its end tells, for
// the first window and for the one SDL makes anew for an OpenGL renderer; as the
// software renderer is made; and as the game waits for the frame that the window
// manager draws around it. SDL would wait for
// it to be shown with no limit, and the game for the start-up's limit: it ends at once
// with the line of play instead. The games under each window manager share a server.
TEST(Xerrors, TheWindowDestroyedWhileTheGameStartsEndsItAtOnce) {
  const std::vector<Gamecase> cases{{Manager::none, "software", 0, false, Going::made},
                                    {Manager::none, "opengl", 0, false, Going::made},
                                    {Manager::hiding, "software", 0, false, Going::asked},
                                    {Manager::hiding, "opengl", 0, false, Going::asked},
                                    {Manager::hiding, "opengl", 0, false, Going::askedanew},
                                    {Manager::none, "software", 0, false, Going::renderer},
                                    {Manager::framing, "software", 0, false, Going::frame},
                                    {Manager::framing, "opengl", 0, false, Going::frame}};
  const std::vector<std::unique_ptr<Gamerun>> all = makesharedruns(cases);
  const std::vector<Gamerun*> runs = pointers(all);
  startall(runs);
  if (IsSkipped() || HasFatalFailure()) return;
  serveuntilended(runs, Clock::now() + STARTUP);
  for (std::size_t i = 0; i < runs.size(); ++i) {
    constexpr const char* MOMENTS[] = {"",
                                       "",
                                       "",
                                       "",
                                       "as soon as it exists",
                                       "as the renderer is made",
                                       "as the frame is waited for",
                                       "as it is to be shown",
                                       "as the window made anew is to be shown"};
    SCOPED_TRACE(std::string("its window destroyed ") + MOMENTS[static_cast<int>(cases[i].going)] + ", " +
                 cases[i].renderer);
    expectstop(*runs[i], CLOSED, {XLIBERROR, SANITIZER, REFUSED, UNENDED});
  }
}

// The game reads keys and types no text: it asks for no input method, so a server of one
// that hangs and then ends as the game starts holds nothing up. Asked, one that never
// answers held the start-up until its limit, which then blamed the display. And where a
// request of the game's names another client's window that has gone as SDL makes the
// game's, as Xlib's requests to an input method whose server has ended do (which ended
// the game), only a window of the game's own would say that its window went: the game
// says the refusal and plays on.
TEST(Xerrors, AnInputMethodOrAnotherClientsWindowThatEndsWhileTheWindowIsMadeLeavesTheGamePlaying) {
  const std::vector<Gamecase> cases{{Manager::none, "software", 0, false, Going::kept, true},
                                    {Manager::none, "opengl", 0, false, Going::kept, true},
                                    {Manager::none, "software", 0, false, Going::another},
                                    {Manager::none, "opengl", 0, false, Going::another}};
  const std::vector<std::unique_ptr<Gamerun>> all = makeruns(cases);
  const std::vector<Gamerun*> runs = pointers(all);
  startall(runs);
  if (IsSkipped() || HasFatalFailure()) return;
  waitforframes(runs);
  if (HasFatalFailure()) return;
  const std::string refused = std::string(REFUSED) + "BadWindow (invalid Window parameter) in X_SendEvent\n";
  for (std::size_t i = 0; i < runs.size(); ++i) {
    SCOPED_TRACE(std::string(cases[i].inputmethod ? "an input method that ends" : "another client's window gone") +
                 ", " + cases[i].renderer);
    Gamerun& run = *runs[i];
    EXPECT_TRUE(run.running());
    EXPECT_EQ(run.methodended(), cases[i].inputmethod) << "the input method server did not end as the window was shown";
    const std::string output = run.output();
    for (const char* text : {CLOSED, XLIBERROR, SANITIZER}) EXPECT_EQ(output.find(text), std::string::npos) << output;
    EXPECT_EQ(occurrences(output, refused), cases[i].going == Going::another ? 1 : 0) << output;
  }
}
