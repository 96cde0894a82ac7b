#include "support/Xserver.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <limits>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <utility>

#include "support/Patience.h"
#include "support/Spawnsignals.h"

extern char** environ;

namespace testsupport {

namespace {

using Clock = std::chrono::steady_clock;

// The test's environment with each NAME=value given, in turn, replacing its namesake,
// and each bare NAME taken out.
std::vector<std::string> environmentwith(const std::vector<std::string>& changes) {
  std::vector<std::string> result;
  for (char** entry = environ; *entry; ++entry) result.emplace_back(*entry);
  auto name = [](const std::string& entry) { return entry.substr(0, entry.find('=')); };
  for (const std::string& change : changes) {
    std::erase_if(result, [&](const std::string& entry) { return name(entry) == name(change); });
    if (change.find('=') != std::string::npos) result.push_back(change);
  }
  return result;
}

std::vector<char*> pointers(std::vector<std::string>& words) {
  std::vector<char*> result;
  for (std::string& word : words) result.push_back(word.data());
  result.push_back(nullptr);
  return result;
}

// Milliseconds left until the deadline, none below zero.
int millisecondsto(Clock::time_point deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
  return left > 0 ? static_cast<int>(left) : 0;
}

// A line that the descriptor gives before the deadline, without its end; none where
// the deadline or the end of what it gives comes first.
std::optional<std::string> readline(int fd, Clock::time_point deadline) {
  std::string line;
  pollfd readable{fd, POLLIN, 0};
  char c = 0;
  while (poll(&readable, 1, millisecondsto(deadline)) > 0 && read(fd, &c, 1) == 1) {
    if (c == '\n') return line;
    line += c;
  }
  return std::nullopt;
}

// The test's connection outlives windows it watches; a request about one that has
// just gone is no fault of the test, and Xlib's own handler would end the process.
int ignoreerror(Display*, XErrorEvent*) { return 0; }

// A server the test stopped on purpose closes the test's connection first; one that
// dies under it ends only that connection, and the test then fails on what it sees.
// Xlib's own handlers, or the game's that a test opening a window in this process
// leaves behind, would end the whole process with everything else it runs.
int lostserver(Display* display) {
  std::fprintf(stderr, "the test's X server %s went away\n", DisplayString(display));
  return 0;
}

void keeprunning(Display*, void*) {}

// Xlib has one error handler and one for a lost connection for the whole process: the
// test's stand while any of its servers runs, on whichever thread, and those from
// before come back after the last.
struct Handlers {
  int liveservers = 0;
  XErrorHandler errorsbefore = nullptr;
  XIOErrorHandler lossbefore = nullptr;
};

std::mutex handlersguard;
Handlers handlers;

}  // namespace

Childprocess::Childprocess(const std::vector<std::string>& arguments, const std::vector<std::string>& environment,
                           int keptfd, Childoutput output) {
  std::vector<std::string> argv = arguments, envp = environmentwith(environment);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // Kept output goes to a file in memory, which a program writing much never blocks on
  // as it would on a pipe nobody reads.
  if (output != Childoutput::dropped) outputfd = memfd_create("childoutput", MFD_CLOEXEC);
  int pipeends[2] = {-1, -1};
  if (output == Childoutput::piped && pipe2(pipeends, O_CLOEXEC) == 0) pipefd = pipeends[0];
  const int standardoutput = output == Childoutput::piped ? pipeends[1] : outputfd;
  for (const auto& [from, to] : {std::pair{standardoutput, 1}, std::pair{outputfd, 2}}) {
    if (from != -1)
      posix_spawn_file_actions_adddup2(&actions, from, to);
    else
      posix_spawn_file_actions_addopen(&actions, to, "/dev/null", O_WRONLY, 0);
  }
  if (keptfd != -1) posix_spawn_file_actions_adddup2(&actions, keptfd, 3);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  defaultsignals(attributes);
  notstarted =
      posix_spawnp(&pid, argv.front().c_str(), &actions, &attributes, pointers(argv).data(), pointers(envp).data());
  if (notstarted != 0) pid = -1;
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  if (pipeends[1] != -1) close(pipeends[1]);
}

Childprocess::~Childprocess() {
  if (pid > 0 && !reap(false)) {
    kill(pid, SIGTERM);
    if (!waitforexit(Clock::now() + std::chrono::seconds(5))) {
      kill(pid, SIGKILL);
      reap(true);
    }
  }
  if (outputfd != -1) close(outputfd);
  if (pipefd != -1) close(pipefd);
}

bool Childprocess::reap(bool wait) const {
  if (status) return true;
  int raw = 0;
  if (waitpid(pid, &raw, wait ? 0 : WNOHANG) != pid) return false;
  status = WIFSIGNALED(raw) ? -WTERMSIG(raw) : WEXITSTATUS(raw);
  return true;
}

bool Childprocess::running() const { return pid > 0 && !reap(false); }

bool Childprocess::pending(int signal) const {
  // A signal sent to the process, rather than to one thread, waits in the shared set:
  // a mask in hexadecimal, signal n its bit n - 1.
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string field;
  while (status >> field && field != "ShdPnd:") status.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
  std::uint64_t waiting = 0;
  return status >> std::hex >> waiting && (waiting >> (signal - 1) & 1) != 0;
}

std::optional<int> Childprocess::waitforexit(Clock::time_point deadline) const {
  while (running() && Clock::now() < deadline) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  return status;
}

std::string Childprocess::output() const {
  std::string text;
  char block[4096];
  ssize_t got = 0;
  for (off_t at = 0; outputfd != -1 && (got = pread(outputfd, block, sizeof block, at)) > 0; at += got)
    text.append(block, static_cast<std::size_t>(got));
  return text;
}

std::optional<std::string> Childprocess::nextline(Clock::time_point deadline) const {
  if (pipefd == -1) return std::nullopt;
  return readline(pipefd, deadline);
}

void Childprocess::closeoutput() {
  if (pipefd != -1) close(pipefd);
  pipefd = -1;
}

Xserver::Xserver(int width, int height, int depth, Glx glx) : glx(glx) {
  {
    const std::lock_guard lock(handlersguard);
    if (handlers.liveservers++ == 0) {
      handlers.errorsbefore = XSetErrorHandler(ignoreerror);
      handlers.lossbefore = XSetIOErrorHandler(lostserver);
    }
  }
  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) {
    whynot = std::string("no pipe for the X server: ") + std::strerror(errno);
    return;
  }
  // The server picks a free display number itself and writes it once it listens.
  std::vector<std::string> arguments{"Xvfb", "-displayfd", "3", "-screen", "0",
                                     std::to_string(width) + "x" + std::to_string(height) + "x" + std::to_string(depth),
                                     "-nolisten", "tcp"};
  if (glx == Glx::absent) arguments.insert(arguments.end(), {"-extension", "GLX"});
  server = std::make_unique<Childprocess>(arguments, std::vector<std::string>{}, ends[1]);
  close(ends[1]);
  const std::string number = server->started() ? readline(ends[0], Clock::now() + PATIENCE).value_or("") : "";
  close(ends[0]);
  if (!server->started()) {
    notinstalled = server->spawnerror() == ENOENT;
    whynot = notinstalled ? "Xvfb is not installed (the xvfb package)"
                          : std::string("Xvfb cannot be run: ") + std::strerror(server->spawnerror());
    return;
  }
  if (number.empty()) {
    // One that closed its end has ended, or is about to.
    const std::optional<int> ended = server->waitforexit(Clock::now() + std::chrono::seconds(1));
    whynot = ended ? "Xvfb ended with status " + std::to_string(*ended) + " before it started a display"
                   : "Xvfb started no display within " + std::to_string(PATIENCE.count()) + " s";
    return;
  }
  displayname = ":" + number;
  connection = XOpenDisplay(displayname.c_str());
  if (!connection) {
    whynot = "no connection to the X server on " + displayname;
    return;
  }
  XSetIOErrorExitHandler(connection, keeprunning, nullptr);
}

