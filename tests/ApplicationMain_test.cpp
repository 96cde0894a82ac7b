#include "ApplicationMain.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/Assets.h"
#include "support/TempFolder.h"

using testsupport::TempFolder;

TEST(ApplicationMain, WithoutADataFolderTheGameStopsNamingEveryFolderItSearched) {
  TempFolder empty, datafile, game;
  datafile.write("data", "a file, not a folder");
  std::filesystem::create_directories(game.path() / "data");  // empty: its files are missing
  const std::vector<std::string> missing{empty.string(), datafile.string()};
  EXPECT_EQ(ApplicationMain::nodatafolder(missing),
            "Quandrel cannot start: no data folder in " + empty.string() + " or " + datafile.string());
  EXPECT_EQ(ApplicationMain::nodatafolder({empty.string(), game.string()}), std::nullopt);
  EXPECT_EQ(platform::assets::firstroot({empty.string(), game.string(), QUANDREL_TEST_DIR "/.."}), game.string());
}

TEST(ApplicationMain, TheSourceTreeIsTheLastFolderSearched) {
  auto searched = platform::assets::rootcandidates();
  ASSERT_FALSE(searched.empty());
  EXPECT_TRUE(std::filesystem::equivalent(searched.back(), QUANDREL_TEST_DIR "/.."));
  EXPECT_EQ(ApplicationMain::nodatafolder(searched), std::nullopt);
}
