/*
 * These tests pin down how the asset library finds its root folder, maps registered ids to files
 * beneath it, and reads those files as text or pixels. Control runs from rootcandidates() to
 * root(), then from an id through path() to text() or image(), and each step reports failure as an
 * empty value instead of throwing. The registered library is state shared by the free functions,
 * so most tests set it up through ScopedAssets together with a fixture root. Expected values
 * depend on the exact bytes and pixels of the fixture files.
 */
#include "platform/Assets.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/ScopedAssets.h"
#include "support/Seams.h"
#include "support/TempFolder.h"

using namespace platform::assets;
using testsupport::FIXTUREROOT;
using testsupport::ScopedAssets;

namespace {

constexpr AssetType IMAGE = AssetType::Image;
constexpr AssetType TEXT = AssetType::Text;

}  // namespace

// Matching is exact: lower case, an empty name and an unknown word each give nullopt, not a
// default type.
TEST(Assets, TypeNamesAreTheManifestsUppercaseWords) {
  struct Case {
    const char* name;
    std::optional<AssetType> type;
  } cases[] = {
      {"BINARY", AssetType::Binary}, {"FONT", AssetType::Font},   {"IMAGE", AssetType::Image},
      {"MUSIC", AssetType::Music},   {"SOUND", AssetType::Sound}, {"TEMPLATE", AssetType::Template},
      {"TEXT", AssetType::Text},     {"image", std::nullopt},     {"", std::nullopt},
      {"PICTURE", std::nullopt},
  };
  for (auto c : cases) EXPECT_EQ(assettype(c.name), c.type) << c.name;
}

