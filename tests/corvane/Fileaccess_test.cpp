/*
 * Checks how level and script files are found, read and written, and how the tools turn such files
 * into the built-in copies in source form. Tests put real files into a temporary folder, call the
 * loaders or tools, and then look at the static state they fill: the map in World, the lines in
 * Script, the listing in Fileaccess. Because that state outlives a call, a test that reads World
 * or Script starts from a Freshworld. Failures are seen in three ways: the returned false, the
 * trace text caught by traceof, and content that was left as it was.
 */
#include "corvane/Fileaccess.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <vector>

#include "config/Levelcache.h"
#include "corvane/Obj.h"
#include "corvane/Worldfixture.h"
#include "gamecontrol/Localworld.h"
#include "gamecontrol/Script.h"
#include "platform/Wholefile.h"
#include "support/Logcapture.h"
#include "support/ScopedAssets.h"
#include "vantor/Debug.h"

using corvane::Fileaccess;
using corvane::Obj;
using corvane::World;
using gamecontrol::Script;
using testsupport::traceof;
using worldfixture::Freshworld;
using worldfixture::Levelfolder;

namespace {

// Copies the entries below scriptlength, which is what marks the end of the current script, so
// that a test can compare the whole script in one go.
std::vector<std::string> loadedlines() {
  std::vector<std::string> lines;
  for (std::int32_t i = 0; i < Script::scriptlength; ++i) lines.push_back(Script::commands[i]);
  return lines;
}

// Runs the action with the working directory moved into folder.
template <class Action>
void inside(const std::filesystem::path& folder, const Action& action) {
  // The working directory belongs to the whole process, so the old one is remembered here and put
  // back after the action for the tests that follow. The folder has to exist before the process
  // can move into it, hence the order of the next two steps.
  auto previous = std::filesystem::current_path();
  std::filesystem::create_directories(folder);
  std::filesystem::current_path(folder);
  action();
  std::filesystem::current_path(previous);
}

}  // namespace

TEST(Fileaccess, ALevelFileIsFoundBeforeTheBuiltInCopy) {
  Freshworld world;
  Levelfolder folder;
  gamecontrol::Localworld::loadlevel("newgame", "enter");
  EXPECT_EQ(World::mapwidth, 25) << "no file: the built-in copy";
  // The text opens with width 2 and names the tileset own. The built-in map is 25 wide, so both
  // values checked below tell the file from the copy.
  folder.write("levels/newgame/enter.txt", "2,1,own,\n7,8,\n0,\n0,\n");
  gamecontrol::Localworld::loadlevel("newgame", "enter");
  EXPECT_EQ(World::tileset, "own");
  EXPECT_EQ(World::mapwidth, 2);
  EXPECT_EQ(World::filename, "levels/newgame/enter.txt");
}

TEST(Fileaccess, TheDefaultPrefixIsTheGameRootWhereverTheGameStarts) {
  Freshworld world;
  testsupport::TempFolder game, elsewhere;
  // The three flat.txt files differ in one tile, 9 here against 5 and 6 in the decoys, so the tile
  // read back tells which file was used.
  game.write("levels/flat.txt", "1,1,t,9,0,0,");
  game.write("scripts/talk.txt", "say(1)\n");
  // Decoys where the working directory, or four folders above it, would find them.
  elsewhere.write("levels/flat.txt", "1,1,t,5,0,0,");
  elsewhere.write("a/b/c/d/levels/flat.txt", "1,1,t,6,0,0,");
  ASSERT_EQ(Fileaccess::folderoffset, "");
  testsupport::ScopedAssets root(game.string());
  inside(elsewhere.path() / "a/b/c/d", [] {
    EXPECT_TRUE(World::loadmap("", "flat"));
    EXPECT_TRUE(Fileaccess::loadscriptfile("talk"));
    // write_levelstring takes its text from World::levelstring, not from an argument, so it is set
    // first. The file must then turn up below the game folder although the process stands in
    // another one.
    World::levelstring = "written";
    EXPECT_TRUE(Fileaccess::write_levelstring("levels/out.txt"));
  });
  EXPECT_EQ(World::at(0, 0), 9);
  EXPECT_EQ(loadedlines(), std::vector<std::string>{"say(1)"});
  EXPECT_EQ(worldfixture::readfile(game.path() / "levels/out.txt"), "written");
}

