// The game on damaged copies of data/: it plays on, and each fault reaches the
// trace output once, not once a frame.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "Missingdata.h"
#include "Scriptedgame.h"
#include "gamecontrol/Game.h"
#include "platform/ImageFile.h"
#include "vantor/Debug.h"
#include "support/Frame.h"
#include "support/Golden.h"
#include "support/Logcapture.h"
#include "support/Reset.h"
#include "support/TempFolder.h"

using gamecontrol::Game;
using testsupport::TempFolder;
using namespace scriptedgame;

namespace {

namespace fs = std::filesystem;

struct Damage {
  const char* name;
  std::function<void(const fs::path& data)> apply;
  // What the one line about it says.
  std::string says;
  // Times R is pressed after the walk: each asks for the restart sound, and two show a
  // line written at every asking. Each adds a line to the on-screen log, which every
  // later frame draws, so no more than that.
  int restarts = 0;
};

void removefile(const fs::path& data, const char* file) { fs::remove(data / file); }
void spoilfile(const fs::path& data, const char* file) { std::ofstream(data / file) << "not what it should be"; }

const std::string MISSINGRESTART = missingdata::LINE;

const Damage DAMAGES[] = {
    {"terminal.png missing", [](const fs::path& data) { removefile(data, "graphics/terminal.png"); },
     "ERROR: In loadtiles, cannot find \"data/graphics/terminal.png\" or \"data/graphics/terminal.jpg\""},
    {"colorterminal.png missing", [](const fs::path& data) { removefile(data, "graphics/colorterminal.png"); },
     "ERROR: In loadtiles, cannot find \"data/graphics/colorterminal.png\" or \"data/graphics/colorterminal.jpg\""},
    {"colorterminal.png of one tile",
     [](const fs::path& data) {
       platform::writepng({12, 12, std::vector<std::uint32_t>(144, 0xFFFFFFFF)},
                          (data / "graphics" / "colorterminal.png").string());
     },
     "but there are only 1 tiles in tileset \"colorterminal\""},
    {"restart.ogg missing", [](const fs::path& data) { removefile(data, "sounds/restart.ogg"); }, MISSINGRESTART, 2},
    {"restart.ogg no sound", [](const fs::path& data) { spoilfile(data, "sounds/restart.ogg"); },
     "ERROR: In loadsound, cannot decode \"data/sounds/restart.ogg\": ", 2},
    {"a font page no picture",
     [](const fs::path& data) { spoilfile(data, "graphics/fonts/fffhomepage/fffhomepage.png"); },
     "ERROR: Bitmap font \"fffhomepage\" cannot read its page "
     "\"data/graphics/fonts/fffhomepage/fffhomepage.png\"."},
    {"an empty data folder",
     [](const fs::path& data) {
       fs::remove_all(data);
       fs::create_directory(data);
     },
     MISSINGRESTART},
};

}  // namespace

// A fault met on every frame or every turn would write a dozen lines or more here; each
// is written once, most of them as the game starts (an empty data/ misses every file),
// and says what is wrong.
TEST(Main, EachFaultOfDamagedDataIsWrittenOutOnceNotEveryFrame) {
  for (const Damage& damage : DAMAGES) {
    SCOPED_TRACE(damage.name);
    // Each damaged copy starts as a fresh process would.
    testsupport::resetmodules();
    TempFolder copy;
    const fs::path data = copy.path() / "data";
    fs::copy(QUANDREL_TEST_DIR "/../data", data, fs::copy_options::recursive);
    damage.apply(data);

    testing::internal::CaptureStdout();
    Scriptedgame game(copy.string());
    const std::vector<std::string> startup = testsupport::tracelines(testing::internal::GetCapturedStdout());
    testing::internal::CaptureStdout();
    for (int k = 0; k < 10; ++k) game.frame();
    game.press(SPACE);
    const bool playing = game.frameuntil([] { return Game::gamestate == Game::GAMEMODE; });
    // Walking to and fro, so that turns are played and their sounds asked for.
    for (int k = 0; k < 4; ++k) game.press(k % 2 ? LEFT : RIGHT);
    for (int k = 0; k < damage.restarts; ++k) game.press(R);
    const std::vector<std::string> played = testsupport::tracelines(testing::internal::GetCapturedStdout());
    EXPECT_TRUE(playing);

    std::vector<std::string> all = startup;
    all.insert(all.end(), played.begin(), played.end());
    EXPECT_EQ(std::set<std::string>(all.begin(), all.end()).size(), all.size()) << "a line repeated";
    EXPECT_LE(played.size(), 3u) << testing::PrintToString(played);
    EXPECT_EQ(std::count_if(all.begin(), all.end(),
                            [&](const std::string& line) { return line.find(damage.says) != std::string::npos; }),
              1)
        << testing::PrintToString(all);
  }
}

// The on-screen log's line about a missing file over the title, as the browser's test
// page shows it too.
TEST(Main, AMissingFileShowsItsLineOnTheScreen) {
  TempFolder copy;
  fs::copy(QUANDREL_TEST_DIR "/../data", copy.path() / "data", fs::copy_options::recursive);
  fs::remove(copy.path() / missingdata::FILE);
  Scriptedgame game(copy.string());
  ASSERT_TRUE(game.booted);
  missingdata::play(game);
  const auto& log = vantor::Debug::debuglog;
  EXPECT_NE(std::find(log.begin(), log.end(), missingdata::LINE), log.end()) << testing::PrintToString(log);
  EXPECT_TRUE(matchesgolden(testsupport::picture(), ".", "main-missingsound"));
}
