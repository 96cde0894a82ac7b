#pragma once
// A real X server for a test, and programs run on it: a virtual frame buffer (Xvfb)
// on a display number that no other server holds, with no window manager, and a
// connection of the test's own to it. Everything started here stops with its object.
// A test that needs the server is skipped only where Xvfb is not installed: one that
// is installed and does not come up fails the test, as a loaded machine must not pass
// a suite by skipping its X tests.

#include <sys/types.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// Xlib's own names for its types; its header, included here, would bring macros
// (None, Bool, Status) that break other headers.
typedef struct _XDisplay Display;
typedef union _XEvent XEvent;

namespace testsupport {

// What becomes of a program's standard output and error: dropped, both kept together,
// or the output a pipe the test reads line by line as the program writes, or closes,
// with the error output kept.
enum class Childoutput { dropped, kept, piped };

// A program run with the test's environment changed as given: "NAME=value" sets a
// variable, a bare "NAME" takes it out, and a later change of a name wins over an
// earlier one. It starts with every signal's default action, as from a terminal,
// whatever the test's own runner ignores. Killed and waited for when the object goes.
class Childprocess {
 public:
  // keptfd, when not -1, is handed to the program as its descriptor 3.
  Childprocess(const std::vector<std::string>& arguments, const std::vector<std::string>& environment,
               int keptfd = -1, Childoutput output = Childoutput::dropped);
  ~Childprocess();
  Childprocess(const Childprocess&) = delete;
  Childprocess& operator=(const Childprocess&) = delete;

  bool started() const { return pid > 0; }
  // Why it did not start, as an errno value: ENOENT where no such program is installed.
  int spawnerror() const { return notstarted; }
  pid_t id() const { return pid; }
  // True while the program has not ended.
  bool running() const;
  // Whether the signal, sent to the program, still waits to be taken by one of its
  // threads: until then a second one would merge with it.
  bool pending(int signal) const;
  // Waits for the program to end, until the deadline: its exit status, or minus the
  // signal that ended it; no value while it still runs.
  std::optional<int> waitforexit(std::chrono::steady_clock::time_point deadline) const;
  // Everything the program has written to its standard output and error, where kept;
  // to its error output alone, where its output is piped.
  std::string output() const;
  // The next line the piped output gives before the deadline, without its end; none
  // once the deadline has passed or the output has ended.
  std::optional<std::string> nextline(std::chrono::steady_clock::time_point deadline) const;
  // The test stops reading the piped output, as a reader that has gone away.
  void closeoutput();

 private:
  // Reaps the program if it has ended, waiting for that where asked; true once ended.
  bool reap(bool wait) const;

  pid_t pid = -1;
  int notstarted = 0;
  int outputfd = -1;
  // The test's end of the pipe; -1 where the output is not piped, or once closed.
  int pipefd = -1;
  mutable std::optional<int> status;
};

// Whether a server offers its programs OpenGL (GLX). Loading it costs each server about
// a tenth of a second of processor time as it starts, so only the servers of games that
// may draw through OpenGL offer it.
enum class Glx { absent, offered };

class Xserver {
 public:
  // A screen of width x height with that many bits of colour a pixel.
  Xserver(int width, int height, int depth = 24, Glx glx = Glx::absent);
  ~Xserver();
  Xserver(const Xserver&) = delete;
  Xserver& operator=(const Xserver&) = delete;

  // Empty when the server runs and the connection is open; otherwise why not.
  const std::string& failure() const { return whynot; }
  // True where Xvfb is not installed, the one reason to skip a test that needs it.
  bool missing() const { return notinstalled; }
  // The DISPLAY value of the server, such as ":3".
  const std::string& name() const { return displayname; }
  // The environment that runs the game on this server, through SDL's X driver with the
  // renderer named, and silent; its start-up has a limit as generous as the test's
  // waits, which a test of that limit sets shorter. A renderer other than the software
  // one needs a server that offers GLX; asked of one that does not, this throws.
  std::vector<std::string> gameenvironment(const std::string& renderer = "software") const;
  Display* display() const { return connection; }

  // The next event of the connection, waiting for it until the deadline; false when
  // none came by then.
  bool nextevent(XEvent& event, std::chrono::steady_clock::time_point deadline) const;

  // Stops the server under the programs it serves, the test's own connection closed
  // first: Xlib ends a process whose connection is lost.
  void stop();
  // Ends the server as a crash would, under the test's connection too, which is then
  // lost: the test goes on without it.
  void crash();
  // Holds the server still, as one that hangs, or lets it go on. The programs it
  // serves wait in their next request that needs an answer; so would the test's own.
  void freeze(bool frozen) const;

 private:
  std::string whynot;
  bool notinstalled = false;
  std::string displayname;
  Glx glx;
  std::unique_ptr<Childprocess> server;
  Display* connection = nullptr;
};

// A connection of its own to the server, for a client that the test runs beside the
// game; none where the server is not there or takes no more, with why not in whynot.
Display* connectto(const Xserver& server, std::string& whynot);

// The process that made an X window, as the window says (SDL's do); 0 where it does not.
pid_t windowowner(Display* x, unsigned long window);
// Whether an X window (an XID) is the game's: it carries the game's title, and where a
// process is given, that process made it.
bool isgamewindow(Display* x, unsigned long window, pid_t owner = 0);
// The game's window below the one given, where a window manager may have put it in a
// frame of its own, of the process given if any, as games may share a server; 0 while
// there is none.
unsigned long findgamewindow(Display* x, unsigned long below, pid_t owner = 0);

}  // namespace testsupport
