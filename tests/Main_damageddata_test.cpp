// The game on damaged copies of data/: it plays on, and each fault reaches the
// trace output once, not once a frame.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Scriptedgame.h"
#include "gamecontrol/Game.h"
#include "platform/ImageFile.h"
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
};

std::vector<std::string> lines(const std::string& output) {
  std::vector<std::string> split;
  std::istringstream in(output);
  for (std::string line; std::getline(in, line);) split.push_back(line);
  return split;
}

void removefile(const fs::path& data, const char* file) { fs::remove(data / "graphics" / file); }

const Damage DAMAGES[] = {
    {"terminal.png missing", [](const fs::path& data) { removefile(data, "terminal.png"); }},
    {"colorterminal.png missing", [](const fs::path& data) { removefile(data, "colorterminal.png"); }},
    {"colorterminal.png of one tile",
     [](const fs::path& data) {
       platform::writepng({12, 12, std::vector<std::uint32_t>(144, 0xFFFFFFFF)},
                          (data / "graphics" / "colorterminal.png").string());
     }},
    {"an empty data folder",
     [](const fs::path& data) {
       fs::remove_all(data);
       fs::create_directory(data);
     }},
};

}  // namespace

// A fault met on every frame or every turn would write a dozen lines or more here; each
// is written once, most of them as the game starts (an empty data/ misses every file).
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
    const std::vector<std::string> startup = lines(testing::internal::GetCapturedStdout());
    testing::internal::CaptureStdout();
    for (int k = 0; k < 10; ++k) game.frame();
    game.press(SPACE);
    const bool playing = game.frameuntil([] { return Game::gamestate == Game::GAMEMODE; });
    // Walking to and fro, so that turns are played and their sounds asked for.
    for (int k = 0; k < 4; ++k) game.press(k % 2 ? LEFT : RIGHT);
    const std::vector<std::string> played = lines(testing::internal::GetCapturedStdout());
    EXPECT_TRUE(playing);

    std::vector<std::string> all = startup;
    all.insert(all.end(), played.begin(), played.end());
    EXPECT_EQ(std::set<std::string>(all.begin(), all.end()).size(), all.size()) << "a line repeated";
    EXPECT_LE(played.size(), 3u) << testing::PrintToString(played);
  }
}
