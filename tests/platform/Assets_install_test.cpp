// The installed game: `cmake --install` of this build into temporary folders, the
// installed program started from an unrelated folder under strace, and the uninstall
// script run over the record the install left.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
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

bool contains(const std::string& text, const fs::path& path) { return text.find(path.string()) != std::string::npos; }

// The shell's words that stage an install or uninstall below destdir, if any.
std::string staging(const fs::path& destdir) { return destdir.empty() ? "" : "DESTDIR=" + quoted(destdir) + " "; }

// The components this tree can install: the icon only once `make assets` has drawn it.
std::vector<std::string> components() {
  if (fs::exists(SOURCE / "data/icons/quandrel.png")) return {"game", "icon"};
  return {"game"};
}

struct Outcome {
  int status;
  std::string said;
};

// Installs one component into prefix below destdir (none when empty): what cmake did
// and said. A copy of the record the install leaves, if any, is kept as record. Every
// install writes its record into the build folder, so test processes running side by
// side take turns.
Outcome installing(const fs::path& destdir, const fs::path& prefix, const std::string& component,
                   const fs::path& record) {
  const int lock = open((BUILD / "install-test.lock").c_str(), O_CREAT | O_RDWR, 0644);
  EXPECT_GE(lock, 0);
  flock(lock, LOCK_EX);
  const fs::path log = record.parent_path() / ("install-" + component + ".log");
  const int status = shell(staging(destdir) + "cmake --install " + quoted(BUILD) + " --prefix " + quoted(prefix) +
                               " --component " + component,
                           log);
  std::error_code none;
  fs::copy_file(BUILD / ("install_record_" + component + ".txt"), record, fs::copy_options::overwrite_existing, none);
  flock(lock, LOCK_UN);
  close(lock);
  return {status, readfile(log)};
}

// Installs these components, each as it must, and gives the copies of their records.
std::vector<fs::path> install(const fs::path& destdir, const fs::path& prefix, const fs::path& work,
                              const std::vector<std::string>& installed = components()) {
  std::vector<fs::path> records;
  for (const auto& component : installed) {
    records.push_back(work / ("record-" + component + ".txt"));
    const Outcome outcome = installing(destdir, prefix, component, records.back());
    EXPECT_EQ(outcome.status, 0) << outcome.said;
  }
  return records;
}

// The uninstall of one record, run as `make uninstall` runs it, with the caller's
// DESTDIR, if any, in its environment.
Outcome uninstall(const fs::path& record, const fs::path& work, const fs::path& callersdestdir = {}) {
  const fs::path log = work / "uninstall.log";
  const int status = shell(staging(callersdestdir) + "cmake -DRECORD=" + quoted(record) + " -P " +
                               quoted(SOURCE / "cmake/Uninstall.cmake"),
                           log);
  return {status, readfile(log)};
}

// The installed program started from an unrelated folder under strace, which lists
// every file the program names to the system; a seccomp filter stops the program at
// those calls alone, not at every call. Leak checking cannot run under a tracer.
struct Started {
  int status;
  std::string said;
  std::string touched;
};

Started start(const fs::path& program, const fs::path& work) {
  const fs::path elsewhere = work / "elsewhere";
  fs::create_directories(elsewhere);
  const fs::path output = work / "game.log", trace = work / "game.trace";
  const int status = shell("cd " + quoted(elsewhere) +
                               " && SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy QUANDREL_EXIT_AFTER_FRAMES=3 "
                               "ASAN_OPTIONS=detect_leaks=0 strace -f -qq --seccomp-bpf -e trace=file -o " +
                               quoted(trace) + " " + quoted(program),
                           output);
  return {status, readfile(output), readfile(trace)};
}

// Every entry below a folder, as paths relative to it, folders ending in "/".
std::vector<std::string> entriesbelow(const fs::path& folder) {
  std::vector<std::string> entries;
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    entries.push_back(fs::relative(entry.path(), folder).string() + (entry.is_directory() ? "/" : ""));
  std::sort(entries.begin(), entries.end());
  return entries;
}

// The folders an uninstall leaves: those other programs share, never the game's own.
std::vector<std::string> sharedfolders() {
  std::vector<std::string> folders{"bin/", "share/", "share/applications/"};
  if (components().back() == "icon")
    for (const char* icons : {"share/icons/", "share/icons/hicolor/", "share/icons/hicolor/64x64/",
                              "share/icons/hicolor/64x64/apps/"})
      folders.push_back(icons);
  std::sort(folders.begin(), folders.end());
  return folders;
}

// A path cut at its first byte outside ASCII, as a reader that takes the text for
// ASCII cuts it; the path whole when it has none.
fs::path asciicut(const fs::path& path) {
  const std::string text = path.string();
  return text.substr(0, std::find_if(text.begin(), text.end(), [](unsigned char c) { return c > 127; }) - text.begin());
}

}  // namespace

