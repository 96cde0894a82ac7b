// Where the game's lines go, and what its output can do to it, on real X servers: each
// reason it cannot start on the error output in its own words, every other line in a
// pipe as it happens, and neither the pipe's reader going away nor a closed terminal's
// hang-up ending it otherwise than as a quit. The games all run at once, so that the
// test waits for one start-up.

#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "support/Atonce.h"
#include "support/Logcapture.h"
#include "support/Patience.h"
#include "support/Xserver.h"

// Last: Xlib's macros would break the headers above.
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

namespace {

using Clock = std::chrono::steady_clock;

// Ample for a sanitised game to start, several at once.
constexpr auto STARTUP = testsupport::PATIENCE;
// Ample for a sanitised game to end once it should, its leak check included.
constexpr auto PROMPTLY = testsupport::PATIENCE;

const std::string CANNOTSTART = "Quandrel cannot start: ";
const std::string NOSOUND = "platform: no sound, the game runs silently: ";

std::unique_ptr<testsupport::Childprocess> startgame(const std::vector<std::string>& environment) {
  return std::make_unique<testsupport::Childprocess>(std::vector<std::string>{QUANDREL_GAME}, environment, -1,
                                                     testsupport::Childoutput::piped);
}

// Whether the game on the server plays by the deadline: its window shows frames, which
// the game draws only once it plays. Until then a hang-up ends it as it ends a program
// that takes none, and a loaded machine draws the loading of its data out.
bool plays(const testsupport::Xserver& server, Clock::time_point deadline) {
  constexpr int FRAMES = 3;
  Display* x = server.display();
  int damageevent = 0, error = 0;
  if (!XDamageQueryExtension(x, &damageevent, &error)) return false;
  Window window = 0;
  for (int frames = 0; frames < FRAMES;) {
    XEvent event;
    if (!window && (window = testsupport::findgamewindow(x, DefaultRootWindow(x)))) {
      XDamageCreate(x, window, XDamageReportNonEmpty);
      XSync(x, False);
    } else if (!window && Clock::now() > deadline) {
      return false;
    } else if (!window) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    } else if (!server.nextevent(event, deadline)) {
      return false;
    } else if (event.type == damageevent + XDamageNotify) {
      // Cleared, so that the next frame reports anew.
      XDamageSubtract(x, reinterpret_cast<const XDamageNotifyEvent&>(event).damage, None, None);
      ++frames;
    }
  }
  return true;
}

// The environment that runs the game on the server without a sound driver that SDL can
// start: the game says so on its output, and plays on.
std::vector<std::string> silentgame(const testsupport::Xserver& server) {
  std::vector<std::string> environment = server.gameenvironment();
  std::erase_if(environment, [](const std::string& entry) { return entry.starts_with("SDL_AUDIODRIVER="); });
  environment.push_back("SDL_AUDIODRIVER=nosuchdriver");
  return environment;
}

}  // namespace

// The game started where it cannot start: SDL's X driver asked for where there is no
// display, and a screen of 8-bit colour, on which no renderer draws. It stops with one
// line of its own on the error output, saying what the player can do, and its output
// says nothing of it.
// The game's output a pipe. Read, each line reaches it as the game writes it, not when
// the game ends, and a hang-up (the terminal the game was started from closed) then
// quits the game as TERM does. Left behind by its reader, the pipe takes no more lines
// and the game plays its frames on without them.
TEST(Output, EachReasonNotToStartIsALineOnTheErrorOutputAndNoReaderOfTheLogEndsTheGame) {
  struct Screen {
    int width, height, depth;
  };
  const std::vector<std::unique_ptr<testsupport::Xserver>> servers = testsupport::makeatonce(
      std::vector<Screen>{{640, 480, 8}, {800, 600, 24}, {800, 600, 24}},
      [](const Screen& s) { return std::make_unique<testsupport::Xserver>(s.width, s.height, s.depth); });
  for (const auto& server : servers) {
    if (server->missing()) GTEST_SKIP() << server->failure();
    ASSERT_EQ(server->failure(), "") << "no X server";
  }
  const testsupport::Xserver &eightbit = *servers[0], &read = *servers[1], &leftbehind = *servers[2];
  const struct {
    const char* name;
    std::vector<std::string> environment;
    std::string line;
  } cannotstart[] = {
      {"the X driver without a display",
       {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy", "SDL_RENDER_DRIVER=software"},
       CANNOTSTART + "no display to open a window on (DISPLAY is not set)"},
      {"a screen of 8-bit colour", eightbit.gameenvironment(),
       CANNOTSTART + "it finds no way to draw into a window on this display; one of fewer than 16 bits of colour "
                     "needs setting to 24 ("},
  };
  std::vector<std::unique_ptr<testsupport::Childprocess>> stopped;
  for (const auto& c : cannotstart) stopped.push_back(startgame(c.environment));
  const auto readgame = startgame(silentgame(read));
  std::vector<std::string> environment = silentgame(leftbehind);
  environment.push_back("QUANDREL_EXIT_AFTER_FRAMES=3");
  const auto leftgame = startgame(environment);
  leftgame->closeoutput();
  const auto deadline = Clock::now() + STARTUP;

  for (std::size_t i = 0; i < stopped.size(); ++i) {
    SCOPED_TRACE(cannotstart[i].name);
    testsupport::Childprocess& game = *stopped[i];
    std::vector<std::string> output;
    while (const std::optional<std::string> line = game.nextline(deadline)) output.push_back(*line);
    EXPECT_EQ(game.waitforexit(deadline), 1);
    // The sanitisers may add a report of their own.
    std::vector<std::string> errors = testsupport::tracelines(game.output());
    std::erase_if(errors, [](const std::string& line) { return !line.starts_with("Quandrel"); });
    EXPECT_EQ(errors.size(), 1u) << game.output();
    EXPECT_TRUE(!errors.empty() && errors.front().starts_with(cannotstart[i].line)) << game.output();
    for (const std::string& line : output) EXPECT_EQ(line.find("cannot"), std::string::npos) << line;
  }
  {
    SCOPED_TRACE("the pipe left behind by its reader");
    EXPECT_EQ(leftgame->waitforexit(deadline), 0) << leftgame->output();
  }
  {
    SCOPED_TRACE("the pipe read");
    std::optional<std::string> line;
    while ((line = readgame->nextline(deadline)) && !line->starts_with(NOSOUND)) continue;
    ASSERT_TRUE(line) << "the line came only as the game ended, or never: " << readgame->output();
    ASSERT_TRUE(plays(read, deadline)) << "the game never played; it wrote:\n" << readgame->output();
    ASSERT_TRUE(readgame->running()) << readgame->output();
    kill(readgame->id(), SIGHUP);
    EXPECT_EQ(readgame->waitforexit(Clock::now() + PROMPTLY), 0) << readgame->output();
  }
}
