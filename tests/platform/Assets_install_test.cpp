// The installed game: `make install` and `make uninstall` through the Makefile's own
// recipes, into temporary prefixes, of this build and of a small stand-in built by the
// same install rules (tests/fixtures/installable), whose program carries a run path
// CMake rewrites as it installs it; the installed game started from an unrelated
// folder under strace. Every `make install` brings its build up to date first: one of
// the stand-in's builds through a make of CMake's, as a user's does; its other build,
// the one most tests install from, and this build (where `make test` made it) through
// Ninja. The package manager the install asks is a stand-in for dpkg-query
// (tests/fixtures/packagemanager), which holds no file unless a test gives it some.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/Spawnsignals.h"
#include "support/TempFolder.h"

extern char** environ;

namespace fs = std::filesystem;
using testsupport::readfile;
using testsupport::TempFolder;

namespace {

const fs::path SOURCE = fs::path(QUANDREL_TEST_DIR).parent_path();
const fs::path BUILD = QUANDREL_BUILD_DIR;
const fs::path INSTALLABLE = BUILD / "fixtures/installable-ninja";
// The same, built by a make as a user's build is.
const fs::path INSTALLABLEBYMAKE = BUILD / "fixtures/installable";
const fs::path RECORD = "share/quandrel/install-record";
const fs::path PACKAGEMANAGER = fs::path(QUANDREL_TEST_DIR) / "fixtures/packagemanager";

// The words that run a command as another user, which only root can, with setpriv.
const std::string ASNOBODY = "setpriv --reuid=nobody --regid=nogroup --clear-groups";
bool cantakeanotheruser() { return getuid() == 0 && std::system("setpriv --version >/dev/null 2>&1") == 0; }

// A word the shell takes for this text, whatever it holds.
std::string quoted(const std::string& text) {
  std::string word = "'";
  for (const char c : text) word += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return word + "'";
}
std::string quoted(const fs::path& path) { return quoted(path.string()); }


bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Where an install goes: below DESTDIR, if any, at the prefix, as DESTDIR users write it.
struct Destination {
  fs::path destdir;
  fs::path prefix;

