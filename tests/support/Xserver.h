#pragma once
// A real X server for a test, and programs run on it: a virtual frame buffer (Xvfb)
// on a display number that no other server holds, with no window manager, and a
// connection of the test's own to it. Everything started here stops with its object.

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

// What becomes of a program's standard output and error.
enum class Childoutput { dropped, kept };

// A program run with the test's environment changed as given: "NAME=value" sets a
// variable, a bare "NAME" takes it out. Killed and waited for when the object goes.
class Childprocess {
 public:
  // keptfd, when not -1, is handed to the program as its descriptor 3.
  Childprocess(const std::vector<std::string>& arguments, const std::vector<std::string>& environment,
               int keptfd = -1, Childoutput output = Childoutput::dropped);
  ~Childprocess();
  Childprocess(const Childprocess&) = delete;
  Childprocess& operator=(const Childprocess&) = delete;

  bool started() const { return pid > 0; }
  pid_t id() const { return pid; }
  // True while the program has not ended.
  bool running() const;
  // Waits for the program to end, until the deadline: its exit status, or minus the
  // signal that ended it; no value while it still runs.
  std::optional<int> waitforexit(std::chrono::steady_clock::time_point deadline) const;
  // Everything the program has written to its standard output and error, where kept.
  std::string output() const;

 private:
  // Reaps the program if it has ended, waiting for that where asked; true once ended.
  bool reap(bool wait) const;

  pid_t pid = -1;
  int outputfd = -1;
  mutable std::optional<int> status;
};

class Xserver {
 public:
  // A screen of width x height in 24-bit colour.
  Xserver(int width, int height);
  ~Xserver();
  Xserver(const Xserver&) = delete;
  Xserver& operator=(const Xserver&) = delete;

  // Empty when the server runs and the connection is open; otherwise why not.
  const std::string& failure() const { return whynot; }
  // The DISPLAY value of the server, such as ":3".
  const std::string& name() const { return displayname; }
  // The environment that runs the game on this server, through SDL's X driver with the
  // renderer named, and silent.
  std::vector<std::string> gameenvironment(const std::string& renderer = "software") const;
  Display* display() const { return connection; }

  // The next event of the connection, waiting for it until the deadline; false when
  // none came by then.
  bool nextevent(XEvent& event, std::chrono::steady_clock::time_point deadline) const;

  // Stops the server under the programs it serves, the test's own connection closed
  // first: Xlib ends a process whose connection is lost.
  void stop();
  // Holds the server still, as one that hangs, or lets it go on. The programs it
  // serves wait in their next request that needs an answer; so would the test's own.
  void freeze(bool frozen) const;

 private:
  std::string whynot;
  std::string displayname;
  std::unique_ptr<Childprocess> server;
  Display* connection = nullptr;
};

// Whether an X window (an XID) is the game's: it carries the game's title.
bool isgamewindow(Display* x, unsigned long window);

}  // namespace testsupport