Xserver::~Xserver() {
  stop();
  const std::lock_guard lock(handlersguard);
  if (--handlers.liveservers > 0) return;
  XSetErrorHandler(handlers.errorsbefore);
  XSetIOErrorHandler(handlers.lossbefore);
}

void Xserver::stop() {
  // Closing the connection waits for the server's answer.
  freeze(false);
  if (connection) XCloseDisplay(connection);
  connection = nullptr;
  server.reset();
}

void Xserver::crash() {
  if (!server) return;
  kill(server->id(), SIGKILL);
  server->waitforexit(Clock::now() + PATIENCE);
}

void Xserver::freeze(bool frozen) const {
  if (server && server->running()) kill(server->id(), frozen ? SIGSTOP : SIGCONT);
}

std::vector<std::string> Xserver::gameenvironment(const std::string& renderer) const {
  if (renderer != "software" && glx == Glx::absent)
    throw std::logic_error("the " + renderer + " renderer asked of an X server started without GLX");
  return {"DISPLAY=" + displayname, "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy", "SDL_RENDER_DRIVER=" + renderer,
          "QUANDREL_WINDOW_TIMEOUT_SECONDS=" + std::to_string(PATIENCE.count())};
}

bool Xserver::nextevent(XEvent& event, Clock::time_point deadline) const {
  pollfd readable{ConnectionNumber(connection), POLLIN, 0};
  while (XPending(connection) == 0) {
    if (millisecondsto(deadline) == 0 || poll(&readable, 1, millisecondsto(deadline)) <= 0) return false;
  }
  XNextEvent(connection, &event);
  return true;
}

Display* connectto(const Xserver& server, std::string& whynot) {
  if (!server.failure().empty()) {
    whynot = "no X server: " + server.failure();
    return nullptr;
  }
  Display* connection = XOpenDisplay(server.name().c_str());
  if (!connection) whynot = "no connection to the X server on " + server.name();
  return connection;
}

pid_t windowowner(Display* x, unsigned long window) {
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  pid_t owner = 0;
  if (XGetWindowProperty(x, window, XInternAtom(x, "_NET_WM_PID", False), 0, 1, False, XA_CARDINAL, &type, &format,
                         &count, &after, &data) == Success &&
      type == XA_CARDINAL && format == 32 && count == 1)
    owner = static_cast<pid_t>(*reinterpret_cast<const long*>(data));
  if (data) XFree(data);
  return owner;
}

bool isgamewindow(Display* x, unsigned long window, pid_t owner) {
  XTextProperty name{};
  if (!XGetWMName(x, window, &name) || !name.value) return false;
  const std::string title(reinterpret_cast<const char*>(name.value), name.nitems);
  XFree(name.value);
  return title == "Quandrel" && (owner == 0 || windowowner(x, window) == owner);
}

unsigned long findgamewindow(Display* x, unsigned long below, pid_t owner) {
  Window root = 0, parent = 0, found = 0;
  Window* children = nullptr;
  unsigned count = 0;
  if (!XQueryTree(x, below, &root, &parent, &children, &count)) return 0;
  for (unsigned i = 0; i < count && !found; ++i)
    found = isgamewindow(x, children[i], owner) ? children[i] : findgamewindow(x, children[i], owner);
  if (children) XFree(children);
  return found;
}

}  // namespace testsupport