  fs::path root() const { return destdir.string() + prefix.string(); }
  // The words of make's command line that name it.
  std::string named() const {
    return " PREFIX=" + quoted(prefix) + (destdir.empty() ? "" : " DESTDIR=" + quoted(destdir));
  }
};

// A test's folder, with folders of its own for the install's temporary files and for
// what each make says.
class Workfolder : public TempFolder {
 public:
  Workfolder() {
    fs::create_directories(temporary());
    fs::create_directories(logs());
  }
  fs::path temporary() const { return path() / "tmp"; }
  fs::path logs() const { return path() / "logs"; }
};

// The shell's words that start a make of the Makefile's own as a user runs it, with
// none of the install's values nor the variables of a make that runs the suite in its
// environment (a profiler, for one, sets PREFIX), only those given, with its temporary
// files in the test's folder, and with the stand-in package manager.
std::string makecommand(const Workfolder& work, const std::string& environment = "") {
  return "env -u PREFIX -u DESTDIR -u INSTALL_FROM -u COMPONENT -u STRIP -u MAKEFLAGS -u MAKELEVEL -u MFLAGS TMPDIR=" +
         quoted(work.temporary()) + " PATH=" + quoted(PACKAGEMANAGER) + ":\"$PATH\" " + environment + " make -C " +
         quoted(SOURCE);
}

// The processes of a process group, each with its program's name.
std::vector<std::pair<pid_t, std::string>> ingroup(pid_t group) {
  std::vector<std::pair<pid_t, std::string>> processes;
  std::error_code none;
  for (const auto& process : fs::directory_iterator("/proc", none)) {
    const std::string number = process.path().filename().string();
    if (number.find_first_not_of("0123456789") != std::string::npos) continue;
    const std::string line = readfile(process.path() / "stat");
    const size_t open = line.find('('), close = line.rfind(')');
    if (open == std::string::npos || close == std::string::npos) continue;
    std::istringstream after(line.substr(close + 1));
    std::string state;
    pid_t parent = 0, processgroup = 0;
    if (after >> state >> parent >> processgroup && processgroup == group)
      processes.push_back({std::stoi(number), line.substr(open + 1, close - open - 1)});
  }
  return processes;
}

// A make of the Makefile's own with these words, as a user runs it (makecommand). Run
// in a process group of its own, as a terminal runs it, so that a signal reaches every
// process of it as Ctrl-C's does.
class Make {
 public:
  Make(const std::string& words, const Workfolder& work, const std::string& environment = "")
      : log(work.logs() / ("make-" + std::to_string(++made) + ".log")) {
    const std::string command = "exec " + makecommand(work, environment) + " " + words;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    testsupport::defaultsignals(attributes, POSIX_SPAWN_SETPGROUP);
    posix_spawnattr_setpgroup(&attributes, 0);
    const char* argv[] = {"/bin/sh", "-c", command.c_str(), nullptr};
    EXPECT_EQ(posix_spawn(&pid, "/bin/sh", &actions, &attributes, const_cast<char* const*>(argv), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
  }
  ~Make() {
    if (status < 0) {
      kill(-pid, SIGKILL);
      waitpid(pid, nullptr, 0);
    }
  }
  Make(const Make&) = delete;
  Make& operator=(const Make&) = delete;

  // Whether it says this before it ends; one that neither says it nor ends within ten
  // minutes, however busy the machine, is stuck.
  bool says(const std::string& text) {
    for (int tries = 0; tries < 30000 && !contains(readfile(log), text) && !reaped(WNOHANG); ++tries)
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    return contains(readfile(log), text);
  }
  void signal(int number) const { kill(-pid, number); }
  // Goes on from the step it is paused at: its pause is a sleep that lasts until ended.
  void resume() const {
    for (const auto& [process, name] : ingroup(pid))
      if (name == "sleep") kill(process, SIGTERM);
  }
  // Its exit status once it ends, or 128 and the signal that ended it.
  int ended() {
    reaped(0);
    return status;
  }
  std::string said() const { return readfile(log); }
  // Its process group, which every process it starts joins.
  pid_t group() const { return pid; }

 private:
  // Whether it has ended, waiting for that with the options given.
  bool reaped(int options) {
    int how = 0;
    if (status < 0 && waitpid(pid, &how, options) == pid)
      status = WIFEXITED(how) ? WEXITSTATUS(how) : 128 + WTERMSIG(how);
    return status >= 0;
  }

  static inline int made = 0;
  fs::path log;
  pid_t pid = -1;
  int status = -1;
};

struct Outcome {
  int status;
  std::string said;
};

// A make run to its end. Whatever it says, none of it is bash's own complaint.
Outcome makerun(const std::string& words, const Workfolder& work, const std::string& environment = "") {
  Make make(words, work, environment);
  const int status = make.ended();
  const std::string said = make.said();
  EXPECT_FALSE(contains(said, "install.sh: line")) << said;
  return {status, said};
}

// `make install` from a build folder, with these words besides.
Outcome makeinstall(const fs::path& from, const Destination& to, const Workfolder& work,
                    const std::string& words = "") {
  return makerun("install INSTALL_FROM=" + quoted(from) + to.named() + words, work);
}
Outcome makeuninstall(const Destination& to, const Workfolder& work, const std::string& environment = "") {
  return makerun("uninstall INSTALL_FROM=" + quoted(INSTALLABLE) + to.named(), work, environment);
}

// Every entry below a folder, as paths relative to it, folders ending in "/", with
// each file's content, or its size where it is long; nothing when there is no folder.
std::map<std::string, std::string> treebelow(const fs::path& folder) {
  std::map<std::string, std::string> tree;
  std::error_code none;
  for (auto entry = fs::recursive_directory_iterator(folder, none); entry != fs::recursive_directory_iterator();
       entry.increment(none)) {
    const std::string name = entry->path().lexically_relative(folder).string();
    if (entry->is_directory())
      tree[name + "/"] = "";
    else if (const std::string content = readfile(entry->path()); content.size() < 256)
      tree[name] = content;
    else
      tree[name] = std::to_string(content.size()) + " bytes";
  }
  return tree;
}

// What the stand-in installs, below the destination.
const std::vector<std::string> INSTALLED = {"bin/quandrel",
                                            "share/applications/quandrel.desktop",
                                            "share/icons/hicolor/64x64/apps/quandrel.png",
                                            "share/man/man6/quandrel.6",
                                            "share/quandrel/data/CREDITS",
                                            "share/quandrel/data/graphics/fonts/verdana/verdana.ttf",
                                            "share/quandrel/data/graphics/picture.txt",
                                            "share/quandrel/data/icons/quandrel.png",
                                            "share/quandrel/data/licenses/stand-in.txt",
                                            "share/quandrel/data/manifest"};

// The lines a make says that are neither make's nor the recipe it echoes.
std::vector<std::string> scriptlines(const std::string& said) {
  std::vector<std::string> lines;
  std::istringstream text(said);
  for (std::string line; std::getline(text, line);)
    if (line.rfind("make", 0) != 0 && line.rfind("bash dist/install.sh", 0) != 0) lines.push_back(line);
  return lines;
}

// The paths a record lists, one for each line of a file.
std::vector<std::string> recorded(const fs::path& record) {
  std::vector<std::string> files;
  const std::string text = readfile(record);
  for (size_t at = 0; (at = text.find("\nfile\t", at)) != std::string::npos; ++at) {
    const size_t end = text.find('\n', at + 1);
    const std::string line = text.substr(at + 1, end - at - 1);
    files.push_back(line.substr(line.rfind('\t') + 1));
  }
  return files;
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
  const int status = std::system(("cd " + quoted(elsewhere) +
                                  " && SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy QUANDREL_EXIT_AFTER_FRAMES=3 "
                                  "ASAN_OPTIONS=detect_leaks=0 strace -f -qq --seccomp-bpf -e trace=file -o " +
                                  quoted(trace) + " " + quoted(program) + " >" + quoted(output) + " 2>&1")
                                     .c_str());
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, readfile(output), readfile(trace)};
}

// The components this tree can install: the icon only once `make assets` has drawn it.
std::vector<std::string> components() {
  if (fs::exists(SOURCE / "data/icons/quandrel.png")) return {"game", "icon"};
  return {"game"};
}

// A path cut at its first byte outside ASCII, as a reader that takes the text for
// ASCII cuts it; the path whole when it has none.
fs::path asciicut(const fs::path& path) {
  const std::string text = path.string();
  return text.substr(0, std::find_if(text.begin(), text.end(), [](unsigned char c) { return c > 127; }) - text.begin());
}

// A file's SHA-256, as sha256sum writes it.
std::string checksum(const fs::path& file) {
  FILE* pipe = popen(("sha256sum " + quoted(file)).c_str(), "r");
  char digest[65] = {};
  const size_t read = fread(digest, 1, 64, pipe);
  pclose(pipe);
  EXPECT_EQ(read, 64u);
  return digest;
}

// The entries directly in a folder.
std::vector<std::string> entriesin(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// The files the processes of a group hold an flock on, as the system lists its locks
// and the files each process has open.
std::vector<fs::path> lockedby(pid_t group) {
  std::set<std::pair<dev_t, ino_t>> locked;
  std::ifstream locks("/proc/locks");
  for (std::string line; std::getline(locks, line);) {
    // "1: FLOCK  ADVISORY  WRITE 1234 fd:01:5678 0 EOF"; one that waits reads "1: -> FLOCK".
    std::istringstream fields(line);
    std::string number, kind, advisory, mode, holder, where;
    fields >> number >> kind >> advisory >> mode >> holder >> where;
    unsigned major = 0, minor = 0;
    unsigned long inode = 0;
    if (kind == "FLOCK" && std::sscanf(where.c_str(), "%x:%x:%lu", &major, &minor, &inode) == 3)
      locked.insert({makedev(major, minor), inode});
  }
  std::vector<fs::path> files;
  std::error_code none;
  for (const auto& process : ingroup(group)) {
    for (const auto& open : fs::directory_iterator("/proc/" + std::to_string(process.first) + "/fd", none)) {
      struct stat file {};
      if (stat(open.path().c_str(), &file) == 0 && locked.count({file.st_dev, file.st_ino}))
        files.push_back(fs::read_symlink(open.path(), none));
    }
  }
  return files;
}

// A process that has ended but lingers unreaped as a zombie, as a killed run does
// while its parent is stopped: its parent, a sleep, never reaps it. It ends only once
// its parent is that sleep, as the shell before it may reap it. It goes with the sleep
// once it is out of scope.
class Zombie {
 public:
  Zombie()
      : pipe(popen(R"(exec sh -c 'sh -c "until read c </proc/\$PPID/comm && [ "\$c" = sleep ]; do :; done" & )"
                   R"(echo $! $$; exec sleep 60 >/dev/null')",
                   "r")) {
    EXPECT_EQ(std::fscanf(pipe, "%d %d", &pid, &parent), 2);
    for (int tries = 0; tries < 30000 && fields().at(0) != "Z"; ++tries)
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  ~Zombie() {
    kill(parent, SIGKILL);
    pclose(pipe);
  }
  Zombie(const Zombie&) = delete;
  Zombie& operator=(const Zombie&) = delete;

  // The name a run's staging folder takes: by its process and when that started.
  std::string stagename() const { return "quandrel-stage." + std::to_string(pid) + "-" + fields().at(19) + ".zombie"; }

 private:
  // The fields of its /proc/PID/stat after its name, from its state on.
  std::vector<std::string> fields() const {
    const std::string line = readfile("/proc/" + std::to_string(pid) + "/stat");
    std::istringstream after(line.substr(line.rfind(')') + 1));
    std::vector<std::string> all{std::istream_iterator<std::string>(after), std::istream_iterator<std::string>()};
    all.resize(std::max<size_t>(all.size(), 20));
    return all;
  }

  FILE* pipe;
  pid_t pid = 0, parent = 0;
};

}  // namespace

TEST(Assets, AnInstalledGameStartsFromAnyFolderOnItsInstalledDataAndUninstallsCleanly) {
  // Each start costs seconds under the sanitizers, so the game starts once, from the
  // install a user makes, the components one by one into one record, below a prefix
  // named outside ASCII as a user's home may be. The build folder gains nothing of
  // the install's but CMake's own list of what it installed.
  Workfolder work;
  const Destination to{{}, work.path() / "josé/.local"};
  std::vector<std::string> before = entriesin(BUILD);
  for (const auto& component : components()) {
    const Outcome installed = makeinstall(BUILD, to, work, " COMPONENT=" + component);
    ASSERT_EQ(installed.status, 0) << installed.said;
  }
  const fs::path installed = to.prefix;
  EXPECT_TRUE(fs::is_regular_file(installed / "bin/quandrel"));
  EXPECT_TRUE(fs::is_regular_file(installed / "share/quandrel/data/manifest"));
  EXPECT_TRUE(contains(readfile(installed / "share/applications/quandrel.desktop"), "\nExec=quandrel\n"));
  EXPECT_EQ(fs::is_regular_file(installed / "share/icons/hicolor/64x64/apps/quandrel.png"),
            components().back() == "icon");
  const auto files = recorded(installed / RECORD);
  EXPECT_EQ(std::count(files.begin(), files.end(), "bin/quandrel"), 1);
  EXPECT_EQ(std::count(files.begin(), files.end(), "share/icons/hicolor/64x64/apps/quandrel.png"),
            components().back() == "icon" ? 1 : 0);
  std::vector<std::string> after = entriesin(BUILD);
  for (auto* list : {&before, &after})
    list->erase(std::remove_if(list->begin(), list->end(),
                               [](const std::string& name) { return name.rfind("install_manifest", 0) == 0; }),
                list->end());
  EXPECT_EQ(after, before);

  // Started from elsewhere, the program must read its own installed data, not the
  // source tree it was built from, which holds data/ too.
  const Started run = start(installed / "bin/quandrel", work.path());
  EXPECT_EQ(run.status, 0) << run.said;
  EXPECT_TRUE(contains(run.said, "Reading data from " + (installed / "share/quandrel").string() + "\n")) << run.said;
  EXPECT_FALSE(contains(run.touched, SOURCE.string())) << run.touched;

  // A reader cutting the record at the first letter outside ASCII would remove this.
  const fs::path cut = asciicut(installed);
  std::ofstream(cut) << "not the game's";

  const Outcome uninstalled = makeuninstall(to, work);
  EXPECT_EQ(uninstalled.status, 0) << uninstalled.said;
  EXPECT_FALSE(fs::exists(work.path() / "josé")) << uninstalled.said;
  EXPECT_EQ(readfile(cut), "not the game's");
}

TEST(Assets, AStrippedStagedInstallOfAProgramWithARunPathLeavesNothingOnceUninstalled) {
  // CMake strips the program and rewrites its run path as it installs it; the record
  // holds the program as it is placed. The prefix is written loosely, as it may be.
  Workfolder work;
  const Destination to{work.path() / "stage", "/opt/./quandrel-game/"};
  const Outcome installed = makeinstall(INSTALLABLE, to, work, " STRIP=1");
  ASSERT_EQ(installed.status, 0) << installed.said;
  const fs::path program = work.path() / "stage/opt/quandrel-game/bin/quandrel";
  EXPECT_LT(fs::file_size(program), fs::file_size(INSTALLABLE / "quandrel"));
  EXPECT_EQ(recorded(work.path() / "stage/opt/quandrel-game" / RECORD), INSTALLED);

  const Outcome uninstalled = makeuninstall(to, work);
  EXPECT_EQ(uninstalled.status, 0) << uninstalled.said;
  EXPECT_FALSE(fs::exists(to.destdir)) << uninstalled.said;
}

TEST(Assets, AnInstallStoppedAtAnyPointLeavesOnlyWhatItsUninstallRemoves) {
  // Stopped before it takes its lock, with its folders made but no record, after its
  // record, and with two files placed and the others copied beside their targets, by
  // Ctrl-C or kill -9: all at once, as each waits. Where it made its folders, the next
  // install must finish it before the uninstall.
  struct Case {
    const char* point;
    int signal;
    const char* name;  // of the case, and of its destination
  } cases[] = {{"staged", SIGINT, "staged-SIGINT"},     {"staged", SIGKILL, "staged-SIGKILL"},
               {"folders", SIGKILL, "folders-SIGKILL"}, {"recorded", SIGINT, "recorded-SIGINT"},
               {"recorded", SIGKILL, "recorded-SIGKILL"}, {"placed-2", SIGINT, "placed-2-SIGINT"},
               {"placed-2", SIGKILL, "placed-2-SIGKILL"}};
  Workfolder work;
  // And the staging folder of a run killed earlier that lingers as a zombie.
  const Zombie killed;
  fs::create_directory(work.temporary() / killed.stagename());
  std::vector<std::unique_ptr<Make>> installs;
  std::vector<Destination> destinations;
  for (const auto& c : cases) {
    destinations.push_back({{}, work.path() / c.name});
    installs.push_back(
        std::make_unique<Make>("install INSTALL_FROM=" + quoted(INSTALLABLE) + destinations.back().named(), work,
                               "QUANDREL_INSTALL_PAUSE=" + std::string(c.point)));
  }
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].name);
    EXPECT_TRUE(installs[i]->says(std::string("Paused at ") + cases[i].point)) << installs[i]->said();
    installs[i]->signal(cases[i].signal);
    EXPECT_NE(installs[i]->ended(), 0);
  }
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].name);
    if (std::string(cases[i].point) == "folders") {
      const Outcome finished = makeinstall(INSTALLABLE, destinations[i], work);
      EXPECT_EQ(finished.status, 0) << finished.said;
    }
    makeuninstall(destinations[i], work);
    EXPECT_FALSE(fs::exists(destinations[i].prefix)) << treebelow(destinations[i].prefix).size();
  }
  // Nothing is left beside the destinations, nor a staging folder: the runs after a
  // kill clear those it left.
  EXPECT_EQ(entriesin(work.path()), (std::vector<std::string>{"logs", "tmp"}));
  EXPECT_EQ(entriesin(work.temporary()), std::vector<std::string>{});
}

