/*
 * Checks the built-in scripts by loading them into Script's shared command list and copying them
 * out, then by feeding that text back through the cache tool and comparing the header it writes
 * with the one in the source tree.
 */
#include "config/Scriptcache.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "corvane/Fileaccess.h"
#include "corvane/Worldfixture.h"
#include "gamecontrol/Script.h"

using config::Scriptcache;
using gamecontrol::Script;

namespace {

// Sets the shared length to zero first, so a load that delivers nothing returns an empty list
// rather than the lines of the load before.
std::vector<std::string> delivered(const std::string& name, bool& found) {
  Script::scriptlength = 0;
  found = Scriptcache::localloadscript(name);
  std::vector<std::string> lines;
  for (std::int32_t i = 0; i < Script::scriptlength; ++i) lines.push_back(Script::commands[i]);
  return lines;
}

}  // namespace

TEST(Scriptcache, HoldsTheOneScriptTestWithItsTabsKept) {
  bool found = false;
  EXPECT_EQ(delivered("test", found),
            (std::vector<std::string>{"say(msa){", "\tHey, I'm Ms A!", "}", "say(mr1){", "\tI'm Mr 1!", "}",
                                      "say(doctoralpha){", "\tAND I'M DOCTOR ALPHA!!!", "}"}));
  EXPECT_TRUE(found);
  for (const char* other : {"Test", "hardcoded", ""}) {
    EXPECT_TRUE(delivered(other, found).empty()) << other;
    EXPECT_FALSE(found) << other;
  }
}

// The built-in scripts are the file the cache tool writes from a scripts folder
// holding "test".
TEST(Scriptcache, IsWhatTheCacheToolWritesFromTheScriptsFolder) {
  bool found = false;
  std::string text;
  // Each delivered line gets its newline back, the last one included, to rebuild the script file.
  for (const std::string& line : delivered("test", found)) text += line + "\n";
  worldfixture::Levelfolder folder;
  std::filesystem::create_directories(folder.path() / "src/config");
  folder.write("scripts/test.txt", text);
  ASSERT_TRUE(corvane::Fileaccess::createscriptcache());
  EXPECT_EQ(folder.read("src/config/Scriptcache.h"),
            worldfixture::readfile(std::string(QUANDREL_TEST_DIR) + "/../src/config/Scriptcache.h"));
}