TEST(Assets, AnInstalledGameStartsFromAnyFolderOnItsInstalledDataAndUninstallsCleanly) {
  // Each start costs seconds under the sanitizers, so the game starts once, from the
  // install a user makes: it finds its data from its own folder alone, so a staged
  // copy would read its staged data by the very same steps.
  struct Case {
    const char* name;
    bool staged;         // through DESTDIR, as packagers install
    const char* prefix;  // below the test's folder, or below the stage for a staged install
    bool started;
  } cases[] = {
      // A plain prefix, named outside ASCII as a user's home may be.
      {"non-ASCII prefix", false, "josé/.local", true},
      {"DESTDIR", true, "opt/quandrel-game", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder work;
    const fs::path destdir = c.staged ? work.path() / "stage" : fs::path();
    const fs::path prefix = c.staged ? fs::path("/") / c.prefix : work.path() / c.prefix;
    const fs::path installed = c.staged ? destdir / prefix.relative_path() : prefix;
    const auto records = install(destdir, prefix, work.path());

    EXPECT_TRUE(fs::is_regular_file(installed / "bin/quandrel"));
    EXPECT_TRUE(fs::is_regular_file(installed / "share/quandrel/data/manifest"));
    EXPECT_NE(readfile(installed / "share/applications/quandrel.desktop").find("\nExec=quandrel\n"), std::string::npos);
    EXPECT_EQ(fs::is_regular_file(installed / "share/icons/hicolor/64x64/apps/quandrel.png"),
              components().back() == "icon");

    // Started from elsewhere, the program must read its own installed data, not
    // the source tree it was built from, which holds data/ too.
    if (c.started) {
      const Started run = start(installed / "bin/quandrel", work.path());
      EXPECT_EQ(run.status, 0) << run.said;
      EXPECT_TRUE(contains(run.said, "Reading data from " + (installed / "share/quandrel").string() + "\n"))
          << run.said;
      EXPECT_FALSE(contains(run.touched, SOURCE)) << run.touched;
    }

    // A reader cutting the record at the first letter outside ASCII would remove this.
    const fs::path cut = asciicut(installed);
    if (cut != installed) std::ofstream(cut) << "not the game's";

    for (const auto& record : records) {
      const Outcome uninstalled = uninstall(record, work.path());
      EXPECT_EQ(uninstalled.status, 0) << uninstalled.said;
    }
    EXPECT_EQ(entriesbelow(installed), sharedfolders());
    if (cut != installed) {
      EXPECT_EQ(readfile(cut), "not the game's");
    }
  }
}

TEST(Assets, TheUninstallRemovesOnlyWhatTheInstallWroteFromWhereItWroteIt) {
  TempFolder work;
  const fs::path stage = work.path() / "stage", live = work.path() / "live";
  const fs::path staged = stage / live.relative_path();
  const auto records = install(stage, live, work.path(), {"game"});

  // The same program at the live prefix, as another copy or a distribution's would be:
  // it is no file of this install, however alike.
  fs::create_directories(live / "bin");
  fs::copy_file(staged / "bin/quandrel", live / "bin/quandrel");
  // An installed file changed since the install wrote it.
  const fs::path changed = staged / "share/quandrel/data/manifest";
  std::ofstream(changed, std::ios::app) << "\n";
  const std::string edited = readfile(changed);

  const Outcome uninstalled = uninstall(records.front(), work.path());
  EXPECT_EQ(uninstalled.status, 0) << uninstalled.said;
  EXPECT_TRUE(fs::is_regular_file(live / "bin/quandrel"));
  EXPECT_FALSE(fs::exists(staged / "bin/quandrel"));
  EXPECT_EQ(readfile(changed), edited);
  EXPECT_TRUE(contains(uninstalled.said, "Leaving " + changed.string() + ": it changed since the install wrote it"))
      << uninstalled.said;
  EXPECT_EQ(entriesbelow(staged),
            (std::vector<std::string>{"bin/", "share/", "share/applications/", "share/quandrel/",
                                      "share/quandrel/data/", "share/quandrel/data/manifest"}));
}

TEST(Assets, AnUninstallRecordNamingAFileOutsideItsInstallIsRefusedWhole) {
  TempFolder work;
  const fs::path prefix = work.path() / "prefix";
  const fs::path record = install({}, prefix, work.path(), {"game"}).front();
  const std::string original = readfile(record);
  const fs::path program = prefix / "bin/quandrel";
  // A copy of the program outside the prefix: size and checksum match the record's.
  const fs::path victim = work.path() / "victim";
  fs::copy_file(program, victim);

  for (const fs::path& outside : {victim, prefix / "../victim"}) {
    SCOPED_TRACE(outside);
    std::string edited = original;
    edited.replace(edited.find("\t" + program.string() + "\n"), program.string().size() + 2,
                   "\t" + outside.string() + "\n");
    std::ofstream(record, std::ios::binary | std::ios::trunc) << edited;

    const Outcome refused = uninstall(record, work.path());
    EXPECT_NE(refused.status, 0);
    EXPECT_TRUE(contains(refused.said, "Refusing to uninstall")) << refused.said;
    EXPECT_TRUE(fs::is_regular_file(victim));
    EXPECT_TRUE(fs::is_regular_file(prefix / "share/quandrel/data/manifest"));
  }
}

TEST(Assets, AnInstalledGameWithoutItsDataStopsOnOneLineAndNeverTouchesTheSourceTree) {
  TempFolder work;
  const fs::path prefix = work.path() / "prefix";
  install({}, prefix, work.path(), {"game"});
  fs::remove_all(prefix / "share/quandrel");

  const Started run = start(prefix / "bin/quandrel", work.path());
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.said, "Quandrel cannot start: no data folder in " + (prefix / "share/quandrel").string() + "\n");
  for (const fs::path& tree : {SOURCE, BUILD}) {
    EXPECT_FALSE(contains(run.said, tree));
    EXPECT_FALSE(contains(run.touched, tree)) << run.touched;
  }
}