TEST(Assets, OnlyTheRunThatHoldsTheLockLetsItGoAndNoOtherUserCanHoldOrMoveIt) {
  // One install holds the lock, paused inside it; two more wait for it and are stopped,
  // by Ctrl-C and by TERM, as they wait; a fourth must still wait, and install once the
  // first has gone.
  Workfolder work;
  fs::permissions(work.path(), fs::perms::others_read | fs::perms::others_exec, fs::perm_options::add);
  const Destination to{{}, work.path() / "prefix"};
  const std::string words = "install INSTALL_FROM=" + quoted(INSTALLABLE) + to.named();
  const std::string waiting = "Waiting for another install or uninstall at " + to.prefix.string() + " to end\n";
  Make holder(words, work, "QUANDREL_INSTALL_PAUSE=recorded");
  ASSERT_TRUE(holder.says("Paused at recorded")) << holder.said();

  // Another user can neither open the file locked nor write the folder it lies in, so
  // can neither hold the lock nor remove or replace it.
  const std::vector<fs::path> locked = lockedby(holder.group());
  EXPECT_FALSE(locked.empty());
  if (cantakeanotheruser()) {
    for (const fs::path& file : locked) {
      const std::string reach = ASNOBODY + " sh -c 'cat -- \"$1\" || test -w \"$2\"' sh " + quoted(file) + " " +
                                quoted(file.parent_path()) + " >/dev/null 2>&1";
      EXPECT_NE(std::system(reach.c_str()), 0) << file << " is within another user's reach";
    }
  }

  Make interrupted(words, work), terminated(words, work);
  for (const auto& [run, number] : {std::pair<Make*, int>{&interrupted, SIGINT}, {&terminated, SIGTERM}}) {
    EXPECT_TRUE(run->says(waiting)) << run->said();
    run->signal(number);
    EXPECT_NE(run->ended(), 0);
  }
  Make last(words, work);
  EXPECT_TRUE(last.says(waiting)) << last.said();
  EXPECT_FALSE(fs::exists(to.prefix / "bin/quandrel"));

  holder.signal(SIGTERM);
  EXPECT_NE(holder.ended(), 0);
  EXPECT_EQ(last.ended(), 0) << last.said();
  EXPECT_TRUE(fs::is_regular_file(to.prefix / "bin/quandrel")) << last.said();
}

TEST(Assets, AnUninstallWithoutPermissionKeepsItsRecordWholeForOneThatHasIt) {
  if (!cantakeanotheruser()) GTEST_SKIP() << "runs the uninstall as another user, which only root can, with setpriv";
  // A checkout in root's home, say, is out of the other user's reach altogether.
  if (std::system((ASNOBODY + " test -r " + quoted(SOURCE / "dist/install.sh") + " 2>/dev/null").c_str()) != 0)
    GTEST_SKIP() << "the source tree is out of another user's reach";
  Workfolder work;
  fs::permissions(work.path(), fs::perms::others_read | fs::perms::others_exec, fs::perm_options::add);
  const Destination to{{}, work.path() / "prefix"};
  const Outcome installed = makeinstall(INSTALLABLE, to, work);
  ASSERT_EQ(installed.status, 0) << installed.said;
  const std::string record = readfile(to.prefix / RECORD);

  // One line, the uninstall's own, says what stays and why.
  const Outcome refused = makerun("uninstall" + to.named(), work, ASNOBODY);
  EXPECT_NE(refused.status, 0) << refused.said;
  EXPECT_EQ(scriptlines(refused.said),
            std::vector<std::string>{"Cannot uninstall the install at " + to.prefix.string() + ": " +
                                     (to.prefix / "share/quandrel").string() +
                                     " cannot be written; every file of it stays, and its record"});
  EXPECT_EQ(readfile(to.prefix / RECORD), record);

  // Given the install whole, the other user uninstalls it as their own, all but the
  // prefix, which lies in a folder not theirs.
  ASSERT_EQ(std::system(("chown -R nobody: " + quoted(to.prefix)).c_str()), 0);
  const Outcome uninstalled = makerun("uninstall" + to.named(), work, ASNOBODY);
  EXPECT_EQ(uninstalled.status, 0) << uninstalled.said;
  EXPECT_EQ(entriesin(to.prefix), std::vector<std::string>{}) << uninstalled.said;
}

TEST(Assets, APrefixThroughASymlinkAndDotDotGoesWhereTheSystemResolvesIt) {
  // lnk/../e is deep/e to the system; e holds copies of the game's files, which are
  // no install's.
  Workfolder work;
  fs::create_directories(work.path() / "deep/sub");
  fs::create_directory_symlink("deep/sub", work.path() / "lnk");
  ASSERT_EQ(
      std::system(("cmake --install " + quoted(INSTALLABLE) + " --prefix " + quoted(work.path() / "e") + " >/dev/null")
                      .c_str()),
      0);
  const auto copies = treebelow(work.path() / "e");
  const Destination to{{}, work.path() / "lnk/../e"};
  const Outcome installed = makeinstall(INSTALLABLE, to, work);
  ASSERT_EQ(installed.status, 0) << installed.said;
  EXPECT_TRUE(fs::is_regular_file(work.path() / "deep/e/bin/quandrel"));

  const Outcome uninstalled = makeuninstall(to, work);
  EXPECT_EQ(uninstalled.status, 0) << uninstalled.said;
  EXPECT_FALSE(fs::exists(work.path() / "deep/e")) << uninstalled.said;
  EXPECT_EQ(treebelow(work.path() / "e"), copies);
}

