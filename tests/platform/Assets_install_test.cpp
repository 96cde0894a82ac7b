// The installed game: this build installed into temporary folders by `make install`
// and `cmake --install`, the installed program started from an unrelated folder under
// strace, and `make uninstall` run over the records the installs left.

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
#include <sstream>
#include <string>
#include <vector>

#include "support/TempFolder.h"

namespace fs = std::filesystem;
using testsupport::TempFolder;

namespace {

const fs::path SOURCE = fs::path(QUANDREL_TEST_DIR).parent_path();
const fs::path BUILD = QUANDREL_BUILD_DIR;
const fs::path RECORDS = BUILD / "install_records";

// A word the shell takes for this text, whatever it holds.
std::string quoted(const std::string& text) {
  std::string word = "'";
  for (const char c : text) word += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return word + "'";
}
std::string quoted(const fs::path& path) { return quoted(path.string()); }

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

// Where an install goes: below DESTDIR, if any, at the prefix.
struct Destination {
  fs::path destdir;
  fs::path prefix;

  fs::path root() const { return destdir.empty() ? prefix : destdir / prefix.relative_path(); }
  // The words of make's command line that name it.
  std::string named() const {
    return " PREFIX=" + quoted(prefix) + (destdir.empty() ? "" : " DESTDIR=" + quoted(destdir));
  }
};

// A temporary folder to install below. The records the installs below it leave in the
// build folder go with it.
class Installfolder : public TempFolder {
 public:
  ~Installfolder() {
    std::error_code none;
    for (const auto& entry : fs::directory_iterator(RECORDS, none))
      if (contains(readfile(entry.path()), path())) fs::remove(entry.path(), none);
  }
};

// Every install notes in the build folder that it is the last one attempted, so test
// processes running side by side take turns at installing, and a test that uninstalls
// the last install attempted keeps its turn from its install on. Taken once in a
// process, however many hold it.
class Turn {
 public:
  Turn() {
    if (held++ > 0) return;
    lock = open((BUILD / "install-test.lock").c_str(), O_CREAT | O_RDWR, 0644);
    EXPECT_GE(lock, 0);
    flock(lock, LOCK_EX);
  }
  ~Turn() {
    if (--held > 0) return;
    flock(lock, LOCK_UN);
    close(lock);
  }
  Turn(const Turn&) = delete;
  Turn& operator=(const Turn&) = delete;

