#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "support/Fromenvironment.h"
#include "support/Reset.h"

extern char** environ;

namespace {

// Runs before every test, whatever ran before it in this process.
class Resetbeforeeachtest : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override { testsupport::resetmodules(); }
};

// The tests that spend most of their time waiting (for a limit to pass, a window
// manager, a server) run beside the others of their shard, in a process of their own
// started before any test ran, so that their waits overlap the shard's work rather
// than leave a core idle. QUANDREL_WAITING_TESTS lists their gtest patterns, dealt in
// turn over as many shards as this machine has processors for (the shards `make test`
// runs at once), since each process more costs its start-up; the shard's own filter
// leaves them out.
class Waitingtests {
 public:
  // Starts this program on this shard's waiting tests, if it has any, unsharded.
  static std::optional<Waitingtests> start() {
    const char* listed = std::getenv("QUANDREL_WAITING_TESTS");
    if (!listed) return std::nullopt;
    std::istringstream patterns(listed);
    // Not for the processes the tests start, this program among them for a death test.
    unsetenv("QUANDREL_WAITING_TESTS");
    const int shards = std::max(1, testsupport::fromenvironment("GTEST_TOTAL_SHARDS", 1));
    const int shard = testsupport::fromenvironment("GTEST_SHARD_INDEX", 0);
    const int dealt = std::min(shards, processors());
    std::string pattern, mine;
    for (int k = 0; std::getline(patterns, pattern, ':'); ++k)
      if (k % dealt == shard) mine += (mine.empty() ? "" : ":") + pattern;
    if (mine.empty()) return std::nullopt;
    Waitingtests waiting;
    waiting.output = std::tmpfile();
    // Left out of the shard's filter, they must run or fail it (finish).
    if (!waiting.output) {
      waiting.spawnerror = errno;
      return waiting;
    }
    fcntl(fileno(waiting.output), F_SETFD, FD_CLOEXEC);  // only theirs, not every game's
    std::vector<char*> environment;
    for (char** variable = environ; *variable; ++variable)
      if (!std::string_view(*variable).starts_with("GTEST_TOTAL_SHARDS=") &&
          !std::string_view(*variable).starts_with("GTEST_SHARD_INDEX="))
        environment.push_back(*variable);
    environment.push_back(nullptr);
    const std::string filter = "--gtest_filter=" + mine;
    char* const arguments[] = {const_cast<char*>("quandrel_tests"), const_cast<char*>(filter.c_str()), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fileno(waiting.output), STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fileno(waiting.output), STDERR_FILENO);
    waiting.spawnerror = posix_spawn(&waiting.pid, "/proc/self/exe", &actions, nullptr, arguments, environment.data());
    posix_spawn_file_actions_destroy(&actions);
    if (waiting.spawnerror != 0) waiting.pid = -1;
    return waiting;
  }

  // Waits for them, writes what they said after the shard's own output, and gives the
  // shard's status, failed where they failed.
  int finish(int status) const {
    int how = 0;
    const bool waited = pid > 0 && waitpid(pid, &how, 0) == pid;
    const int waiterror = errno;
    std::fflush(nullptr);
    if (output) {
      std::rewind(output);
      char buffer[4096];
      for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, output)) > 0;) std::fwrite(buffer, 1, got, stdout);
    }
    if (waited && WIFEXITED(how)) return status != 0 ? status : WEXITSTATUS(how);
    if (pid < 0) std::printf("The waiting tests did not run: no process for them (errno %d)\n", spawnerror);
    else if (waited) std::printf("The waiting tests' process was ended by signal %d\n", WTERMSIG(how));
    else std::printf("The waiting tests' process could not be waited for (errno %d)\n", waiterror);
    return 1;
  }

 private:
  // The processors this process may run on, as taskset or a container limits them.
  static int processors() {
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    return sched_getaffinity(0, sizeof allowed, &allowed) == 0 ? std::max(1, CPU_COUNT(&allowed)) : 1;
  }

  pid_t pid = -1;
  int spawnerror = 0;
  std::FILE* output = nullptr;
};

}  // namespace

int main(int argc, char** argv) {
  // Tests boot the real engine without a display or a sound card.
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  setenv("SDL_RENDER_DRIVER", "software", 0);
  // Nor with the session's message bus, which a game on a test's own X server has no
  // business with; and none is started for it.
  setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
  testing::InitGoogleTest(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new Resetbeforeeachtest);
  const std::optional<Waitingtests> waiting = Waitingtests::start();
  const int status = RUN_ALL_TESTS();
  return waiting ? waiting->finish(status) : status;
}