TEST(Assets, TheInstallRefusesBeforeWritingAnythingWhereAFileItDidNotWriteStands) {
  struct Case {
    const char* name;
    const char* path;     // below the prefix
    bool folder;          // a folder stands there, not a file
    bool installedfirst;  // the user's edit of an installed file, kept by an uninstall
    const char* why;
  } cases[] = {
      {"the user's desktop entry", "share/applications/quandrel.desktop", false, false,
       "is not a file the game installed"},
      {"a folder at the desktop entry's path", "share/applications/quandrel.desktop", true, false,
       "is not a file the game installed"},
      {"a file where the install makes a folder", "share/quandrel/data/graphics", false, false,
       "stands where the install makes a folder"},
      {"the user's edit that an uninstall kept", "share/quandrel/data/manifest", false, true,
       "changed since the game installed it"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Workfolder work;
    const Destination to{{}, work.path() / "prefix"};
    const fs::path mine = to.prefix / c.path;
    if (c.installedfirst) {
      ASSERT_EQ(makeinstall(INSTALLABLE, to, work).status, 0);
      std::ofstream(mine, std::ios::app) << "the user's edit\n";
      EXPECT_EQ(makeuninstall(to, work).status, 0);
    } else if (c.folder) {
      fs::create_directories(mine / "inside");
    } else {
      fs::create_directories(mine.parent_path());
      std::ofstream(mine) << "the user's own\n";
    }
    const auto before = treebelow(to.prefix);

    const Outcome refused = makeinstall(INSTALLABLE, to, work);
    EXPECT_NE(refused.status, 0);
    EXPECT_TRUE(contains(refused.said, "Refusing to install: " + mine.string() + " " + c.why +
                                           "; remove or move it, then install again\n"))
        << refused.said;
    EXPECT_EQ(treebelow(to.prefix), before);
  }
}

TEST(Assets, WithoutAPrefixTheInstallAndTheUninstallTakeTheDefaultOne) {
  // Staged, so that the default prefix lies below the test's folder.
  Workfolder work;
  const fs::path stage = work.path() / "stage";
  const Outcome installed =
      makerun("install INSTALL_FROM=" + quoted(INSTALLABLE) + " DESTDIR=" + quoted(stage), work);
  ASSERT_EQ(installed.status, 0) << installed.said;
  EXPECT_TRUE(fs::is_regular_file(stage / "usr/local/bin/quandrel")) << installed.said;

  const Outcome uninstalled = makerun("uninstall DESTDIR=" + quoted(stage), work);
  EXPECT_EQ(uninstalled.status, 0) << uninstalled.said;
  EXPECT_FALSE(fs::exists(stage)) << uninstalled.said;
}

TEST(Assets, TheUninstallFindsTheInstallByItsDestinationAloneWithoutItsBuildFolder) {
  Workfolder work;
  const fs::path build = work.path() / "build";
  fs::copy(INSTALLABLEBYMAKE, build, fs::copy_options::recursive);
  const Destination staged{work.path() / "stage", work.path() / "live"};
  const Outcome installed = makeinstall(build, staged, work);
  ASSERT_EQ(installed.status, 0) << installed.said;
  EXPECT_TRUE(contains(installed.said, "\nInstalling into " + staged.root().string() + "\n")) << installed.said;
  fs::remove_all(build);
  // The same program at the live prefix, as another copy would be: no install's.
  fs::create_directories(staged.prefix / "bin");
  fs::copy_file(INSTALLABLE / "quandrel", staged.prefix / "bin/quandrel");

  // A PREFIX or DESTDIR that only the environment sets names no destination, for the
  // install and the uninstall alike: each refuses it, naming it, and changes nothing.
  const struct {
    std::string words, environment, refusal;
  } unnamed[] = {
      {"install INSTALL_FROM=" + quoted(build) + " PREFIX=" + quoted(staged.prefix),
       "DESTDIR=" + quoted(staged.destdir),
       "Refusing to install: only the environment sets DESTDIR=" + staged.destdir.string() +
           "; name the destination on make's command line (make install DESTDIR=" + staged.destdir.string() +
           ") or unset it\n"},
      {"uninstall DESTDIR=" + quoted(staged.destdir), "PREFIX=" + quoted(staged.prefix),
       "Refusing to uninstall: only the environment sets PREFIX=" + staged.prefix.string() +
           "; name the destination on make's command line (make uninstall PREFIX=" + staged.prefix.string() +
           ") or unset it\n"},
  };
  const auto stagedbefore = treebelow(staged.destdir), livebefore = treebelow(staged.prefix);
  for (const auto& run : unnamed) {
    const Outcome refused = makerun(run.words, work, run.environment);
    EXPECT_NE(refused.status, 0);
    EXPECT_TRUE(contains(refused.said, run.refusal)) << refused.said;
  }
  EXPECT_EQ(treebelow(staged.destdir), stagedbefore);
  EXPECT_EQ(treebelow(staged.prefix), livebefore);

  const Outcome uninstalled = makerun("uninstall INSTALL_FROM=" + quoted(build) + staged.named(), work);
  EXPECT_EQ(uninstalled.status, 0) << uninstalled.said;
  EXPECT_TRUE(contains(uninstalled.said, "\nUninstalling the install at " + staged.root().string() + "\n"))
      << uninstalled.said;
  EXPECT_FALSE(fs::exists(staged.destdir)) << uninstalled.said;
  EXPECT_TRUE(fs::is_regular_file(staged.prefix / "bin/quandrel"));
}

TEST(Assets, NoValueGivenToMakeInstallRunsACommand) {
  // Each named with a command the shell would run, a function make would expand (the
  // last runs a command too) and a quote that would end the shell's: the build folder
  // too, reached by a link so named, through the make that brings it up to date.
  Workfolder work;
  const fs::path shellran = work.path() / "shell-ran", makeran = work.path() / "make-ran";
  const std::string commands = "`touch " + shellran.string() + "`$(id)$(shell touch " + makeran.string() + ")\"";
  const fs::path from = work.path() / ("build" + commands);
  fs::create_directories(from.parent_path());
  fs::create_directory_symlink(INSTALLABLEBYMAKE, from);
  const Destination to{work.path() / ("stage" + commands), work.path() / ("live" + commands)};
  const Outcome installed = makeinstall(from, to, work);
  EXPECT_EQ(installed.status, 0) << installed.said;
  EXPECT_TRUE(contains(installed.said, "Built target quandrel")) << installed.said;
  EXPECT_TRUE(fs::is_regular_file(to.root() / "bin/quandrel")) << installed.said;
  const Outcome uninstalled = makerun("uninstall INSTALL_FROM=" + quoted(from) + to.named(), work);
  EXPECT_EQ(uninstalled.status, 0) << uninstalled.said;
  EXPECT_FALSE(fs::exists(to.destdir));
  for (const fs::path& ran : {shellran, makeran}) EXPECT_FALSE(fs::exists(ran)) << ran;
}

TEST(Assets, InstallsIntoOnePrefixAtOnceAndComponentsAllJoinOneRecord) {
  Workfolder work;
  const Destination to{{}, work.path() / "prefix"};
  const auto words = [&](const char* component) {
    return "install INSTALL_FROM=" + quoted(INSTALLABLE) + to.named() + " COMPONENT=" + component;
  };
  // The second finds the folder the first builds the prefix in beside it, and goes on
  // only once the first has put that in place.
  Make first(words("game"), work, "QUANDREL_INSTALL_PAUSE=folders");
  ASSERT_TRUE(first.says("Paused at folders")) << first.said();
  Make second(words("icon"), work, "QUANDREL_INSTALL_PAUSE=beside");
  ASSERT_TRUE(second.says("Paused at beside")) << second.said();
  first.resume();
  EXPECT_EQ(first.ended(), 0) << first.said();
  second.resume();
  EXPECT_EQ(second.ended(), 0) << second.said();
  std::vector<std::unique_ptr<Make>> installs;
  for (const char* component : {"game", "icon"}) installs.push_back(std::make_unique<Make>(words(component), work));
  for (auto& install : installs) EXPECT_EQ(install->ended(), 0) << install->said();
  EXPECT_EQ(recorded(to.prefix / RECORD), INSTALLED);

  const Outcome uninstalled = makeuninstall(to, work);
  EXPECT_EQ(uninstalled.status, 0) << uninstalled.said;
  EXPECT_FALSE(fs::exists(to.prefix)) << uninstalled.said;
}

TEST(Assets, AnInstallOverAnEarlierOneRemovesTheFilesOfItsComponentsItNoLongerPlacesWhereTheyAreAsPlaced) {
  // The record as an earlier build's install wrote it: two files of the game's that
  // this build does not install, one in a folder made for it, the other changed by
  // the user since.
  Workfolder work;
  const Destination to{{}, work.path() / "prefix"};
  ASSERT_EQ(makeinstall(INSTALLABLE, to, work).status, 0);
  const fs::path data = to.prefix / "share/quandrel/data";
  const fs::path gone = data / "old/gone.txt", changed = data / "changed.txt";
  const fs::path icon = to.prefix / "share/icons/hicolor/64x64/apps/quandrel.png";
  {
    std::ofstream record(to.prefix / RECORD, std::ios::app);
    for (const fs::path& file : {gone, changed}) {
      fs::create_directories(file.parent_path());
      std::ofstream(file) << "an earlier build's\n";
      const std::string rel = fs::relative(file, to.prefix).string();
      record << "file\t" << fs::file_size(file) << "\t" << checksum(file) << "\t" << rel << "\ncomponent\tgame\t" << rel
             << "\n";
    }
    record << "folder\tshare/quandrel/data/old\n";
  }
  std::ofstream(changed, std::ios::app) << "the user's edit\n";

  // The icon's install takes none of the game's files away.
  const Outcome iconinstalled = makeinstall(INSTALLABLE, to, work, " COMPONENT=icon");
  EXPECT_EQ(iconinstalled.status, 0) << iconinstalled.said;
  EXPECT_TRUE(fs::is_regular_file(gone)) << iconinstalled.said;
  EXPECT_FALSE(contains(iconinstalled.said, changed.string())) << iconinstalled.said;

  // The game's removes the file it placed and the folder made for it, and leaves and
  // names the one changed since, as it leaves the icon.
  const Outcome gameinstalled = makeinstall(INSTALLABLE, to, work, " COMPONENT=game");
  EXPECT_EQ(gameinstalled.status, 0) << gameinstalled.said;
  EXPECT_TRUE(contains(gameinstalled.said, "-- Removing: " + gone.string() + "\n")) << gameinstalled.said;
  EXPECT_FALSE(fs::exists(gone.parent_path())) << gameinstalled.said;
  EXPECT_TRUE(contains(gameinstalled.said, "Leaving " + changed.string() + ": it changed since the install wrote it\n"))
      << gameinstalled.said;
  EXPECT_TRUE(fs::is_regular_file(changed));
  EXPECT_TRUE(fs::is_regular_file(icon));
  const auto files = recorded(to.prefix / RECORD);
  for (const auto& [rel, times] : {std::pair<std::string, int>{"share/quandrel/data/old/gone.txt", 0},
                                   {"share/quandrel/data/changed.txt", 1},
                                   {"share/icons/hicolor/64x64/apps/quandrel.png", 1}})
    EXPECT_EQ(std::count(files.begin(), files.end(), rel), times) << rel;
  EXPECT_FALSE(contains(readfile(to.prefix / RECORD), "\nfolder\tshare/quandrel/data/old\n"));
}

TEST(Assets, AnInstallThatCannotWriteChangesNothingAndSaysSoOnceButOneWithNothingToPlaceSucceeds) {
  if (std::system("unshare -m true 2>/dev/null") != 0) GTEST_SKIP() << "needs a mount namespace for a disk of its own";
  // A small disk of its own, in a mount namespace of its own: the game installed, the
  // disk made read-only, where the game installs again with nothing to place, and a
  // fresh install below it fails; then, writable again but full, the icon's install
  // fails at its record; once there is room again the uninstall removes everything.
  Workfolder work;
  const Destination to{{}, work.path() / "disk"};
  fs::create_directories(to.prefix);
  const fs::path before = work.path() / "record-before", after = work.path() / "record-after";
  const fs::path more = to.prefix / "more";
  const std::string make = makecommand(work) + " INSTALL_FROM=" + quoted(INSTALLABLE) + to.named();
  const std::string disk = quoted(to.prefix), record = quoted(to.prefix / RECORD);
  const std::string script =
      "mount -t tmpfs -o size=1m tmpfs " + disk + " || exit 99; " + make + " install COMPONENT=game && cp " + record +
      " " + quoted(before) + " && mount -o remount,ro " + disk + " && { " + make +
      " install COMPONENT=game; echo \"read-only install: $?\"; " + make + " install PREFIX=" + quoted(more) +
      "; echo \"read-only fresh install: $?\"; mount -o remount,rw " + disk + "; } && { dd if=/dev/zero of=" +
      quoted(to.prefix / "filler") + " bs=4k 2>/dev/null; " + make +
      " install COMPONENT=icon; echo \"icon install: $?\"; }; cp " + record + " " + quoted(after) + "; ls " +
      quoted(to.prefix / "share") + "; rm " + quoted(to.prefix / "filler") + " && " + make +
      " uninstall && echo \"left: $(find " + disk + " -mindepth 1 | wc -l)\"";
  const fs::path log = work.path() / "disk.log";
  const int status = std::system(("unshare -m sh -c " + quoted(script) + " >" + quoted(log) + " 2>&1").c_str());
  const std::string said = readfile(log);
  if (WIFEXITED(status) && WEXITSTATUS(status) == 99) GTEST_SKIP() << "cannot mount a small disk here: " << said;
  EXPECT_TRUE(contains(said, "read-only install: 0\n")) << said;
  EXPECT_TRUE(contains(said, "read-only fresh install: 2\n")) << said;
  const std::string cannot =
      "\nCannot install into " + more.string() + ": " + to.prefix.string() + " cannot be written; nothing was changed\n";
  EXPECT_EQ(said.find(cannot), said.rfind(cannot)) << said;
  EXPECT_NE(said.find(cannot), std::string::npos) << said;
  EXPECT_TRUE(contains(said, "Cannot install: the install record " + (to.prefix / RECORD).string() +
                                 " cannot be written; nothing was placed"))
      << said;
  EXPECT_FALSE(contains(said, "icon install: 0")) << said;
  EXPECT_FALSE(contains(said, "\nicons\n")) << said;
  for (const char* notours : {"mkdir:", "install.sh: line"}) EXPECT_FALSE(contains(said, notours)) << said;
  EXPECT_EQ(readfile(after), readfile(before));
  EXPECT_TRUE(contains(said, "left: 0\n")) << said;
}

TEST(Assets, AnEmptyPrefixAndFoldersTheRecordCannotCarryAreRefusedBeforeAnythingIsWritten) {
  struct Case {
    const char* prefix;
    const char* destdir;  // below the test's folder, or none
    const char* why;
  } cases[] = {
      {"", nullptr, "PREFIX is empty; name the folder to install below, such as PREFIX=/usr/local"},
      {"a;b", nullptr, "the prefix holds a ';', where CMake would split the list of installed files"},
      {"a[b", nullptr, "the prefix holds a '[' without its ']', where CMake would join the installed files into one"},
      {"a\\b", nullptr, "the prefix holds a '\\', which CMake takes for a '/'"},
      {"a\tb", nullptr, "the prefix holds a control character, which the install record cannot hold"},
      {"a\nb", nullptr, "the prefix holds a control character, which the install record cannot hold"},
      {"jos\xe9", nullptr, "the prefix is not valid UTF-8, which the install record is written in"},
      {"prefix", "stage;d", "the DESTDIR holds a ';', where CMake would split the list of installed files"},
      {"prefix", "stage\nd", "the DESTDIR holds a control character, which the install record cannot hold"},
  };
  Workfolder work;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    const Destination to = c.destdir ? Destination{work.path() / c.destdir, fs::path("/") / c.prefix}
                                     : Destination{{}, *c.prefix ? work.path() / c.prefix : fs::path()};
    const Outcome refused = makeinstall(INSTALLABLE, to, work);
    EXPECT_NE(refused.status, 0);
    EXPECT_TRUE(contains(refused.said, std::string("\nRefusing to install: ") + c.why + "\n")) << refused.said;
    if (!to.prefix.empty()) {
      EXPECT_FALSE(fs::exists(c.destdir ? to.destdir : to.prefix));
    }
  }
  const Outcome refused = makeuninstall({{}, ""}, work);
  EXPECT_NE(refused.status, 0);
  EXPECT_TRUE(contains(refused.said,
                       "\nRefusing to uninstall: PREFIX is empty; name the folder to uninstall below, "
                       "such as PREFIX=/usr/local\n"))
      << refused.said;
}