TEST(Fileaccess, NamesThatAreNotPlainAreNotFound) {
  Freshworld world;
  Levelfolder folder;
  const std::string map = "1,1,t,9,0,0,";
  // Real files lie where the bad names would lead, so that a refusal comes from the name and not
  // from a missing file. Below levels, the level ../x would reach this x.txt, and the stage sub/..
  // would reach levels/x.txt.
  folder.write("x.txt", map);
  folder.write("levels/x.txt", map);
  folder.write("levels/sub/x.txt", map);
  folder.write("x2.txt", "line\n");
  struct Case {
    const char* stage;
    const char* level;
  } cases[] = {{"", "../x"}, {"..", "x"}, {"sub/..", "x"}, {"", "sub/x"}, {"", "x.txt/../x"}, {"", ""}, {"su b", "x"}};
  for (const Case& c : cases) {
    // Tile 1 is put back before each case; a 9 in its place afterwards would show that one of the
    // files had been loaded.
    World::changemapsize(1, 1);
    World::placetile(0, 0, 1);
    traceof([&] { EXPECT_FALSE(World::loadmap(c.stage, c.level)) << c.stage << " / " << c.level; });
    EXPECT_EQ(World::at(0, 0), 1) << c.stage << " / " << c.level;
  }
  EXPECT_FALSE(Fileaccess::loadscriptfile("../x2"));
  EXPECT_EQ(Script::scriptlength, 0);

  // The counterpart to the refusals: hyphen, digit and underscore are allowed in a stage name, and
  // the same map text loads once the name is plain, so the text was not what failed above.
  folder.write("levels/new-game_2/x.txt", map);
  EXPECT_TRUE(World::loadmap("new-game_2", "x"));
  EXPECT_TRUE(World::loadmap("", "x"));
}

TEST(Fileaccess, ScriptFilesHandOnEveryNonEmptyLine) {
  struct Case {
    const char* what;
    const char* content;
    std::vector<std::string> lines;
  } cases[] = {
      {"empty line skipped", "first\n\nthird\n", {"first", "third"}},
      {"carriage returns dropped", "a\r\n\tb c\r\n", {"a", "\tb c"}},
      {"last line without a line feed", "a\nlast", {"a", "last"}},
  };
  for (const Case& c : cases) {
    // A new world and folder for each case, so that lines from the case before cannot pass for
    // lines just read.
    Freshworld world;
    Levelfolder folder;
    folder.write("scripts/talk.txt", c.content);
    EXPECT_TRUE(Fileaccess::loadscriptfile("talk")) << c.what;
    EXPECT_EQ(loadedlines(), c.lines) << c.what;
  }
}

TEST(Fileaccess, AMissingFileAnswersFalseWithATraceLine) {
  Freshworld world;
  Levelfolder folder;
  // This value must survive the two failed reads and the failed write below; a read that emptied
  // it before opening the file would be caught.
  World::levelstring = "kept";
  EXPECT_NE(traceof([] { EXPECT_FALSE(Fileaccess::loadscriptfile("none")); }), "");
  EXPECT_NE(traceof([] { EXPECT_FALSE(Fileaccess::read_levelstring("levels/none.txt")); }), "");
  EXPECT_NE(traceof([] { EXPECT_FALSE(Fileaccess::read_levelstring("levels")); }), "") << "a folder is no file";
  EXPECT_NE(traceof([] { EXPECT_FALSE(Fileaccess::write_levelstring("nofolder/a.txt")); }), "");
  EXPECT_EQ(World::levelstring, "kept");
  EXPECT_EQ(Script::scriptlength, 0);
}

// Levels and scripts are read as every file the game reads whole is: one past the limit
// is damaged data, named with its size in the line such a file has, once however often
// it is asked for, and the built-in copy stands in; one of the limit's size is read.
TEST(Fileaccess, ALevelOrAScriptPastTheFileLimitIsNamedOnceAndTheBuiltInCopyStandsIn) {
  // Levels and scripts go through the same steps, so a case carries its own way to load and its
  // own way to tell the file's content from the built-in copy.
  const struct {
    std::string file;
    std::string content;
    std::function<void()> load;
    std::function<bool()> fromfile;  // what was loaded is the file's, not the built-in copy
  } cases[] = {
      {"levels/newgame/enter.txt", "2,1,own,\n7,8,\n0,\n0,\n",
       [] { gamecontrol::Localworld::loadlevel("newgame", "enter"); }, [] { return World::tileset == "own"; }},
      {"scripts/test.txt", "say(1)\n", [] { Script::load("test"); },
       [] { return loadedlines() == std::vector<std::string>{"say(1)"}; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    Freshworld world;
    Levelfolder folder;
    folder.write(c.file, c.content);
    // The limit is inclusive: a file of exactly this many bytes is still read. One byte less,
    // further down, puts the same file past it.
    platform::setlargestfile(c.content.size());
    c.load();
    EXPECT_TRUE(c.fromfile()) << "read at the limit";

    platform::setlargestfile(c.content.size() - 1);
    // The log is compared as a whole below, so whatever the first load added has to go.
    vantor::Debug::clearlog();
    const std::string traced = traceof([&] {
      c.load();
      c.load();
    });
    EXPECT_FALSE(c.fromfile());
    const std::string line =
        "ERROR: Cannot read \"" + Fileaccess::fullpath(c.file) + "\": " + platform::toolargefault(c.content.size()) + ".";
    // The two loads add the line to debuglog twice, while the trace shows it once for both.
    EXPECT_EQ(vantor::Debug::debuglog, std::vector<std::string>(2, line));
    EXPECT_EQ(testsupport::tracelines(traced).size(), 1u) << traced;
    EXPECT_NE(traced.find(line), std::string::npos) << traced;
  }
}

TEST(Fileaccess, GetFileStringJoinsLinesWithoutBreaks) {
  Levelfolder folder;
  folder.write("two.txt", "2,2,tiles,\r\n1,1,\n");
  // Carriage returns and line feeds both vanish, so the comma at the end of a line is what keeps
  // its last value apart from the next line's first. A missing file throws here, where the level
  // and script loaders answer false.
  EXPECT_EQ(Fileaccess::getfilestring(folder.string() + "/two.txt"), "2,2,tiles,1,1,");
  EXPECT_THROW(Fileaccess::getfilestring(folder.string() + "/none.txt"), std::runtime_error);
}

TEST(Fileaccess, FoldersAreMadeAndListedBelowTheLevelsFolder) {
  Levelfolder folder;
  Fileaccess::init();
  Fileaccess::createdirectory("", "b");
  // Making a folder that exists already must do no harm.
  Fileaccess::createdirectory("", "b");
  Fileaccess::createdirectory("s", "a");
  traceof([] { Fileaccess::createdirectory("", "../escaped"); });
  EXPECT_TRUE(std::filesystem::is_directory(folder.path() / "levels/b"));
  EXPECT_TRUE(std::filesystem::is_directory(folder.path() / "levels/s/a"));
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "escaped"));
  Fileaccess::getdirectorylisting("");
  // The listing covers one level: s/a lies deeper and is not counted, which leaves b and s.
  EXPECT_EQ(Fileaccess::directorysize, 2);
  EXPECT_EQ(Fileaccess::directorylisting[0], "b");
  EXPECT_EQ(Fileaccess::directorylisting[1], "s");
}

