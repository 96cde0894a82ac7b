#include "platform/SaveStore.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>

#include "support/TempFolder.h"

using namespace platform::savestore;
using testsupport::ScopedEnv;
using testsupport::TempFolder;

namespace fs = std::filesystem;

namespace {

class SaveStore : public testing::Test {
 protected:
  TempFolder home;
  ScopedEnv xdg{"XDG_DATA_HOME", home.string()};
};

}  // namespace

TEST_F(SaveStore, RoundTripsEveryKindOfValue) {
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
  ASSERT_TRUE(write("slot", {{"b", std::int32_t{3}}}));
  EXPECT_EQ(read("slot"), (Entries{{"b", std::int32_t{3}}}));
  std::vector<std::string> files;
  for (const auto& f : fs::directory_iterator(home.path() / "quandrel")) files.push_back(f.path().filename().string());
  EXPECT_EQ(files, std::vector<std::string>{"slot.json"});
}

TEST_F(SaveStore, AValueJsonCannotHoldFailsTheWriteAndKeepsTheOldFile) {
  ASSERT_TRUE(write("slot", {{"a", std::int32_t{1}}}));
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
  home.write("blocker", "a file where the folder should be");
  ScopedEnv blocked("XDG_DATA_HOME", (home.path() / "blocker").string());
  EXPECT_FALSE(write("vantorgame", {{"a", true}}));
}