TEST(Assets, ARecordOfAnEarlierLayoutInTheBuildFolderIsReadByTheInstallAndTheUninstall) {
  // Both earlier layouts: one record for each destination in install_records/, and
  // one for the last install in install_record.txt; each lists a desktop entry as an
  // earlier install wrote it.
  for (const char* layout : {"install_records/0123.txt", "install_record.txt"}) {
    SCOPED_TRACE(layout);
    Workfolder work;
    const fs::path build = work.path() / "build";
    fs::copy(INSTALLABLEBYMAKE, build, fs::copy_options::recursive);
    const Destination to{{}, work.path() / "prefix"};
    const fs::path entry = to.prefix / "share/applications/quandrel.desktop", record = build / layout;
    const auto earlierinstall = [&] {
      fs::create_directories(entry.parent_path());
      std::ofstream(entry) << "an earlier desktop entry\n";
      fs::create_directories(record.parent_path());
      std::ofstream(record) << "destdir\t\nprefix\t" << to.prefix.string() << "\nowned\tshare/quandrel\nfile\t25\t"
                            << checksum(entry) << "\t" << entry.string() << "\n";
    };
    earlierinstall();

    const Outcome installed = makeinstall(build, to, work);
    EXPECT_EQ(installed.status, 0) << installed.said;
    EXPECT_TRUE(contains(installed.said, "Reading the earlier install record " + record.string())) << installed.said;
    EXPECT_FALSE(fs::exists(record));
    EXPECT_EQ(recorded(to.prefix / RECORD), INSTALLED);

    // Once more, with only the earlier install in place: the uninstall reads its
    // record and removes what it lists.
    ASSERT_EQ(makeuninstall(to, work).status, 0);
    earlierinstall();
    const Outcome uninstalled = makerun("uninstall INSTALL_FROM=" + quoted(build) + to.named(), work);
    EXPECT_EQ(uninstalled.status, 0) << uninstalled.said;
    EXPECT_TRUE(contains(uninstalled.said, "Reading the earlier install record " + record.string()))
        << uninstalled.said;
    EXPECT_FALSE(fs::exists(entry));
    EXPECT_FALSE(fs::exists(record));
  }
}