// A round trip: the built-in maps are saved as level files, the tool builds the header from them,
// and the result must equal the header in the source tree character by character. A change to the
// map format or to the tool's output therefore needs that header to be generated again.
TEST(Fileaccess, TheLevelToolRebuildsTheBuiltInMaps) {
  Freshworld world;
  Levelfolder folder;
  std::filesystem::create_directories(folder.path() / "levels/newgame");
  // The tool does not make its output folder; the last test sees it fail without one.
  std::filesystem::create_directories(folder.path() / "src/config");
  for (const char* level : {"enter", "room2"}) {
    Obj::removeallblocks();
    ASSERT_TRUE(config::Levelcache::localloadmap("newgame", level));
    ASSERT_TRUE(World::savemap("newgame", level));
  }
  // A file with another ending must stay out of the header, or the comparison below fails.
  folder.write("levels/newgame/notes.md", "not a level");
  ASSERT_TRUE(Fileaccess::createlevelcache());
  EXPECT_EQ(folder.read("src/config/Levelcache.h"),
            worldfixture::readfile(std::string(QUANDREL_TEST_DIR) + "/../src/config/Levelcache.h"));
}

TEST(Fileaccess, TheToolsEscapeWhatTheyCopyIntoSource) {
  Levelfolder folder;
  std::filesystem::create_directories(folder.path() / "src/config");
  // Quote, backslash, tab and a control byte would each break or change a string literal if copied
  // as they are. The byte 1 comes out as \001: an octal escape ends after three digits, while a
  // hexadecimal one would swallow hex digits that follow it. The empty line stays empty in the
  // generated source.
  folder.write("scripts/say.txt", "say(\"a\\b\"){\n\n\tHi\x01!\n");
  folder.write("levels/st\"x/q.txt", "1,1,a\\b,\n0,\n");
  ASSERT_TRUE(Fileaccess::createscriptcache());
  const std::string scripts = folder.read("src/config/Scriptcache.h");
  EXPECT_NE(scripts.find("    if (scriptname == \"say\") {\n"
                         "      s(\"say(\\\"a\\\\b\\\"){\");\n"
                         "\n"
                         "      s(\"\\tHi\\001!\");\n"
                         "      return true;\n"),
            std::string::npos)
      << scripts;
  ASSERT_TRUE(Fileaccess::createlevelcache());
  const std::string levels = folder.read("src/config/Levelcache.h");
  EXPECT_NE(levels.find("if (s == \"st\\\"x\") {"), std::string::npos) << levels;
  EXPECT_NE(levels.find("loadmapfromstring(s, r, \"1,1,a\\\\b,0,\")"), std::string::npos) << levels;
}

TEST(Fileaccess, AToolThatCannotFinishAnswersFalse) {
  Levelfolder folder;
  EXPECT_NE(traceof([] { EXPECT_FALSE(Fileaccess::createlevelcache()); }), "") << "no levels folder";
  // With the levels folder in place, the second failure has to come from the output side.
  folder.write("levels/s/a.txt", "1,1,t,0,");
  EXPECT_NE(traceof([] { EXPECT_FALSE(Fileaccess::createlevelcache()); }), "") << "no source folder to write";
}
