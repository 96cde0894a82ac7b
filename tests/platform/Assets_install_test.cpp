// The installed game: `cmake --install` of this build into a temporary prefix, the
// installed program started from an unrelated folder, and the uninstall script run
// over what the install wrote.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/TempFolder.h"

namespace fs = std::filesystem;
using testsupport::TempFolder;

namespace {

const fs::path SOURCE = fs::path(QUANDREL_TEST_DIR).parent_path();
const fs::path BUILD = QUANDREL_BUILD_DIR;

std::string quoted(const fs::path& path) { return "'" + path.string() + "'"; }

// The exit status of a shell command; its output goes to the log file.
int shell(const std::string& command, const fs::path& log) {
  const int status = std::system((command + " >" + quoted(log) + " 2>&1").c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string readfile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The shell's words that stage an install or uninstall below destdir, if any.
std::string staging(const fs::path& destdir) { return destdir.empty() ? "" : "DESTDIR=" + quoted(destdir) + " "; }

// The components this tree can install: the icon only once `make assets` has drawn it.
std::vector<std::string> components() {
  if (fs::exists(SOURCE / "data/icons/quandrel.png")) return {"game", "icon"};
  return {"game"};
}

// Installs every component into prefix below destdir (none when empty) and keeps a
// copy of each install manifest. Every install writes its manifest into the build
// folder, so test processes running side by side take turns.
std::vector<fs::path> install(const fs::path& destdir, const fs::path& prefix, const fs::path& work) {
  const int lock = open((BUILD / "install-test.lock").c_str(), O_CREAT | O_RDWR, 0644);
  EXPECT_GE(lock, 0);
  flock(lock, LOCK_EX);
  std::vector<fs::path> manifests;
  for (const auto& component : components()) {
    const fs::path log = work / ("install-" + component + ".log");
    EXPECT_EQ(shell(staging(destdir) + "cmake --install " + quoted(BUILD) + " --prefix " + quoted(prefix) +
                        " --component " + component,
                    log),
              0)
        << readfile(log);
    manifests.push_back(work / ("manifest-" + component + ".txt"));
    fs::copy_file(BUILD / ("install_manifest_" + component + ".txt"), manifests.back());
  }
  flock(lock, LOCK_UN);
  close(lock);
  return manifests;
}

// Every regular file below a folder, as paths relative to it.
std::vector<std::string> filesbelow(const fs::path& folder) {
  std::vector<std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    if (!entry.is_directory()) files.push_back(fs::relative(entry.path(), folder).string());
  return files;
}

}  // namespace

TEST(Assets, AnInstalledGameStartsFromAnyFolderOnItsInstalledDataAndUninstallsCleanly) {
  struct Case {
    const char* name;
    bool staged;  // through DESTDIR, as packagers install
  } cases[] = {{"prefix", false}, {"DESTDIR", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder work;
    const fs::path destdir = c.staged ? work.path() / "stage" : fs::path();
    const fs::path prefix = c.staged ? fs::path("/opt/quandrel-game") : work.path() / "prefix";
    const fs::path installed = c.staged ? destdir / prefix.relative_path() : prefix;
    const auto manifests = install(destdir, prefix, work.path());

    EXPECT_TRUE(fs::is_regular_file(installed / "bin/quandrel"));
    EXPECT_TRUE(fs::is_regular_file(installed / "share/quandrel/data/manifest"));
    EXPECT_NE(readfile(installed / "share/applications/quandrel.desktop").find("\nExec=quandrel\n"), std::string::npos);
    EXPECT_EQ(fs::is_regular_file(installed / "share/icons/hicolor/64x64/apps/quandrel.png"),
              components().back() == "icon");

    // Started from elsewhere, the program must read its own installed data, not
    // the source tree it was built from, which holds data/ too.
    const fs::path elsewhere = work.path() / "elsewhere";
    fs::create_directories(elsewhere);
    const fs::path output = work.path() / "game.log";
    EXPECT_EQ(shell("cd " + quoted(elsewhere) +
                        " && SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "
                        "QUANDREL_EXIT_AFTER_FRAMES=3 " +
                        quoted(installed / "bin/quandrel"),
                    output),
              0);
    const std::string said = readfile(output);
    EXPECT_NE(said.find("Reading data from " + (installed / "share/quandrel").string() + "\n"), std::string::npos)
        << said;

    for (const auto& manifest : manifests)
      EXPECT_EQ(shell(staging(destdir) + "cmake -DMANIFEST=" + quoted(manifest) + " -DOWNED=share/quandrel -P " +
                          quoted(SOURCE / "cmake/Uninstall.cmake"),
                      work.path() / "uninstall.log"),
                0);
    EXPECT_EQ(filesbelow(installed), std::vector<std::string>{});
    EXPECT_FALSE(fs::exists(installed / "share/quandrel"));
  }
}