 private:
  static inline int held = 0;
  static inline int lock = -1;
};

struct Outcome {
  int status;
  std::string said;
};

// A command run with neither a DESTDIR nor the variables of a make that runs the suite
// in its environment, only those of the words given: what it did and said.
Outcome run(const std::string& environment, const std::string& command, const fs::path& work) {
  const fs::path log = work / "command.log";
  const int status = shell("env -u DESTDIR -u MAKEFLAGS -u MAKELEVEL -u MFLAGS " + environment + command, log);
  return {status, readfile(log)};
}

// `make install` of this build, every component, as a user runs it.
Outcome makeinstall(const Destination& to, const fs::path& work) {
  const Turn turn;
  return run("", "make -C " + quoted(SOURCE) + " install INSTALL_FROM=" + quoted(BUILD) + to.named(), work);
}

// `make uninstall` of what the installs into a destination wrote, as a user runs it,
// with these words in its environment; of the last install attempted, without one.
Outcome makeuninstall(const Destination& to, const fs::path& work, const std::string& environment = "") {
  return run(environment, "make -C " + quoted(SOURCE) + " uninstall INSTALL_FROM=" + quoted(BUILD) + to.named(), work);
}
Outcome makeuninstall(const fs::path& work) {
  return run("", "make -C " + quoted(SOURCE) + " uninstall INSTALL_FROM=" + quoted(BUILD), work);
}

// `cmake --install` of this build with these options (a component, --strip), as
// packagers run it.
Outcome cmakeinstall(const Destination& to, const std::string& options, const fs::path& work) {
  const Turn turn;
  return run(to.destdir.empty() ? "" : "DESTDIR=" + quoted(to.destdir) + " ",
             "cmake --install " + quoted(BUILD) + " --prefix " + quoted(to.prefix) + " " + options, work);
}

// The record the installs into a destination left in the build folder, if any.
fs::path recordof(const Destination& to) {
  const std::string head = "destdir\t" + to.destdir.string() + "\nprefix\t" + to.prefix.string() + "\n";
  std::error_code none;
  for (const auto& entry : fs::directory_iterator(RECORDS, none))
    if (readfile(entry.path()).rfind(head, 0) == 0) return entry.path();
  return {};
}

// The components this tree can install: the icon only once `make assets` has drawn it.
std::vector<std::string> components() {
  if (fs::exists(SOURCE / "data/icons/quandrel.png")) return {"game", "icon"};
  return {"game"};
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

// The folders an uninstall leaves: those other programs share, never the game's own,
// and these entries besides, below the install.
std::vector<std::string> sharedfolders(const std::vector<std::string>& besides = {}) {
  std::vector<std::string> folders{"bin/", "share/", "share/applications/"};
  if (components().back() == "icon")
    for (const char* icons : {"share/icons/", "share/icons/hicolor/", "share/icons/hicolor/64x64/",
                              "share/icons/hicolor/64x64/apps/"})
      folders.push_back(icons);
  folders.insert(folders.end(), besides.begin(), besides.end());
  std::sort(folders.begin(), folders.end());
  return folders;
}

// The files below a folder that an install's log names, in the order CMake wrote them:
// the order it reads the source folder in, which no name decides.
std::vector<fs::path> writtenbelow(const std::string& log, const fs::path& folder) {
  std::vector<fs::path> written;
  std::istringstream lines(log);
  for (std::string line; std::getline(lines, line);) {
    const fs::path file = line.substr(line.find(": ") + 2);
    if (line.rfind("-- Installing: " + folder.string() + "/", 0) == 0 && fs::is_regular_file(file))
      written.push_back(file);
  }
  return written;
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
  // copy would read its staged data by the very same steps. The components go in one
  // by one, each into the one record of their destination; the staged copy is
  // stripped, as packagers strip it, which changes the program after it is copied.
  struct Case {
    const char* name;
    bool staged;         // through DESTDIR, as packagers install
    const char* prefix;  // below the test's folder, or below the stage for a staged install
    bool started;
  } cases[] = {
      // A plain prefix, named outside ASCII as a user's home may be.
      {"non-ASCII prefix", false, "josé/.local", true},
      // Named loosely: the record names each file plainly, as the uninstall reads it.
      {"DESTDIR, stripped", true, "opt/./quandrel-game/", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Installfolder work;
    const Destination to = c.staged ? Destination{work.path() / "stage", fs::path("/") / c.prefix}
                                    : Destination{{}, work.path() / c.prefix};
    for (const auto& component : components()) {
      const Outcome installed =
          cmakeinstall(to, "--component " + component + (c.staged ? " --strip" : ""), work.path());
      EXPECT_EQ(installed.status, 0) << installed.said;
    }
    const fs::path installed = to.root();

    EXPECT_TRUE(fs::is_regular_file(installed / "bin/quandrel"));
    EXPECT_EQ(fs::file_size(installed / "bin/quandrel") < fs::file_size(BUILD / "quandrel"), c.staged);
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

    const Outcome uninstalled = makeuninstall(to, work.path());
    EXPECT_EQ(uninstalled.status, 0) << uninstalled.said;
    EXPECT_EQ(entriesbelow(installed), sharedfolders());
    if (cut != installed) {
      EXPECT_EQ(readfile(cut), "not the game's");
    }
  }
}

TEST(Assets, TheUninstallRemovesOnlyWhatTheInstallWroteFromWhereItWroteIt) {
  Installfolder work;
  // Both named with a command the shell would run, a reference and a function make
  // would expand (the last runs a command too), and a quote that would end the
  // shell's: make hands PREFIX and DESTDIR on as written, and nothing runs.
  const fs::path shellran = work.path() / "shell-ran", makeran = work.path() / "make-ran";
  const std::string read = "`touch " + shellran.string() + "`$(id)$(shell touch " + makeran.string() + ")\"";
  const auto nothingran = [&] {
    for (const fs::path& ran : {shellran, makeran}) EXPECT_FALSE(fs::exists(ran)) << ran;
  };
  const fs::path live = work.path() / ("live" + read);
  const Destination staged{work.path() / ("stage" + read), live};
  const Outcome installed = makeinstall(staged, work.path());
  nothingran();
  ASSERT_EQ(installed.status, 0) << installed.said;
  const fs::path stage = staged.root();
  ASSERT_TRUE(fs::is_regular_file(stage / "bin/quandrel")) << installed.said;

  // The same program at the live prefix, as another copy or a distribution's would be:
  // it is no file of this install, however alike.
  fs::create_directories(live / "bin");
  fs::copy_file(stage / "bin/quandrel", live / "bin/quandrel");
  // An installed file changed since the install wrote it.
  const fs::path changed = stage / "share/quandrel/data/manifest";
  std::ofstream(changed, std::ios::app) << "\n";
  const std::string edited = readfile(changed);

  // A DESTDIR left in the environment names no install: nothing was installed live.
  const Outcome unnamed = makeuninstall({{}, live}, work.path(), "DESTDIR=" + quoted(staged.destdir) + " ");
  EXPECT_NE(unnamed.status, 0);
  EXPECT_TRUE(contains(unnamed.said, "Nothing to uninstall: no install is recorded at " + live.string()))
      << unnamed.said;
  EXPECT_TRUE(fs::is_regular_file(stage / "bin/quandrel"));

  const Outcome uninstalled = makeuninstall(staged, work.path());
  EXPECT_EQ(uninstalled.status, 0) << uninstalled.said;
  EXPECT_TRUE(fs::is_regular_file(live / "bin/quandrel"));
  EXPECT_FALSE(fs::exists(stage / "bin/quandrel"));
  EXPECT_EQ(readfile(changed), edited);
  EXPECT_TRUE(contains(uninstalled.said, "Leaving " + changed.string() + ": it changed since the install wrote it"))
      << uninstalled.said;
  EXPECT_EQ(entriesbelow(stage),
            sharedfolders({"share/quandrel/", "share/quandrel/data/", "share/quandrel/data/manifest"}));

  // The record lists what is still installed, no more: a copy the user puts where the
  // program was is the user's.
  fs::copy_file(live / "bin/quandrel", stage / "bin/quandrel");
  const Outcome again = makeuninstall(staged, work.path());
  EXPECT_EQ(again.status, 0) << again.said;
  EXPECT_TRUE(fs::is_regular_file(stage / "bin/quandrel"));
  EXPECT_TRUE(contains(again.said, "Leaving " + changed.string() + ": it changed since the install wrote it"))
      << again.said;
  nothingran();
}

TEST(Assets, AnUninstallRecordNamingAFileOutsideItsInstallIsRefusedWhole) {
  Installfolder work;
  const Destination to{{}, work.path() / "prefix"};
  const Outcome installed = cmakeinstall(to, "--component game", work.path());
  ASSERT_EQ(installed.status, 0) << installed.said;
  const fs::path record = recordof(to);
  const std::string original = readfile(record);
  const fs::path program = to.prefix / "bin/quandrel";
  // A copy of the program outside the prefix: size and checksum match the record's.
  const fs::path victim = work.path() / "victim";
  fs::copy_file(program, victim);

  for (const fs::path& outside : {victim, to.prefix / "../victim"}) {
    SCOPED_TRACE(outside);
    std::string edited = original;
    edited.replace(edited.find("\t" + program.string() + "\n"), program.string().size() + 2,
                   "\t" + outside.string() + "\n");
    std::ofstream(record, std::ios::binary | std::ios::trunc) << edited;

    const Outcome refused = makeuninstall(to, work.path());
    EXPECT_NE(refused.status, 0);
    EXPECT_TRUE(contains(refused.said, "Refusing to uninstall")) << refused.said;
    EXPECT_TRUE(fs::is_regular_file(victim));
    EXPECT_TRUE(fs::is_regular_file(to.prefix / "share/quandrel/data/manifest"));
  }
}

TEST(Assets, AnInstalledGameWithoutItsDataStopsOnOneLineAndNeverTouchesTheSourceTree) {
  Installfolder work;
  const Destination to{{}, work.path() / "prefix"};
  const Outcome installed = cmakeinstall(to, "--component game", work.path());
  ASSERT_EQ(installed.status, 0) << installed.said;
  fs::remove_all(to.prefix / "share/quandrel");

  const Started run = start(to.prefix / "bin/quandrel", work.path());
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.said, "Quandrel cannot start: no data folder in " + (to.prefix / "share/quandrel").string() + "\n");
  for (const fs::path& tree : {SOURCE, BUILD}) {
    EXPECT_FALSE(contains(run.said, tree));
    EXPECT_FALSE(contains(run.touched, tree)) << run.touched;
  }
}

TEST(Assets, AnUninstallLeavesAndNamesEveryFolderHoldingWhatIsNotTheInstallsUnderAPrefixThatReadsAsAPattern) {
  Installfolder work;
  // Read as a pattern, "[old]" matches none of its own letters, and "?" and "*" match more.
  const Destination to{{}, work.path() / "g[old]mes?*"};
  // A folder where the desktop entry goes receives it, and the record must say so.
  const fs::path applications = to.prefix / "share/applications";
  fs::create_directories(applications / "quandrel.desktop");
  const Outcome installed = makeinstall(to, work.path());
  ASSERT_EQ(installed.status, 0) << installed.said;
  EXPECT_TRUE(fs::is_regular_file(applications / "quandrel.desktop/quandrel.desktop"));

  // A note of the user's in the data folder, a changed file there and one deeper.
  const fs::path data = to.prefix / "share/quandrel/data";
  const fs::path note = data / "note.txt", changed = data / "manifest", deeper = data / "graphics/terminal.png";
  std::ofstream(note) << "the user's own";
  for (const fs::path& file : {changed, deeper}) std::ofstream(file, std::ios::app) << "\n";
  const std::string edited = readfile(changed);

  const Outcome uninstalled = makeuninstall(to, work.path());
  EXPECT_EQ(uninstalled.status, 0) << uninstalled.said;
  EXPECT_EQ(readfile(note), "the user's own");
  EXPECT_EQ(readfile(changed), edited);
  for (const fs::path& file : {changed, deeper})
    EXPECT_TRUE(contains(uninstalled.said, "Leaving " + file.string() + ": it changed since the install wrote it"))
        << uninstalled.said;
  // Every folder left holding anything but folders left is named; the game's own
  // folder, which holds only data/, is not.
  for (const fs::path& folder : {data, data / "graphics"})
    EXPECT_TRUE(contains(uninstalled.said, "Leaving " + folder.string() + ": ")) << uninstalled.said;
  EXPECT_FALSE(contains(uninstalled.said, "Leaving " + (to.prefix / "share/quandrel").string() + ": "))
      << uninstalled.said;
  EXPECT_EQ(entriesbelow(to.prefix),
            sharedfolders({"share/applications/quandrel.desktop/", "share/quandrel/", "share/quandrel/data/",
                           "share/quandrel/data/graphics/", "share/quandrel/data/graphics/terminal.png",
                           "share/quandrel/data/manifest", "share/quandrel/data/note.txt"}));
}

TEST(Assets, ARefusedOrFailedInstallElsewhereLeavesAnEarlierInstallReachable) {
  // The plain uninstalls below remove the last install attempted: this test's own.
  const Turn turn;
  Installfolder earlier;
  const Destination good{{}, earlier.path() / "good"};
  const Outcome installed = makeinstall(good, earlier.path());
  ASSERT_EQ(installed.status, 0) << installed.said;
  const auto installedgood = entriesbelow(good.prefix);

  struct Case {
    const char* prefix;
    const char* destdir;  // below the test's folder, or none
    const char* why;
  } cases[] = {
      {"a;b", nullptr, "the prefix holds a ';', where CMake would split the list of installed files"},
      {"a[b", nullptr, "the prefix holds a '[' without its ']', where CMake would join the installed files into one"},
      {"a\\b", nullptr, "the prefix holds a '\\', which CMake takes for a '/'"},
      {"a\tb", nullptr, "the prefix holds a control character, which the install record cannot hold"},
      {"a\nb", nullptr, "the prefix holds a control character, which the install record cannot hold"},
      {"jos\xe9", nullptr, "the prefix is not valid UTF-8, which the install record is written in"},
      {"prefix", "stage;d", "the DESTDIR holds a ';', where CMake would split the list of installed files"},
      {"prefix", "stage\nd", "the DESTDIR holds a control character, which the install record cannot hold"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    Installfolder work;
    const Destination to = c.destdir ? Destination{work.path() / c.destdir, fs::path("/") / c.prefix}
                                     : Destination{{}, work.path() / c.prefix};
    const Outcome refused = makeinstall(to, earlier.path());
    EXPECT_NE(refused.status, 0);
    // Begun on a line of its own, and whole on it.
    EXPECT_TRUE(contains(refused.said, std::string("\n   Refusing to install: ") + c.why + "\n")) << refused.said;
    EXPECT_EQ(entriesbelow(work.path()), std::vector<std::string>{});
  }

  // The last install attempted was refused: a plain uninstall finds nothing of it to
  // remove, never the install before it, and names the installs recorded.
  const Outcome nothing = makeuninstall(earlier.path());
  EXPECT_NE(nothing.status, 0);
  EXPECT_TRUE(contains(nothing.said, "Nothing to uninstall: nothing is recorded of the last install attempted"))
      << nothing.said;
  EXPECT_TRUE(contains(nothing.said, "  PREFIX=" + good.prefix.string() + "\n")) << nothing.said;
  EXPECT_EQ(entriesbelow(good.prefix), installedgood);

  {
    // A file where the game's data folder goes: the program is written, then the
    // install fails, and a plain uninstall removes what it wrote.
    Installfolder work;
    const Destination failing{{}, work.path() / "failing"};
    fs::create_directories(failing.prefix / "share");
    std::ofstream(failing.prefix / "share/quandrel") << "in the way";
    const Outcome failed = makeinstall(failing, work.path());
    EXPECT_NE(failed.status, 0) << failed.said;
    ASSERT_TRUE(fs::is_regular_file(failing.prefix / "bin/quandrel"));

    const Outcome uninstalled = makeuninstall(work.path());
    EXPECT_EQ(uninstalled.status, 0) << uninstalled.said;
    EXPECT_EQ(entriesbelow(failing.prefix), (std::vector<std::string>{"bin/", "share/", "share/quandrel"}));
    EXPECT_EQ(entriesbelow(good.prefix), installedgood);
  }

  // Neither took the earlier install out of reach.
  const Outcome uninstalled = makeuninstall(good, earlier.path());
  EXPECT_EQ(uninstalled.status, 0) << uninstalled.said;
  EXPECT_EQ(entriesbelow(good.prefix), sharedfolders());
}

TEST(Assets, AReinstallThatFailsPartWayLeavesEveryFileOfBothInstallsReachable) {
  Installfolder work;
  const Destination to{{}, work.path() / "prefix"};
  const Outcome first = makeinstall(to, work.path());
  ASSERT_EQ(first.status, 0) << first.said;

  // A folder standing where a data file goes, halfway through the data as CMake copies
  // it: the re-install writes the program again, stripped this time, then the data
  // before that file, and fails there. The data after it is the first install's.
  const std::vector<fs::path> data = writtenbelow(first.said, to.prefix / "share/quandrel/data");
  ASSERT_GE(data.size(), 3u) << first.said;
  const fs::path obstacle = data[data.size() / 2];
  fs::remove(obstacle);
  fs::create_directories(obstacle / obstacle.filename());
  const Outcome failed = cmakeinstall(to, "--strip", work.path());
  EXPECT_NE(failed.status, 0) << failed.said;
  EXPECT_LT(fs::file_size(to.prefix / "bin/quandrel"), fs::file_size(BUILD / "quandrel"));

  const Outcome uninstalled = makeuninstall(to, work.path());
  EXPECT_EQ(uninstalled.status, 0) << uninstalled.said;
  EXPECT_TRUE(contains(uninstalled.said, "Leaving " + obstacle.string() + ": the install wrote a file there, not this"))
      << uninstalled.said;
  std::vector<std::string> left;
  fs::path folder;
  for (const auto& part : fs::relative(obstacle / obstacle.filename(), to.prefix))
    if ((folder /= part) != "share") left.push_back(folder.string() + "/");
  EXPECT_EQ(entriesbelow(to.prefix), sharedfolders(left));

  // Nothing of either install is left to remove, and a second uninstall says so.
  const Outcome again = makeuninstall(to, work.path());
  EXPECT_NE(again.status, 0);
  EXPECT_TRUE(contains(again.said, "Nothing to uninstall: no install is recorded at " + to.prefix.string()))
      << again.said;
}