TEST(Assets, AnUninstallRecordNamingAFileOutsideItsInstallIsRefusedWhole) {
  Workfolder work;
  const Destination to{{}, work.path() / "prefix"};
  ASSERT_EQ(makeinstall(INSTALLABLE, to, work).status, 0);
  const fs::path record = to.prefix / RECORD;
  const std::string original = readfile(record);
  // A copy of the program outside the prefix: size and checksum match the record's.
  const fs::path victim = work.path() / "victim";
  fs::copy_file(to.prefix / "bin/quandrel", victim);

  for (const std::string& outside : {victim.string(), std::string("../victim"), std::string("bin/../../victim")}) {
    SCOPED_TRACE(outside);
    std::string edited = original;
    edited.replace(edited.find("\tbin/quandrel\n"), 14, "\t" + outside + "\n");
    std::ofstream(record, std::ios::binary | std::ios::trunc) << edited;

    const Outcome refused = makeuninstall(to, work);
    EXPECT_NE(refused.status, 0);
    EXPECT_TRUE(contains(refused.said,
                         "Refusing to uninstall: " + record.string() + " has a line that is not an install record's"))
        << refused.said;
    EXPECT_TRUE(fs::is_regular_file(victim));
    EXPECT_TRUE(fs::is_regular_file(to.prefix / "share/quandrel/data/manifest"));
  }
}

TEST(Assets, APlainCmakeInstallWritesNoRecordAndItsGameWithoutDataStopsOnOneLine) {
  Workfolder work;
  const fs::path prefix = work.path() / "prefix";
  ASSERT_EQ(
      std::system(("cmake --install " + quoted(BUILD) + " --component game --prefix " + quoted(prefix) + " >/dev/null")
                      .c_str()),
      0);
  EXPECT_FALSE(fs::exists(prefix / RECORD));
  fs::remove_all(prefix / "share/quandrel");

  const Started run = start(prefix / "bin/quandrel", work.path());
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.said, "Quandrel cannot start: no data folder in " + (prefix / "share/quandrel").string() + "\n");
  for (const fs::path& tree : {SOURCE, BUILD}) {
    EXPECT_FALSE(contains(run.said, tree.string()));
    EXPECT_FALSE(contains(run.touched, tree.string())) << run.touched;
  }
}

TEST(Assets, AnUninstallLeavesAndNamesWhatIsNotTheInstallsAndWhatAPackageHoldsUnderAPrefixThatReadsAsAPattern) {
  Workfolder work;
  // Read as a pattern, "[old]" matches none of its own letters, and "?" and "*" match more.
  const Destination to{{}, work.path() / "g[old]mes?*"};
  ASSERT_EQ(makeinstall(INSTALLABLE, to, work).status, 0);

  // A note of the user's in the data folder, a changed file there and one deeper.
  const fs::path data = to.prefix / "share/quandrel/data";
  const fs::path note = data / "note.txt", changed = data / "manifest", deeper = data / "graphics/picture.txt";
  std::ofstream(note) << "the user's own";
  for (const fs::path& file : {changed, deeper}) std::ofstream(file, std::ios::app) << "\n";
  // The package manager lists the program as a package's, as it does once a package
  // took the installed files over (its program differs, stripped), and a file
  // elsewhere that the desktop entry's path, read as a pattern, would match.
  const fs::path program = to.prefix / "bin/quandrel", entry = to.prefix / "share/applications/quandrel.desktop";
  std::ofstream(program, std::ios::app) << "the package's";
  const fs::path packaged = work.path() / "packaged";
  std::ofstream(packaged) << "quandrel: " << program.string() << "\nquandrel: "
                          << (work.path() / "gomesXY/share/applications/quandrel.desktop").string() << "\n";
  const std::string packagemanager = "STANDIN_PACKAGE_FILES=" + quoted(packaged);

  const Outcome uninstalled = makeuninstall(to, work, packagemanager);
  EXPECT_EQ(uninstalled.status, 0) << uninstalled.said;
  for (const fs::path& file : {changed, deeper})
    EXPECT_TRUE(contains(uninstalled.said, "Leaving " + file.string() + ": it changed since the install wrote it\n"))
        << uninstalled.said;
  EXPECT_TRUE(contains(uninstalled.said, "Leaving " + program.string() + ": the package quandrel holds it\n"))
      << uninstalled.said;
  EXPECT_TRUE(contains(uninstalled.said, "-- Removing: " + entry.string() + "\n")) << uninstalled.said;
  // Every folder left holding anything but folders left, the record and the package's
  // file is named; share/quandrel, which holds only data/ and the record, is not.
  for (const fs::path& folder : {data, data / "graphics"})
    EXPECT_TRUE(contains(uninstalled.said, "Leaving " + folder.string() + ": Directory not empty\n"))
        << uninstalled.said;
  for (const fs::path& folder : {to.prefix / "share/quandrel", to.prefix / "bin"})
    EXPECT_FALSE(contains(uninstalled.said, "Leaving " + folder.string() + ":")) << uninstalled.said;
  // The package's file is the package manager's now: no longer the record's.
  EXPECT_EQ(recorded(to.prefix / RECORD),
            (std::vector<std::string>{"share/quandrel/data/graphics/picture.txt", "share/quandrel/data/manifest"}));

  // The changed files put back as they were installed, the next uninstall removes
  // them, and with the note gone only the package's file is left.
  for (const fs::path& file : {changed, deeper}) {
    std::string text = readfile(file);
    text.pop_back();
    std::ofstream(file, std::ios::trunc) << text;
  }
  fs::remove(note);
  const Outcome again = makeuninstall(to, work, packagemanager);
  EXPECT_EQ(again.status, 0) << again.said;
  std::vector<std::string> left;
  for (const auto& [path, content] : treebelow(to.prefix)) left.push_back(path);
  EXPECT_EQ(left, (std::vector<std::string>{"bin/", "bin/quandrel"})) << again.said;
}