// The source tree is searched only when the program's folder equals the build folder, with or
// without a trailing slash. Otherwise the last folder is swapped for share/quandrel, so
// /usr/games/ gives /usr/share/quandrel. The "-copy" row guards against comparing by mere string
// prefix, and an empty program folder yields no candidates.
TEST(Assets, OnlyAProgramInTheFolderItWasBuiltInReadsTheSourceTree) {
  namespace fs = std::filesystem;
  const std::string source = fs::path(QUANDREL_TEST_DIR).parent_path().string();
  const std::string build = fs::canonical(QUANDREL_BUILD_DIR).string();
  struct Case {
    std::string programfolder;
    std::vector<std::string> searched;
  } cases[] = {
      {build + "/", {source}},  // as the system names a program's folder
      {build, {source}},
      {"/usr/local/bin/", {"/usr/local/share/quandrel"}},
      {"/usr/games/", {"/usr/share/quandrel"}},  // the package's
      {"/home/josé/.local/bin", {"/home/josé/.local/share/quandrel"}},
      {build + "/bin/", {build + "/share/quandrel"}},  // installed into the build folder
      {build + "-copy/bin/", {build + "-copy/share/quandrel"}},
      {"", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(rootcandidates(c.programfolder), c.searched) << c.programfolder;
  // This suite runs from its build folder.
  EXPECT_EQ(rootcandidates(), std::vector<std::string>{source});
  // equivalent() compares the folders on disk, so a different spelling of the same path still
  // passes.
  EXPECT_TRUE(fs::equivalent(fs::path(root()) / "data", fs::path(source) / "data"));
}

TEST(Assets, WithoutTheProgramsFolderNoFileIsReadNotEvenFromTheWorkingFolder) {
  namespace fs = std::filesystem;
  testsupport::TempFolder working;
  // The file sits exactly where a lookup would land if an empty root were joined to the relative
  // path, so such a fallback would make the checks below fail.
  working.write("data/text/lines.txt", "the working folder's");
  const fs::path previous = fs::current_path();
  fs::current_path(working.path());
  testsupport::unnamedprogramfolder("no /proc to read");
  EXPECT_EQ(rootcandidates(), std::vector<std::string>{});
  EXPECT_EQ(root(), "");
  EXPECT_EQ(readfile("data/text/lines.txt"), std::nullopt);
  registerlibrary({{"lines", "data/text/lines.txt", TEXT}});
  EXPECT_EQ(path("lines"), std::nullopt);
  EXPECT_EQ(text("lines"), std::nullopt);
  // The current folder belongs to the whole process, so it has to be put back for later tests.
  // EXPECT failures don't leave the function, so this line is still reached after one.
  fs::current_path(previous);
}

TEST(Assets, ListsInRegistrationOrderAndMatchesIdsExactly) {
  ScopedAssets scoped(FIXTUREROOT, {{"data/text/lines.txt", "data/text/lines.txt", TEXT},
                                    {"data/graphics/Photo.JPG", "data/graphics/Photo.JPG", IMAGE},
                                    {"data/graphics/atlas.xml", "data/graphics/atlas.xml", TEXT}});
  EXPECT_EQ(list(), (std::vector<std::string>{"data/text/lines.txt", "data/graphics/Photo.JPG", "data/graphics/atlas.xml"}));
  EXPECT_EQ(list(TEXT), (std::vector<std::string>{"data/text/lines.txt", "data/graphics/atlas.xml"}));
  EXPECT_TRUE(list(AssetType::Sound).empty());
  EXPECT_TRUE(exists("data/graphics/Photo.JPG"));
  // Ids are compared with case intact, whatever the file system does with file names.
  EXPECT_FALSE(exists("data/graphics/photo.jpg"));
  // The line endings come back as stored, with no conversion of \r\n.
  EXPECT_EQ(text("data/text/lines.txt"), "one\r\ntwo\r\n");
  EXPECT_EQ(text("data/text/LINES.txt"), std::nullopt);
}

TEST(Assets, RegisteringReplacesTheWholeLibrary) {
  ScopedAssets scoped(FIXTUREROOT, {{"a", "data/text/lines.txt", TEXT}});
  // Both ids name the same file, so "a" can only vanish because the old list was dropped, not
  // merged.
  registerlibrary({{"b", "data/text/lines.txt", TEXT}});
  EXPECT_EQ(list(), std::vector<std::string>{"b"});
  EXPECT_FALSE(exists("a"));
}

// exists() answers whether an id is registered, not whether its file can be read, so it stays true
// for entries whose path() and text() are empty.
TEST(Assets, PathsThatLeaveTheRootReadAsMissingFiles) {
  std::string inside = FIXTUREROOT + "/data/text/lines.txt";
  ScopedAssets scoped(FIXTUREROOT, {{"absolute", inside, TEXT},
                                    {"climbing", "data/text/../../../escape.txt", TEXT},
                                    {"wandering", "data/graphics/../text/lines.txt", TEXT},
                                    {"missing", "data/text/nothing.txt", TEXT},
                                    {"folder", "data/text", TEXT}});
  // Both refused files exist, so only the refusal keeps them out.
  ASSERT_TRUE(std::filesystem::exists(inside));
  ASSERT_TRUE(std::filesystem::exists(QUANDREL_TEST_DIR "/fixtures/escape.txt"));
  for (const char* id : {"absolute", "climbing", "missing", "folder"}) {
    EXPECT_TRUE(exists(id)) << id;
    EXPECT_EQ(path(id), std::nullopt) << id;
    EXPECT_EQ(text(id), std::nullopt) << id;
  }
  EXPECT_EQ(text("wandering"), "one\r\ntwo\r\n");
  EXPECT_TRUE(std::filesystem::equivalent(*path("wandering"), inside));
  EXPECT_EQ(readfile("../escape.txt"), std::nullopt);
  EXPECT_EQ(readfile(inside), std::nullopt);
  EXPECT_EQ(readfile("data/text/lines.txt"), "one\r\ntwo\r\n");
}

TEST(Assets, DecodesPngAndJpegIntoArgbPixels) {
  ScopedAssets scoped(FIXTUREROOT, {{"tiles", "data/graphics/tiles3x3.png", IMAGE},
                                    {"photo", "data/graphics/Photo.JPG", IMAGE},
                                    {"broken", "data/graphics/broken.png", IMAGE},
                                    {"gone", "data/graphics/gone.png", IMAGE}});
  auto tiles = image("tiles");
  ASSERT_TRUE(tiles);
  EXPECT_EQ(tiles->width, 36);
  EXPECT_EQ(tiles->height, 36);
  EXPECT_EQ(tiles->at(0, 0), 0xFFFFFFFFu);    // each tile's corner marker
  EXPECT_EQ(tiles->at(1, 1), 0xFFFF0000u);    // tile 0, red
  // The image is 36 pixels wide with 3 tiles a row, so each is 12 across: x = 13 falls in column
  // 1, and (1, 13) in row 1, giving tile 1 * 3 + 0 = 3.
  EXPECT_EQ(tiles->at(13, 0), 0xFF00FF00u);   // tile 1, green: rows run left to right
  EXPECT_EQ(tiles->at(1, 13), 0xFFFFFF00u);   // tile 3, yellow: the second row
  EXPECT_EQ(tiles->at(35, 35), 0x80C8C8C8u);  // tile 8 is half transparent

  auto photo = image("photo");
  ASSERT_TRUE(photo);
  EXPECT_EQ(photo->width, 8);
  EXPECT_EQ(photo->height, 8);
  std::uint32_t p = photo->at(4, 4);
  EXPECT_EQ(p >> 24, 0xFFu);
  // JPEG is lossy, so each channel may be off by 4: red 0x33 is 51, and 47 to 55 passes.
  EXPECT_NEAR(static_cast<int>((p >> 16) & 0xFF), 0x33, 4);
  EXPECT_NEAR(static_cast<int>((p >> 8) & 0xFF), 0x66, 4);
  EXPECT_NEAR(static_cast<int>(p & 0xFF), 0xCC, 4);

  // A damaged file, a missing file and an unregistered id all look the same to the caller.
  EXPECT_EQ(image("broken"), std::nullopt);
  EXPECT_EQ(image("gone"), std::nullopt);
  EXPECT_EQ(image("unlisted"), std::nullopt);
}
