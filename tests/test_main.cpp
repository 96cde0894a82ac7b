#include <gtest/gtest.h>
#include <sched.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "support/Fromenvironment.h"
#include "support/Reset.h"
#include "support/Xserver.h"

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
std::unique_ptr<testsupport::Childprocess> startwaitingtests() {
  const char* listed = std::getenv("QUANDREL_WAITING_TESTS");
  if (!listed) return nullptr;
  std::istringstream patterns(listed);
  // Not for the processes the tests start, this program among them for a death test.
  unsetenv("QUANDREL_WAITING_TESTS");
  cpu_set_t allowed;
  CPU_ZERO(&allowed);
  // The processors this process may run on, as taskset or a container limits them.
  const int processors = sched_getaffinity(0, sizeof allowed, &allowed) == 0 ? std::max(1, CPU_COUNT(&allowed)) : 1;
  const int shards = std::max(1, testsupport::fromenvironment("GTEST_TOTAL_SHARDS", 1));
  const int shard = testsupport::fromenvironment("GTEST_SHARD_INDEX", 0);
  const int dealt = std::min(shards, processors);
  std::string pattern, mine;
  for (int k = 0; std::getline(patterns, pattern, ':'); ++k)
    if (k % dealt == shard) mine += (mine.empty() ? "" : ":") + pattern;
  if (mine.empty()) return nullptr;
  // Unsharded: the bare names take the shard's variables out of its environment.
  return std::make_unique<testsupport::Childprocess>(
      std::vector<std::string>{"/proc/self/exe", "--gtest_filter=" + mine},
      std::vector<std::string>{"GTEST_TOTAL_SHARDS", "GTEST_SHARD_INDEX"}, -1, testsupport::Childoutput::kept);
}

// Waits for the waiting tests, writes what they said after the shard's own output, and
// gives the shard's status, failed where they failed. Left out of the shard's filter,
// they must run or fail it. ctest ends a test after 25 minutes unless told otherwise.
int finishwaitingtests(const testsupport::Childprocess& waiting, int status) {
  const std::optional<int> ended = waiting.waitforexit(std::chrono::steady_clock::now() + std::chrono::minutes(25));
  std::fflush(nullptr);
  const std::string said = waiting.output();
  std::fwrite(said.data(), 1, said.size(), stdout);
  if (!waiting.started()) std::printf("The waiting tests did not run: no process for them\n");
  else if (!ended) std::printf("The waiting tests' process did not end\n");
  else if (*ended < 0) std::printf("The waiting tests' process was ended by signal %d\n", -*ended);
  else return status != 0 ? status : *ended;
  return 1;
}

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
  const std::unique_ptr<testsupport::Childprocess> waiting = startwaitingtests();
  const int status = RUN_ALL_TESTS();
  return waiting ? finishwaitingtests(*waiting, status) : status;
}