TEST(Assets, NoOtherUsersFolderFileLinkOrAccessListOnTheWaySteersAnInstallOrAnUninstall) {
  if (!cantakeanotheruser()) GTEST_SKIP() << "plants another user's files, which only root can, with setpriv";
  // Each case's prefix P is nobody's, or root's with one folder lent to nobody for
  // their plants, then taken back; or it is reached through a link. Outside it, O
  // holds root's own: a file, an empty folder and a copy of the stand-in's graphics.
  // The shell's "record" writes a record naming a file and a folder as an install's,
  // with the file's size and sum.
  struct Case {
    const char* name;
    bool installed;     // the game installed by root first
    const char* asroot;  // what root does first, with W the case's folder
    const char* lent;    // the folder below P lent to nobody (P itself for "."), if any
    const char* asnobody;
    const char* found;   // what the one line names, below the case's folder
    const char* why;
    std::vector<std::string> runs;
    const char* prefix = "P";  // as make's command line names it, below the case's folder
  } cases[] = {
      {"their record in their prefix", false, "chown nobody: \"$P\"", nullptr,
       "mkdir -p \"$P/share/quandrel\" && ln -s \"$O\" \"$P/evil\" && "
       "record evil/victim evil/emptydir >\"$P/share/quandrel/install-record\"",
       "P", "the folder %s is the user nobody's", {"uninstall", "install"}},
      {"their share/quandrel in their prefix", false, "chown nobody: \"$P\"", nullptr,
       "mkdir \"$P/share\" && ln -s \"$O\" \"$P/share/quandrel\"", "P", "the folder %s is the user nobody's",
       {"install"}},
      {"their record's temporary in their prefix", false, "chown nobody: \"$P\"", nullptr,
       "mkdir -p \"$P/share/quandrel\" && ln -s \"$O/victim\" \"$P/share/quandrel/.install-record.new\"", "P",
       "the folder %s is the user nobody's", {"install"}},
      {"their share/quandrel", false, "mkdir \"$P/share\"", "share", "ln -s \"$O\" \"$P/share/quandrel\"",
       "P/share/quandrel", "the link %s is the user nobody's", {"install"}},
      {"their record", false, "mkdir -p \"$P/share/quandrel\" && ln -s \"$O\" \"$P/evil\"", "share/quandrel",
       "record evil/victim evil/emptydir >\"$P/share/quandrel/install-record\"", "P/share/quandrel/install-record",
       "the file %s is the user nobody's", {"uninstall", "install"}},
      {"their record's temporary", false, "mkdir -p \"$P/share/quandrel\"", "share/quandrel",
       "ln -s \"$O/victim\" \"$P/share/quandrel/.install-record.new\"", "P/share/quandrel/.install-record.new",
       "the link %s is the user nobody's", {"install"}},
      {"their lock", true, "", "share/quandrel",
       "rm -f \"$P/share/quandrel/.install-lock\" && : >\"$P/share/quandrel/.install-lock\"",
       "P/share/quandrel/.install-lock", "the file %s is the user nobody's", {"uninstall"}},
      {"their folder to build the install's in", false, "", ".",
       "mkdir \"$P/.share.quandrel-new\" && ln -s \"$O\" \"$P/.share.quandrel-new/quandrel\"", "P/.share.quandrel-new",
       "the folder %s is the user nobody's", {"install"}},
      {"their link on a recorded path", true, "", "share/quandrel/data",
       "mv \"$P/share/quandrel/data/graphics\" \"$P/share/quandrel/data/moved\" && "
       "ln -s \"$O/graphics\" \"$P/share/quandrel/data/graphics\"",
       "P/share/quandrel/data/graphics", "the link %s is the user nobody's", {"uninstall"}},
      {"their link where the install places a file", false, "", ".", "ln -s \"$O\" \"$P/bin\"", "P/bin",
       "the link %s is the user nobody's", {"install"}},
      {"root's link to their folder", false,
       "mkdir \"$O/theirs\" && chown nobody: \"$O/theirs\" && ln -s \"$O/theirs\" \"$P/share\"", nullptr,
       "", "O/theirs", "the folder %s is the user nobody's", {"install"}},
      {"a prefix every user can write", false, "chmod 0777 \"$P\"", nullptr, "", "P",
       "the folder %s can be written by every user", {"install"}},
      {"root's prefix in their folder", false, "chown nobody: \"$P/..\"", nullptr, "", ".",
       "the folder %s is the user nobody's", {"uninstall", "install"}},
      {"their link at the prefix as written", true,
       "mv \"$P\" \"$O/R\" && ln -s \"$O/R\" \"$P\" && chown -h nobody: \"$P\"", nullptr, "", "P",
       "the link %s is the user nobody's", {"uninstall", "install"}},
      {"their link in the middle of the prefix as written", false,
       "mkdir \"$O/R\" && ln -s \"$O/R\" \"$W/L\" && chown -h nobody: \"$W/L\"", nullptr, "", "L",
       "the link %s is the user nobody's", {"install"}, "L/P"},
      {"root's link through their link", false,
       "rmdir \"$P\" && mkdir \"$O/R\" && ln -s \"$O/R\" \"$O/theirs\" && chown -h nobody: \"$O/theirs\" && "
       "ln -s \"$O/theirs\" \"$P\"",
       nullptr, "", "O/theirs", "the link %s is the user nobody's", {"install"}},
      {"their link at a recorded file", true, "", "share/quandrel/data",
       "rm \"$P/share/quandrel/data/manifest\" && ln -s \"$O/victim\" \"$P/share/quandrel/data/manifest\"",
       "P/share/quandrel/data/manifest", "the link %s is the user nobody's", {"uninstall", "install"}},
      {"an access list that lets them write the folder above", true, "setfacl -m u:nobody:rwx \"$W\"", nullptr, "",
       ".", "the folder %s can be written by other users through its access list", {"uninstall", "install"}},
      {"an access list the folders the install makes would take on", false, "setfacl -d -m u:nobody:rwx \"$P\"",
       nullptr, "", "P/.share.quandrel-new",
       "the folder %s can be written by other users through its access list", {"install"}},
      {"a record every user can write, sticky as only a folder's bit counts", true,
       "chmod 1666 \"$P/share/quandrel/install-record\"", nullptr, "", "P/share/quandrel/install-record",
       "the file %s can be written by every user", {"uninstall", "install"}},
  };
  Workfolder work;
  fs::permissions(work.path(), fs::perms::others_read | fs::perms::others_exec, fs::perm_options::add);
  // One install, copied where a case needs the game installed: its record names its
  // files from the prefix.
  const Destination installed{{}, work.path() / "installed"};
  ASSERT_EQ(makeinstall(INSTALLABLE, installed, work).status, 0);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path folder = work.path() / c.name, outside = folder / "O", planted = folder / "P";
    const Destination to{{}, folder / c.prefix};
    fs::create_directories(outside / "emptydir");
    fs::create_directories(planted);
    std::ofstream(outside / "victim") << "root's own\n";
    if (c.installed) {
      fs::copy(installed.prefix, planted, fs::copy_options::recursive);
      fs::copy(planted / "share/quandrel/data/graphics", outside / "graphics", fs::copy_options::recursive);
    }
    const std::string shell =
        "W=" + quoted(folder) + " P=" + quoted(planted) + " O=" + quoted(outside) +
        "; record() { printf 'quandrel install record\\nfile\\t%s\\t%s\\t%s\\nfolder\\t%s\\n' "
        "\"$(stat -c %s \"$O/victim\")\" \"$(sha256sum <\"$O/victim\" | cut -c1-64)\" \"$1\" \"$2\"; }; ";
    const std::string lent = c.lent ? quoted(planted / c.lent) : "";
    const std::string plant = shell + (*c.asroot ? c.asroot : "true") +
                              (c.lent ? " && chown nobody: " + lent : "") + " && " + ASNOBODY + " sh -c " +
                              quoted(shell + c.asnobody) + (c.lent ? " && chown root: " + lent : "");
    ASSERT_EQ(std::system(plant.c_str()), 0) << plant;
    const auto before = treebelow(folder);

    std::string found = c.why;
    fs::path named = (folder / c.found).lexically_normal();
    if (!named.has_filename()) named = named.parent_path();
    found.replace(found.find("%s"), 2, named.string());
    for (const std::string& run : c.runs) {
      const Outcome refused = run == "install" ? makeinstall(INSTALLABLE, to, work) : makeuninstall(to, work);
      EXPECT_NE(refused.status, 0);
      EXPECT_TRUE(contains(refused.said, "\nRefusing to " + run + ": " + found + "; nothing was changed\n"))
          << refused.said;
      EXPECT_EQ(treebelow(folder), before);
    }
  }
}

TEST(Assets, RootsOwnLinkedShareAndAStaffWritableDestinationInstallAndUninstall) {
  // A share that root made a link to another of root's folders, and a destination
  // its group may write, as Debian's /usr/local is for the group staff.
  struct Case {
    const char* name;
    const char* setup;  // in the shell, with P the prefix and W the case's folder
    std::vector<std::string> left;  // below W once uninstalled
  } cases[] = {
      {"linked share", "mkdir \"$W/elsewhere\" && ln -s \"$W/elsewhere\" \"$P/share\"",
       {"P/", "P/share/", "elsewhere/"}},
      {"staff's destination", "chown root:staff \"$P\" && chmod 2775 \"$P\"", {"P/"}},
  };
  if (getuid() != 0 || std::system("getent group staff >/dev/null") != 0)
    GTEST_SKIP() << "gives a folder to the group staff, which only root can";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Workfolder work;
    const Destination to{{}, work.path() / "P"};
    fs::create_directories(to.prefix);
    ASSERT_EQ(std::system(("W=" + quoted(work.path()) + " P=" + quoted(to.prefix) + "; " + c.setup).c_str()), 0);
    const Outcome installed = makeinstall(INSTALLABLE, to, work);
    EXPECT_EQ(installed.status, 0) << installed.said;
    EXPECT_EQ(recorded(to.prefix / RECORD), INSTALLED);
    const Outcome uninstalled = makeuninstall(to, work);
    EXPECT_EQ(uninstalled.status, 0) << uninstalled.said;
    fs::remove_all(work.logs());
    fs::remove_all(work.temporary());
    std::vector<std::string> left;
    for (const auto& [path, content] : treebelow(work.path())) left.push_back(path);
    EXPECT_EQ(left, c.left) << uninstalled.said;
  }
}

TEST(Assets, TheRecordsTemporaryIsWrittenAnewNeverThroughWhatStandsThereAndOneLeftGoesWithTheNextRun) {
  Workfolder work;
  const Destination to{{}, work.path() / "prefix"};
  const fs::path victim = work.path() / "victim", temporary = to.prefix / "share/quandrel/.install-record.new";
  std::ofstream(victim) << "root's own\n";
  // A link put where the install writes its record's temporary while it installs.
  Make install("install INSTALL_FROM=" + quoted(INSTALLABLE) + to.named(), work, "QUANDREL_INSTALL_PAUSE=recorded");
  ASSERT_TRUE(install.says("Paused at recorded")) << install.said();
  fs::create_symlink(victim, temporary);
  install.resume();
  EXPECT_EQ(install.ended(), 0) << install.said();
  EXPECT_EQ(readfile(victim), "root's own\n");
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(to.prefix / RECORD)));
  EXPECT_EQ(recorded(to.prefix / RECORD), INSTALLED);

  // One a stopped run left, which an install with nothing else to do clears.
  std::ofstream(temporary) << "a stopped run's";
  const Outcome again = makeinstall(INSTALLABLE, to, work);
  EXPECT_EQ(again.status, 0) << again.said;
  EXPECT_FALSE(fs::exists(fs::symlink_status(temporary)));
}

