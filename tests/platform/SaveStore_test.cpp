/*
 * Exercises stores of named values, each kept as one JSON file in a folder under the user's data
 * folder. The fixture points XDG_DATA_HOME at a temporary folder, so that write, read, erase and
 * filefor work there, and the tests then look at both the values read back and the files left on
 * disk. Damage or absence shows as an empty store, while a write that cannot be done returns
 * false.
 */
#include "platform/SaveStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>

#include "support/Patience.h"
#include "support/TempFolder.h"

using namespace platform::savestore;
using testsupport::ScopedEnv;
using testsupport::TempFolder;

namespace fs = std::filesystem;

namespace {

class SaveStore : public testing::Test {
 protected:
  // The names in the stores' folder, sorted.
  std::vector<std::string> files() const {
    std::vector<std::string> names;
    // Hidden names are listed too, so a leftover temporary file shows up. The folder must exist by
    // now, as the iterator throws otherwise; a successful write has made it.
    for (const auto& f : fs::directory_iterator(home.path() / "quandrel"))
      names.push_back(f.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  // Must stay declared before xdg, whose initialiser reads its path.
  TempFolder home;
  ScopedEnv xdg{"XDG_DATA_HOME", home.string()};
};

}  // namespace

TEST_F(SaveStore, RoundTripsEveryKindOfValue) {
  // The whole real is there because 3.0 written as a bare 3 would read back as an integer, and the
  // name because its quotes and line break need escaping in JSON.
  Entries entries{{"flag", true},
                  {"count", std::int32_t{-7}},
                  {"ratio", 0.25},
                  {"whole real", 3.0},
                  {"name", std::string("Quandrel \"tower\"\n")}};
  ASSERT_TRUE(write("vantorgame", entries));
  EXPECT_EQ(read("vantorgame"), entries);
  EXPECT_EQ(filefor("vantorgame"), (home.path() / "quandrel" / "vantorgame.json").string());
  EXPECT_TRUE(read("other").empty());
}

TEST_F(SaveStore, WritingReplacesTheFileWholeAndLeavesNoTemporary) {
  ASSERT_TRUE(write("slot", {{"a", std::int32_t{1}}, {"b", std::int32_t{2}}}));
  // Leaves out "a", which would survive if a write merged its entries into the old file.
  ASSERT_TRUE(write("slot", {{"b", std::int32_t{3}}}));
  EXPECT_EQ(read("slot"), (Entries{{"b", std::int32_t{3}}}));
  EXPECT_EQ(files(), std::vector<std::string>{"slot.json"});
}

// A writer killed after writing its temporary file, before that replaced the store,
// leaves the file; the next write, into any store, removes it. One it cannot remove
// (here a folder of such a name) stays and costs the write nothing, and other names
// stay.
TEST_F(SaveStore, AWriteRemovesTheTemporaryFileOfAWriterKilledMidWrite) {
  ASSERT_TRUE(write("slot", {{"a", std::int32_t{1}}}));
  // The folder's name has the form of a temporary file's name, while the file ending in "kept"
  // stands for the other names that a write leaves alone.
  fs::create_directory(home.path() / "quandrel/.slot.json.Folder");
  home.write("quandrel/.slot.json.kept", "");
  int paused[2];
  ASSERT_EQ(pipe(paused), 0);
  const pid_t writer = fork();
  if (writer == 0) {
    alarm(static_cast<unsigned>(testsupport::PATIENCE.count()));  // should the test not end it
    // Runs in the child only: it reports through the pipe that the temporary file is written, then
    // sleeps until it is killed.
    setpausebeforereplace([&] {
      const char now = 1;
      if (::write(paused[1], &now, 1) == 1) pause();
    });
    write("slot", {{"a", std::int32_t{2}}});
    // Reached only if the pause did not hold. It ends the child without running destructors, which
    // would otherwise act on the folder the parent is still using.
    std::_Exit(1);
  }
  // With the parent's own writing end closed, a child that dies early ends the pipe and the read
  // below returns 0 instead of waiting for ever.
  close(paused[1]);
  char now = 0;
  const bool stopped = read(paused[0], &now, 1) == 1;
  close(paused[0]);
  // SIGKILL cannot be caught, so the child gets no chance to tidy up. Waiting for it makes sure it
  // is gone before the folder is listed.
  kill(writer, SIGKILL);
  waitpid(writer, nullptr, 0);
  ASSERT_TRUE(stopped) << "the writer never reached the pause";
  const std::vector<std::string> left = files();
  // The store, the two names planted above and the killed writer's temporary file.
  ASSERT_EQ(left.size(), 4u) << testing::PrintToString(left);

  EXPECT_TRUE(write("other", {{"b", true}}));
  EXPECT_EQ(files(), (std::vector<std::string>{".slot.json.Folder", ".slot.json.kept", "other.json", "slot.json"}));
  EXPECT_EQ(read("slot"), (Entries{{"a", std::int32_t{1}}}));
}

TEST_F(SaveStore, AValueJsonCannotHoldFailsTheWriteAndKeepsTheOldFile) {
  ASSERT_TRUE(write("slot", {{"a", std::int32_t{1}}}));
  // JSON has no form for a NaN, and the bytes of the next string are not UTF-8.
  EXPECT_FALSE(write("slot", {{"a", std::numeric_limits<double>::quiet_NaN()}}));
  EXPECT_FALSE(write("slot", {{"a", std::string("\xff\xfe")}}));
  EXPECT_EQ(read("slot"), (Entries{{"a", std::int32_t{1}}}));
}

TEST_F(SaveStore, NamesThatCouldLeaveTheFolderAreRefused) {
  for (const char* name : {"", ".", "..", "../escape", "a/b", "with space", "semi;colon"}) {
    EXPECT_EQ(filefor(name), std::nullopt) << name;
    EXPECT_FALSE(write(name, {{"k", true}})) << name;
    EXPECT_TRUE(read(name).empty()) << name;
  }
  EXPECT_TRUE(filefor("save-1_b.v2"));
}

TEST_F(SaveStore, DamagedFilesReadAsEmptyStores) {
  for (const char* content : {"not json", "[1, 2]", "{\"a\": "}) {
    home.write("quandrel/damaged.json", content);
    EXPECT_TRUE(read("damaged").empty()) << content;
  }
  // A list and a null are no kind of value a store holds, so they are dropped and the rest is
  // kept. 5000000000 is past the 32-bit limit of 2147483647 and comes back as a real.
  home.write("quandrel/mixed.json", R"({"kept": 5, "list": [1], "none": null, "big": 5000000000})");
  EXPECT_EQ(read("mixed"), (Entries{{"kept", std::int32_t{5}}, {"big", 5000000000.0}}));
}

TEST_F(SaveStore, EraseRemovesTheStore) {
  ASSERT_TRUE(write("slot", {{"a", true}}));
  EXPECT_TRUE(erase("slot"));
  EXPECT_TRUE(read("slot").empty());
  EXPECT_TRUE(erase("slot"));  // nothing left to remove is fine
}

TEST_F(SaveStore, FallsBackToTheHomeDataFolder) {
  struct Case {
    std::optional<std::string> xdg;
  } cases[] = {{std::nullopt}, {""}, {"relative/folder"}};
  ScopedEnv homeenv("HOME", home.string());
  for (const auto& c : cases) {
    ScopedEnv unset("XDG_DATA_HOME", c.xdg);
    EXPECT_EQ(filefor("vantorgame"), (home.path() / ".local/share/quandrel/vantorgame.json").string())
        << c.xdg.value_or("(unset)");
  }
}

TEST_F(SaveStore, AnUnwritableFolderFailsTheWrite) {
  // A plain file in the folder's place stops even a privileged user, whom missing write permission
  // would not.
  home.write("blocker", "a file where the folder should be");
  ScopedEnv blocked("XDG_DATA_HOME", (home.path() / "blocker").string());
  EXPECT_FALSE(write("vantorgame", {{"a", true}}));
}
