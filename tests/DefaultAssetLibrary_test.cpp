/*
 * Builds DefaultAssetLibrary objects from manifests and compares the entries they keep and the
 * text they print with what is expected. Reading happens in the constructor, so readmanifest
 * points the asset root at a folder, captures stdout around the construction and returns both
 * results. readmanifesttext puts a manifest of the test's own into a temporary folder first. Where
 * a warning is expected it is one line, and the records read before the trouble stay in the
 * library.
 */
#include "DefaultAssetLibrary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "platform/Wholefile.h"
#include "support/ScopedAssets.h"
#include "support/TempFolder.h"

using platform::assets::AssetType;
using platform::assets::Entry;
using testsupport::FIXTUREROOT;
using testsupport::ScopedAssets;
using testsupport::TempFolder;

namespace {

struct Read {
  std::vector<Entry> assets;
  std::string output;
};

// The capture has to start before the library is built, or the warning would be lost. The scoped
// root lives until the return, so it still applies while the constructor reads.
Read readmanifest(const std::string& root) {
  ScopedAssets scoped(root);
  testing::internal::CaptureStdout();
  DefaultAssetLibrary library;
  std::string output = testing::internal::GetCapturedStdout();
  return {library.assets(), output};
}

Read readmanifesttext(const std::string& manifest) {
  TempFolder root;
  root.write("data/manifest", manifest);
  return readmanifest(root.string());
}

std::vector<std::string> ids(const std::vector<Entry>& entries) {
  std::vector<std::string> out;
  for (const auto& e : entries) out.push_back(e.id);
  return out;
}

// Both arguments are pasted in as raw JSON, quotes included. In a raw string, \t and \n stay as
// two characters and only become a tab or line break when the JSON is parsed.
std::string manifestwith(const std::string& assetsjson, const std::string& version = "1") {
  return R"({"version": )" + version + R"(, "name": "t", "libraryType": null, "libraryArgs": [], "assets": )" +
         assetsjson + "}";
}

const std::string WARNING = "[DefaultAssetLibrary] WARNING: Could not load asset manifest (";

}  // namespace

TEST(DefaultAssetLibrary, ReadsTheFixtureUpToItsBadRecordAndLetsTheLaterDuplicateWin) {
  Read read = readmanifest(FIXTUREROOT);
  // Records count from 1. Eight come before the bad one but seven entries remain, as a repeated id
  // replaces the earlier entry.
  EXPECT_EQ(read.output, WARNING + "asset record 9 has the unknown type \"NOISE\")\n");
  EXPECT_EQ(ids(read.assets),
            (std::vector<std::string>{"data/graphics/tiles3x3.png", "data/graphics/Photo.JPG", "data/graphics/atlas.xml",
                                      "data/graphics/atlas.png", "data/graphics/broken.png", "data/text/lines.txt",
                                      "data/text/escape.txt"}));
  const Entry& tiles = read.assets.front();
  EXPECT_EQ(tiles.path, "data/graphics/tiles3x3.png");
  EXPECT_EQ(tiles.type, AssetType::Image);
  EXPECT_EQ(read.assets[2].type, AssetType::Text);
  // The path stays exactly as written; refusing it is the platform's business.
  EXPECT_EQ(read.assets.back().path, "data/text/../../../escape.txt");
}

TEST(DefaultAssetLibrary, AMissingManifestLeavesTheLibraryEmpty) {
  TempFolder empty;
  Read read = readmanifest(empty.string());
  EXPECT_EQ(read.output, WARNING + "bytes was null)\n");
  EXPECT_TRUE(read.assets.empty());
}

// A manifest of the limit's size is read; one a byte past it is not, and warns as one
// that is not there.
TEST(DefaultAssetLibrary, AManifestPastTheFileLimitIsNotRead) {
  const auto size = std::filesystem::file_size(FIXTUREROOT + "/data/manifest");
  platform::setlargestfile(size);
  EXPECT_EQ(readmanifest(FIXTUREROOT).assets.size(), 7u);
  platform::setlargestfile(size - 1);
  Read read = readmanifest(FIXTUREROOT);
  EXPECT_EQ(read.output, WARNING + "bytes was null)\n");
  EXPECT_TRUE(read.assets.empty());
}

TEST(DefaultAssetLibrary, ManifestsWithoutAssetsGiveNoWarning) {
  // Records are read only for a version equal to the number 1. The string "1", 2, null, a missing
  // version and a top-level array are all passed over silently.
  for (std::string manifest : {manifestwith(R"("")"), manifestwith(R"("a\tb\tTEXT")", R"("1")"),
                               manifestwith(R"("a\tb\tTEXT")", "2"), manifestwith(R"("a\tb\tTEXT")", "null"),
                               std::string(R"({"assets": "a\tb\tTEXT"})"), std::string("[1, 2]")}) {
    Read read = readmanifesttext(manifest);
    EXPECT_EQ(read.output, "") << manifest;
    EXPECT_TRUE(read.assets.empty()) << manifest;
  }
  // 1.0 equals 1 as a number, so this manifest is read.
  Read real = readmanifesttext(manifestwith(R"("a\tb\tTEXT")", "1.0"));
  EXPECT_EQ(ids(real.assets), std::vector<std::string>{"a"});
}

TEST(DefaultAssetLibrary, ALineBreakAfterTheLastRecordIsNotARecord) {
  Read read = readmanifesttext(manifestwith(R"("a\tpa\tTEXT\nb\tpb\tTEXT\n")"));
  EXPECT_EQ(read.output, "");
  EXPECT_EQ(ids(read.assets), (std::vector<std::string>{"a", "b"}));
}

TEST(DefaultAssetLibrary, ABadRecordEndsReadingAndKeepsTheRecordsBeforeIt) {
  struct Case {
    const char* assets;
    const char* error;
    // After the final line break is dropped, "\n\n" still leaves an empty second record, which
    // counts as one field. Types are case-sensitive, so "text" is unknown. The valid record c
    // after a bad one is never kept.
    std::vector<std::string> kept;
  } cases[] = {
      {R"("a\tpa\tTEXT\nb\tpb\nc\tpc\tTEXT")", "asset record 2 has 2 fields instead of 3", {"a"}},
      {R"("a\tpa\tTEXT\tx")", "asset record 1 has 4 fields instead of 3", {}},
      {R"("a\tpa\tTEXT\n\n")", "asset record 2 has 1 fields instead of 3", {"a"}},
      {R"("a\tpa\tTEXT\nb\tpb\ttext\nc\tpc\tTEXT")", "asset record 2 has the unknown type \"text\"", {"a"}},
  };
  for (const auto& c : cases) {
    Read read = readmanifesttext(manifestwith(c.assets));
    EXPECT_EQ(read.output, WARNING + c.error + ")\n") << c.assets;
    EXPECT_EQ(ids(read.assets), c.kept) << c.assets;
  }
}

TEST(DefaultAssetLibrary, UndecodableManifestsWarnWithTheReadersError) {
  // Broken JSON, assets of the wrong type, and version 1 without assets.
  for (std::string manifest : {std::string("not json"), manifestwith("42"), std::string(R"({"version": 1})")}) {
    Read read = readmanifesttext(manifest);
    EXPECT_TRUE(read.output.starts_with(WARNING + "[json.exception.")) << read.output;
    EXPECT_TRUE(read.output.ends_with(")\n")) << read.output;
    EXPECT_EQ(std::count(read.output.begin(), read.output.end(), '\n'), 1) << manifest;
    EXPECT_TRUE(read.assets.empty()) << manifest;
  }
}
