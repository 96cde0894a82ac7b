// The game as a player starts it: a process of its own on the headless video
// driver with the renderer it chooses itself, told through
// QUANDREL_EXIT_AFTER_FRAMES to leave after a number of presented frames. Peak
// resident memory is the kernel's high-water mark of the process (VmHWM), as
// wait4 hands it back.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "platform/Assets.h"
#include "platform/ImageFile.h"
// The tests' crafted picture headers, one copy for both.
#include "../tests/support/Pictureheaders.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct Run {
  double seconds = 0;     // from the start of the process to the last frame it shows
  double cpuseconds = 0;  // user and system, exit included
  double peakmegabytes = 0;
};

// The game's output up to the line it writes as it shows its last frame.
bool readtolastframe(int fd) {
  std::string seen;
  char buffer[512];
  for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;) {
    seen.append(buffer, static_cast<std::size_t>(n));
    if (seen.find("leaving after") != std::string::npos) return true;
  }
  return false;
}

// The environment a player's game would see, on the headless drivers: the
// renderer is the one the game chooses, whatever the benchmarks draw with.
std::vector<std::string> playerenvironment(int frames) {
  std::vector<std::string> variables = {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy",
                                        "QUANDREL_EXIT_AFTER_FRAMES=" + std::to_string(frames)};
  for (char** variable = environ; *variable; ++variable) {
    const std::string entry = *variable;
    const std::string name = entry.substr(0, entry.find('='));
    if (name != "SDL_VIDEODRIVER" && name != "SDL_AUDIODRIVER" && name != "SDL_RENDER_DRIVER" &&
        name != "QUANDREL_EXIT_AFTER_FRAMES")
      variables.push_back(entry);
  }
  return variables;
}

std::optional<Run> rungame(int frames, const std::string& program = QUANDREL_GAME) {
  std::vector<std::string> variables = playerenvironment(frames);
  std::vector<char*> envp;
  for (auto& variable : variables) envp.push_back(variable.data());
  envp.push_back(nullptr);
  int output[2];
  if (pipe(output) != 0) return std::nullopt;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, output[1], 1);
  posix_spawn_file_actions_addclose(&actions, output[0]);
  char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  const bool spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, envp.data()) == 0;
  close(output[1]);
  const bool shown = spawned && readtolastframe(output[0]);
  const auto end = std::chrono::steady_clock::now();
  for (char rest[512]; read(output[0], rest, sizeof rest) > 0;) {
  }
  close(output[0]);
  int status = 0;
  rusage usage{};
  const bool waited = spawned && wait4(pid, &status, 0, &usage) == pid;
  posix_spawn_file_actions_destroy(&actions);
  if (!shown || !waited || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  auto seconds = [](timeval t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
  return Run{std::chrono::duration<double>(end - start).count(), seconds(usage.ru_utime) + seconds(usage.ru_stime),
             usage.ru_maxrss / 1024.0};
}

std::optional<Run> runorskip(benchmark::State& state, int frames, const std::string& program = QUANDREL_GAME) {
  auto run = rungame(frames, program);
  if (!run) state.SkipWithError("the game did not start and leave cleanly");
  return run;
}

// Start-up to the first presented frame, which shows the picture: the loop never
// presents a screen not yet drawn.
void StartupToFirstFrame(benchmark::State& state) {
  for (auto _ : state) {
    auto run = runorskip(state, 1);
    if (!run) return;
    state.SetIterationTime(run->seconds);
    state.counters["VmHWM_MB"] = run->peakmegabytes;
  }
}
BENCHMARK(StartupToFirstFrame)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(9)
    ->ReportAggregatesOnly()
    ->Unit(benchmark::kMillisecond);

// Ten seconds of the title screen at 30 frames a second: the share of one core the
// game keeps busy, and its peak memory over the run.
void TitleForTenSeconds(benchmark::State& state) {
  for (auto _ : state) {
    auto run = runorskip(state, 300);
    if (!run) return;
    state.SetIterationTime(run->seconds);
    state.counters["cpu_percent"] = 100 * run->cpuseconds / run->seconds;
    state.counters["VmHWM_MB"] = run->peakmegabytes;
  }
}
BENCHMARK(TitleForTenSeconds)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

// A copy of the game and of its data in a fresh folder, laid out as an install lays
// them, so that the game finds the data as its own; terminal.png holds the given
// content.
struct Gamecopy {
  fs::path folder;
  explicit Gamecopy(const std::string& terminal) {
    std::string pattern = (fs::temp_directory_path() / "quandrel-bench-XXXXXX").string();
    folder = mkdtemp(pattern.data());
    fs::create_directories(folder / "bin");
    fs::copy(QUANDREL_GAME, program());
    // Where the copied program looks for its data, by the game's own rule.
    const fs::path data = fs::path(platform::assets::rootcandidates((folder / "bin").string()).front()) / "data";
    fs::create_directories(data.parent_path());
    fs::copy(fs::path(platform::assets::root()) / "data", data, fs::copy_options::recursive);
    std::ofstream(data / "graphics" / "terminal.png", std::ios::binary | std::ios::trunc) << terminal;
  }
  ~Gamecopy() {
    std::error_code ignored;
    fs::remove_all(folder, ignored);
  }
  std::string program() const { return (folder / "bin" / "quandrel").string(); }
};

std::string onepixelpng() {
  Gamecopy scratch("");
  const std::string file = (scratch.folder / "one.png").string();
  platform::writepng({1, 1, {0xFFFFFFFF}}, file);
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Start-up with terminal.png replaced by a few bytes whose header claims 20000 x
// 20000 pixels, against one with a 1 x 1 picture there: the claim is refused before
// any pixel is made, so the peak stays within 10 MB of the other and under 100 MB.
void StartupWithAPictureClaimingTooManyPixels(benchmark::State& state) {
  const Gamecopy huge(testsupport::pngheader(20000, 20000)), small(onepixelpng());
  for (auto _ : state) {
    auto claimed = runorskip(state, 2, huge.program());
    auto baseline = runorskip(state, 2, small.program());
    if (!claimed || !baseline) return;
    state.SetIterationTime(claimed->seconds);
    state.counters["VmHWM_MB"] = claimed->peakmegabytes;
    state.counters["VmHWM_1x1_MB"] = baseline->peakmegabytes;
    if (claimed->peakmegabytes - baseline->peakmegabytes > 10 || claimed->peakmegabytes >= 100)
      state.SkipWithError("the claimed size raised the peak");
  }
}
BENCHMARK(StartupWithAPictureClaimingTooManyPixels)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