TEST(Assets, AnUninstallUnderAPrefixThatReadsAsAPatternKeepsTheUsersFileAndTheChangedOne) {
  TempFolder work;
  // Read as a pattern, "[old]" matches none of its own letters, and "?" and "*" match more.
  const fs::path prefix = work.path() / "g[old]mes?*";
  const auto records = install({}, prefix, work.path(), {"game"});
  const fs::path data = prefix / "share/quandrel/data";
  const fs::path note = data / "note.txt", changed = data / "manifest";
  std::ofstream(note) << "the user's own";
  std::ofstream(changed, std::ios::app) << "\n";
  const std::string edited = readfile(changed);

  const Outcome uninstalled = uninstall(records.front(), work.path());
  EXPECT_EQ(uninstalled.status, 0) << uninstalled.said;
  EXPECT_EQ(readfile(note), "the user's own");
  EXPECT_EQ(readfile(changed), edited);
  EXPECT_TRUE(contains(uninstalled.said, "Leaving " + changed.string() + ": it changed since the install wrote it"))
      << uninstalled.said;
  EXPECT_TRUE(contains(uninstalled.said, "Leaving " + data.string() + ": ")) << uninstalled.said;
  EXPECT_EQ(entriesbelow(prefix), (std::vector<std::string>{"bin/", "share/", "share/applications/", "share/quandrel/",
                                                             "share/quandrel/data/", "share/quandrel/data/manifest",
                                                             "share/quandrel/data/note.txt"}));
}

TEST(Assets, APrefixOrDestdirTheRecordCannotCarryIsRefusedOnOneLineBeforeAnythingIsWritten) {
  struct Case {
    const char* prefix;
    const char* destdir;  // below the test's folder, or none
    const char* why;
  } cases[] = {
      {"a;b", nullptr, "the prefix holds a ';', where CMake would split the list of installed files"},
      {"a[b", nullptr, "the prefix holds a '[' without its ']', where CMake would join the installed files into one"},
      {"a\\b", nullptr, "the prefix holds a '\\', which CMake takes for a '/'"},
      {"a\tb", nullptr, "the prefix holds a control character, which the install record cannot hold"},
      {"jos\xe9", nullptr, "the prefix is not valid UTF-8, which the install record is written in"},
      {"prefix", "stage;d", "the DESTDIR holds a ';', where CMake would split the list of installed files"},
  };
  // A good install before, whose record a refused install must not leave for the
  // uninstall to take.
  TempFolder earlier;
  install({}, earlier.path(), earlier.path(), {"game"});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    TempFolder work, notes;
    const fs::path destdir = c.destdir ? work.path() / c.destdir : fs::path();
    const fs::path prefix = c.destdir ? fs::path("/") / c.prefix : work.path() / c.prefix;
    const fs::path record = notes.path() / "record.txt";
    const Outcome refused = installing(destdir, prefix, "game", record);
    EXPECT_NE(refused.status, 0);
    // Begun on a line of its own, and whole on it.
    EXPECT_TRUE(contains(refused.said, std::string("\n   Refusing to install: ") + c.why + "\n")) << refused.said;
    // Nothing written, and no record left that the uninstall could take for this
    // install's: not even the record of the install before.
    EXPECT_EQ(entriesbelow(work.path()), std::vector<std::string>{});
    EXPECT_FALSE(fs::exists(record));
  }
}

TEST(Assets, AnInstallThatFailsLeavesTheRecordOfWhatItWroteAndTheUninstallNeverReachesAnEarlierInstall) {
  TempFolder work;
  const fs::path good = work.path() / "good", failing = work.path() / "failing";
  install({}, good, work.path(), {"game"});
  const auto installedgood = entriesbelow(good);
  // A file where the game's data folder goes: the program is written, then the install fails.
  fs::create_directories(failing / "share");
  std::ofstream(failing / "share/quandrel") << "in the way";
  const fs::path record = work.path() / "record-failing.txt";
  const Outcome failed = installing({}, failing, "game", record);
  EXPECT_NE(failed.status, 0) << failed.said;
  ASSERT_TRUE(fs::is_regular_file(failing / "bin/quandrel"));

  const Outcome uninstalled = uninstall(record, work.path());
  EXPECT_EQ(uninstalled.status, 0) << uninstalled.said;
  EXPECT_EQ(entriesbelow(good), installedgood);
  EXPECT_EQ(entriesbelow(failing), (std::vector<std::string>{"bin/", "share/", "share/quandrel"}));
}