TEST(Assets, NoOrderOfAnEndingUninstallAndAStartingInstallLeavesAFolderNoRecordNames) {
  // The uninstall paused before its record and lock go, and once they have gone with
  // its folders still there; the install starts then, waiting for the lock only in the
  // first. The cases run side by side, each in a prefix named by its pause.
  const struct {
    const char* pause;
    bool waits;
  } cases[] = {{"unlocking", true}, {"unlocked", false}};
  Workfolder work;
  std::vector<Destination> to;
  std::vector<std::unique_ptr<Make>> installs, uninstalls;
  // One install, copied for the others: its record names its files from the prefix.
  for (const auto& c : cases) to.push_back({{}, work.path() / c.pause});
  ASSERT_EQ(makeinstall(INSTALLABLE, to[0], work).status, 0);
  for (size_t i = 0; i < std::size(cases); ++i) {
    if (i > 0) fs::copy(to[0].prefix, to[i].prefix, fs::copy_options::recursive);
    uninstalls.push_back(std::make_unique<Make>("uninstall" + to[i].named(), work,
                                                std::string("QUANDREL_INSTALL_PAUSE=") + cases[i].pause));
  }
  for (size_t i = 0; i < std::size(cases); ++i) {
    ASSERT_TRUE(uninstalls[i]->says(std::string("Paused at ") + cases[i].pause)) << uninstalls[i]->said();
    installs.push_back(std::make_unique<Make>("install INSTALL_FROM=" + quoted(INSTALLABLE) + to[i].named(), work));
  }
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].pause);
    Make& install = *installs[i];
    Make& uninstall = *uninstalls[i];
    if (cases[i].waits)
      EXPECT_TRUE(install.says("Waiting for another install or uninstall at " + to[i].prefix.string() + " to end\n"))
          << install.said();
    else
      EXPECT_EQ(install.ended(), 0) << install.said();
    uninstall.resume();
    EXPECT_EQ(uninstall.ended(), 0) << uninstall.said();
    EXPECT_EQ(install.ended(), 0) << install.said();
    EXPECT_FALSE(contains(uninstall.said(), "\nLeaving ")) << uninstall.said();
    EXPECT_TRUE(fs::is_regular_file(to[i].prefix / "bin/quandrel")) << install.said();

    // Every folder is a record's: the next uninstall leaves nothing.
    const Outcome uninstalled = makeuninstall(to[i], work);
    EXPECT_EQ(uninstalled.status, 0) << uninstalled.said;
  }
  // Beside the prefixes neither.
  EXPECT_EQ(entriesin(work.path()), (std::vector<std::string>{"logs", "tmp"}));
}

TEST(Assets, NothingAnotherUserPutsOnTheWayWhileARunIsPausedIsUsed) {
  if (!cantakeanotheruser()) GTEST_SKIP() << "plants another user's files, which only root can, with setpriv";
  // S is a folder every user may write, sticky as /tmp is, in the case's folder; R is
  // root's. Once the install has judged its way and staged its files, nobody puts a
  // folder or a link where it makes one or where its prefix leads.
  struct Case {
    const char* name;
    const char* prefix;  // below the case's folder
    const char* asroot;  // what root does first, with S and R as above
    const char* pause;
    const char* asnobody;
    const char* found;  // what the one line names, below the case's folder
    const char* why;
    const char* after;  // what the line ends with
  } cases[] = {
      {"their folder where the install makes the prefix's", "S/q/r", "", "staged", "mkdir \"$S/q\"", "S/q",
       "the folder %s is the user nobody's", "nothing was changed"},
      {"their link where the prefix is to be", "S/x", "", "staged", "ln -s \"$R\" \"$S/x\"", "S/x",
       "the link %s is the user nobody's", "nothing was changed"},
      {"their folder where the install makes one in a sticky prefix", "S", "mkdir -p \"$S/share/quandrel\"",
       "recorded", "mkdir \"$S/bin\"", "S/bin", "the folder %s is the user nobody's",
       "nothing was placed: once that is mended, `make install` again finishes the install, `make uninstall` "
       "clears it"},
  };
  Workfolder work;
  fs::permissions(work.path(), fs::perms::others_read | fs::perms::others_exec, fs::perm_options::add);
  const auto shell = [&](const Case& c, const char* words) {
    const fs::path folder = work.path() / c.name;
    return quoted("S=" + quoted(folder / "S") + " R=" + quoted(folder / "R") + "; " + (*words ? words : "true"));
  };
  std::vector<std::unique_ptr<Make>> installs;
  for (const auto& c : cases) {
    const fs::path folder = work.path() / c.name;
    fs::create_directories(folder / "S");
    fs::create_directories(folder / "R");
    fs::permissions(folder / "S", fs::perms::all | fs::perms::sticky_bit);
    ASSERT_EQ(std::system(("sh -c " + shell(c, c.asroot)).c_str()), 0) << c.asroot;
    installs.push_back(std::make_unique<Make>(
        "install INSTALL_FROM=" + quoted(INSTALLABLE) + Destination{{}, folder / c.prefix}.named(), work,
        std::string("QUANDREL_INSTALL_PAUSE=") + c.pause));
  }
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.name);
    const fs::path folder = work.path() / c.name;
    ASSERT_TRUE(installs[i]->says(std::string("Paused at ") + c.pause)) << installs[i]->said();
    ASSERT_EQ(std::system((ASNOBODY + " sh -c " + shell(c, c.asnobody)).c_str()), 0) << c.asnobody;
    installs[i]->resume();
    EXPECT_NE(installs[i]->ended(), 0);
    std::string found = c.why;
    found.replace(found.find("%s"), 2, (folder / c.found).string());
    EXPECT_TRUE(contains(installs[i]->said(), "\nRefusing to install: " + found + "; " + c.after + "\n"))
        << installs[i]->said();
    // Nothing is left in their folder, nor through their link.
    EXPECT_EQ(treebelow(folder / c.found), (std::map<std::string, std::string>{}));
  }
}

TEST(Assets, AnUninstallKilledAtAnyPointLeavesOnlyWhatTheNextInstallAndUninstallRemove) {
  // Killed before its record and lock go, with the folders below share/quandrel gone,
  // and once they have gone too, with the folders they lay in still there: side by
  // side, each in a prefix of its own.
  const char* points[] = {"unlocking", "unlocked"};
  Workfolder work;
  std::vector<Destination> to;
  std::vector<std::unique_ptr<Make>> uninstalls;
  for (size_t i = 0; i < std::size(points); ++i) to.push_back({{}, work.path() / ("p" + std::to_string(i))});
  // One install, copied for the others: its record names its files from the prefix.
  ASSERT_EQ(makeinstall(INSTALLABLE, to[0], work).status, 0);
  for (size_t i = 0; i < std::size(points); ++i) {
    if (i > 0) fs::copy(to[0].prefix, to[i].prefix, fs::copy_options::recursive);
    uninstalls.push_back(std::make_unique<Make>("uninstall" + to[i].named(), work,
                                                std::string("QUANDREL_INSTALL_PAUSE=") + points[i]));
  }
  for (size_t i = 0; i < std::size(points); ++i) {
    SCOPED_TRACE(points[i]);
    ASSERT_TRUE(uninstalls[i]->says(std::string("Paused at ") + points[i])) << uninstalls[i]->said();
    uninstalls[i]->signal(SIGKILL);
    EXPECT_NE(uninstalls[i]->ended(), 0);
    const Outcome installed = makeinstall(INSTALLABLE, to[i], work);
    EXPECT_EQ(installed.status, 0) << installed.said;
    const Outcome uninstalled = makeuninstall(to[i], work);
    EXPECT_EQ(uninstalled.status, 0) << uninstalled.said;
  }
  EXPECT_EQ(entriesin(work.path()), (std::vector<std::string>{"logs", "tmp"}));
}

TEST(Assets, AnInstallOverAPackagesFilesNamesThePackageOnceAndEveryOtherFileOnItsOwn) {
  // The stand-in's files in place, all but its desktop entry a package's.
  Workfolder work;
  const Destination to{{}, work.path() / "prefix"};
  const std::string placed = "cmake --install " + quoted(INSTALLABLE) + " --prefix " + quoted(to.prefix);
  ASSERT_EQ(std::system((placed + " >/dev/null").c_str()), 0);
  const fs::path packaged = work.path() / "packaged";
  {
    std::ofstream list(packaged);
    for (const auto& rel : INSTALLED)
      if (rel != "share/applications/quandrel.desktop") list << "quandrel: " << (to.prefix / rel).string() << "\n";
  }
  const Outcome refused = makerun("install INSTALL_FROM=" + quoted(INSTALLABLE) + to.named(), work,
                                  "STANDIN_PACKAGE_FILES=" + quoted(packaged));
  EXPECT_NE(refused.status, 0);
  std::vector<std::string> refusals;
  for (const auto& line : scriptlines(refused.said))
    if (line.rfind("Refusing", 0) == 0) refusals.push_back(line);
  EXPECT_EQ(refusals, (std::vector<std::string>{
                          "Refusing to install: " + (to.prefix / "share/applications/quandrel.desktop").string() +
                              " is not a file the game installed; remove or move it, then install again",
                          "Refusing to install: the package quandrel holds 9 of the files the install places, " +
                              (to.prefix / "bin/quandrel").string() +
                              " among them; remove the package first, or install elsewhere"}))
      << refused.said;
}
