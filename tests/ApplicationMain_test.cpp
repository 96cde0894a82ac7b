/*
 * Checks how the program starts: what it reports when no data folder is found or its own folder is
 * unknown, and which window settings it asks for. The folder tests work on temporary folders, so
 * their paths are built into the expected messages.
 */
#include "ApplicationMain.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/Assets.h"
#include "support/Seams.h"
#include "support/TempFolder.h"

using testsupport::TempFolder;

TEST(ApplicationMain, WithoutADataFolderTheGameStopsNamingEveryFolderItSearched) {
  TempFolder empty, datafile, game;
  // A plain file called data must not pass for the folder.
  datafile.write("data", "a file, not a folder");
  std::filesystem::create_directories(game.path() / "data");  // empty: its files are missing
  const std::vector<std::string> missing{empty.string(), datafile.string()};
  EXPECT_EQ(ApplicationMain::nodatafolder(missing),
            "Quandrel cannot start: no data folder in " + empty.string() + " or " + datafile.string());
  // One folder that holds a data folder is enough, wherever it stands in the list; nullopt means
  // there is nothing to report.
  EXPECT_EQ(ApplicationMain::nodatafolder({empty.string(), game.string()}), std::nullopt);
  // The first match in list order wins, even though its data folder is empty.
  EXPECT_EQ(platform::assets::firstroot({empty.string(), game.string(), QUANDREL_TEST_DIR "/.."}), game.string());
}

TEST(ApplicationMain, WithoutItsOwnFolderTheGameStopsSayingWhatFailed) {
  // The reason given here must come back in the brackets of the message.
  testsupport::unnamedprogramfolder("no /proc to read");
  // Capturing has to begin before create, which writes its message during the call.
  testing::internal::CaptureStderr();
  EXPECT_EQ(ApplicationMain::create(), 1);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "Quandrel cannot start: no data folder, as its own folder is unknown (no /proc to read)\n");
}

TEST(ApplicationMain, TheGameOpensOneResizableWindowOfItsSizeNameAndRate) {
  const ApplicationMain::Config shipped;
  EXPECT_EQ(shipped.name, "Quandrel");
  EXPECT_EQ(shipped.file, "quandrel");
  EXPECT_EQ(shipped.fps, 30);
  const platform::WindowSettings window = ApplicationMain::settings();
  EXPECT_EQ(window.width, 1152);
  EXPECT_EQ(window.height, 720);
  // The window is three times the picture each way: 3 * 384 = 1152 and 3 * 240 = 720.
  EXPECT_EQ(window.picture, (platform::Size{384, 240}));
  EXPECT_EQ(window.title, "Quandrel");
  EXPECT_EQ(window.framerate, 30);
  EXPECT_TRUE(window.resizable);
  EXPECT_TRUE(window.vsync);
}
