// Images, tilesets and texture atlases, and drawing them, on the real engine with the
// fixture's asset library: tiles3x3.png holds nine 12 x 12 tiles of one colour
// each, every one with a white top-left pixel; atlas.png packs a red and a green
// 12 x 12 piece and a trimmed blue 8 x 8 one.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "DefaultAssetLibrary.h"
#include "platform/Render.h"
#include "platform/Wholefile.h"
#include "support/Engine.h"
#include "support/Frame.h"
#include "support/Golden.h"
#include "support/Pictureheaders.h"
#include "support/ScopedAssets.h"
#include "support/TempFolder.h"
#include "vantor/Col.h"
#include "vantor/Data.h"
#include "vantor/Debug.h"
#include "vantor/Gfx.h"

using platform::Pixels;
using platform::assets::AssetType;
using testsupport::FIXTUREROOT;
using testsupport::frame;
using testsupport::picture;
using testsupport::ScopedAssets;
using testsupport::TempFolder;
using vantor::Col;
using vantor::Debug;
using vantor::Gfx;

namespace {

constexpr std::uint32_t BLACK = 0xFF000000, WHITE = 0xFFFFFFFF, RED = 0xFFFF0000, GREEN = 0xFF00FF00, BLUE = 0xFF0000FF;
// The centre colour of each fixture tile drawn over black.
constexpr std::uint32_t TILECOLOURS[] = {RED,        GREEN,      BLUE,       0xFFFFFF00, 0xFFFF00FF,
                                         0xFF00FFFF, 0xFF804020, 0xFF204080, 0xFF646464};

void cleartables() {
  Gfx::images.clear();
  Gfx::imageindex.clear();
  Gfx::tiles.clear();
  Gfx::tilesetindex.clear();
  Gfx::currenttileset = -1;
  Gfx::currenttilesetname.reset();
  Gfx::starlingassets = {};
}

// The engine running on an asset library, listed as at start-up, with no images or
// tilesets, the default image settings and an empty log.
class Pictures {
 public:
  bool booted = false;

  // The fixture folder's library, read through its manifest.
  Pictures() : assets(FIXTUREROOT) {
    testing::internal::CaptureStdout();  // the manifest's bad record is warned about
    DefaultAssetLibrary library;
    testing::internal::GetCapturedStdout();
    platform::assets::registerlibrary(library.assets());
    start();
  }
  Pictures(const std::string& root, std::vector<platform::assets::Entry> entries) : assets(root, std::move(entries)) {
    start();
  }
  Pictures(const Pictures&) = delete;
  Pictures& operator=(const Pictures&) = delete;

  // Reads the texture atlases as start-up does, before the screen buffer exists.
  static void loadatlases() {
    Gfx::gfxinit = false;
    Gfx::loadpackedtextures();
    Gfx::gfxinit = true;
  }

 private:
  void start() {
    booted = bootengine();
    vantor::Data::initassets();
    cleartables();
    Gfx::reset();
    Debug::clearlog();
  }

  ScopedAssets assets;
};

Pixels crop(const Pixels& p, int x, int y, int w, int h) {
  Pixels out{w, h, {}};
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i) out.argb.push_back(p.at(x + i, y + j));
  return out;
}

// The log holds exactly these lines; cleared afterwards.
testing::AssertionResult logged(const std::vector<std::string>& lines) {
  // Each frame draws the log in the default face, which these picture-only
  // libraries lack; that complaint is the text module's, not the one under test.
  std::vector<std::string> seen;
  for (const auto& line : Debug::debuglog)
    if (!line.starts_with("ERROR: Cannot find the default font")) seen.push_back(line);
  Debug::clearlog();
  if (seen == lines) return testing::AssertionSuccess();
  auto failure = testing::AssertionFailure() << "the log holds";
  for (const auto& line : seen) failure << "\n  " << line;
  return failure;
}

std::string readwhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

}  // namespace

TEST(Gfx, ImagesLoadOnceByANameMatchedWithoutRegardToCase) {
  Pictures pictures;
  ASSERT_TRUE(pictures.booted);
  Gfx::loadimage("TILES3x3");
  Gfx::loadimage("photo");  // only Photo.JPG exists
  EXPECT_EQ(Gfx::imagewidth("TILES3x3"), 36);  // the manifest's later record, not atlas.png
  EXPECT_EQ(Gfx::imageheight("photo"), 8);
  EXPECT_EQ(Gfx::imageindex.at("photo"), 1);
  EXPECT_TRUE(logged({}));

  // A created image holds its name: loading it reads nothing, creating it again
  // replaces the picture under the same number.
  Gfx::createimage("tiles3x3", 5.9, 3.2);
  Gfx::loadimage("tiles3x3");
  EXPECT_EQ(Gfx::imagewidth("tiles3x3"), 5);
  Gfx::createimage("tiles3x3", 7, 2);
  EXPECT_EQ(Gfx::imageindex.at("tiles3x3"), 2);
  EXPECT_EQ(Gfx::images.size(), 3u);
  EXPECT_EQ(Gfx::imagewidth("tiles3x3"), 7);
  EXPECT_EQ(Gfx::imageheight("tiles3x3"), 2);
}

TEST(Gfx, MissingPicturesAndNamesAreLoggedAndRegisterNothing) {
  Pictures pictures;
  ASSERT_TRUE(pictures.booted);
  const std::string missingimage =
      "ERROR: In loadimage, cannot find \"data/graphics/missing.png\" or \"data/graphics/missing.jpg\"";
  const std::string nosuchtileset = "ERROR: Cannot change to tileset \"nope\", no tileset with that name found.";
  const struct {
    const char* what;
    std::function<void()> call;
    std::string message;
  } cases[] = {
      {"loadimage", [] { Gfx::loadimage("missing"); }, missingimage},
      {"imagewidth", [] { EXPECT_EQ(Gfx::imagewidth("missing"), 0); }, missingimage},
      {"drawimage", [] { Gfx::drawimage(0, 0, "missing"); }, missingimage},
      {"loadtiles", [] { Gfx::loadtiles("missing", 12, 12); },
       "ERROR: In loadtiles, cannot find \"data/graphics/missing.png\" or \"data/graphics/missing.jpg\""},
      {"undecodable", [] { Gfx::loadimage("broken"); },
       "ERROR: In loadimage, \"data/graphics/broken.png\" is not a picture that can be read."},
      {"changetileset", [] { Gfx::changetileset("nope"); }, nosuchtileset},
      {"drawtile", [] { Gfx::drawtile(0, 0, "nope", 0); }, nosuchtileset},
      {"drawtotile", [] { Gfx::drawtotile("nope", 0); }, nosuchtileset},
      {"numberoftiles", [] { EXPECT_EQ(Gfx::numberoftiles("nope"), 0); }, nosuchtileset},
      {"addblanktiles", [] { Gfx::addblanktiles("nope", 2); },
       "ERROR: Cannot add blank tiles to tileset \"nope\", no tileset with that name found."},
      {"drawtoimage", [] { Gfx::drawtoimage("nope"); }, "ERROR: In drawtoimage, cannot find image \"nope\"."},
      // The picture exists, but drawsubimage draws only images loaded before.
      {"drawsubimage", [] { Gfx::drawsubimage(0, 0, 0, 0, 4, 4, "tiles3x3"); },
       "ERROR: In drawsubimage, cannot find image \"tiles3x3\"."},
  };
  for (const auto& c : cases) {
    frame(c.call);
    EXPECT_TRUE(logged({c.message})) << c.what;
    EXPECT_TRUE(Gfx::imageindex.empty()) << c.what;
    EXPECT_TRUE(Gfx::tilesetindex.empty()) << c.what;
    EXPECT_EQ(Gfx::drawto, Gfx::backbuffer.get()) << c.what;
  }
  EXPECT_TRUE(picture().argb == std::vector<std::uint32_t>(384 * 240, BLACK));
}

// A picture, an atlas's picture and an atlas piece that claim more pixels than a
// picture may have: one line each, naming it and its size, and then what a picture
// that cannot be read leaves.
TEST(Gfx, PicturesClaimingTooManyPixelsAreRefusedWithOneLine) {
  TempFolder root;
  root.write("data/graphics/huge.png", testsupport::pngheader(20000, 20000));
  root.write("data/graphics/sheet.png", readwhole(FIXTUREROOT + "/data/graphics/atlas.png"));
  root.write("data/graphics/hugesheet.xml", "<TextureAtlas imagePath='huge.png'><SubTexture name='a'/></TextureAtlas>");
  root.write("data/graphics/pieces.xml",
             "<TextureAtlas imagePath='sheet.png'><SubTexture name='vast' x='0' y='0' width='12' height='12' "
             "frameX='0' frameY='0' frameWidth='5000' frameHeight='12'/>"
             "<SubTexture name='gem' x='0' y='0' width='12' height='12'/></TextureAtlas>");
  const auto asset = [](const std::string& file, AssetType type) {
    return platform::assets::Entry{"data/graphics/" + file, "data/graphics/" + file, type};
  };
  Pictures pictures(root.string(), {asset("huge.png", AssetType::Image), asset("sheet.png", AssetType::Image),
                                    asset("hugesheet.xml", AssetType::Text), asset("pieces.xml", AssetType::Text)});
  ASSERT_TRUE(pictures.booted);
  const std::string refused =
      "ERROR: \"data/graphics/huge.png\" claims 20000 x 20000 pixels; pictures larger than 4096 x 4096 are not loaded.";
  Pictures::loadatlases();
  EXPECT_TRUE(logged({refused, "ERROR: The piece \"vast\" of the texture atlas \"data/graphics/pieces.xml\" claims "
                               "5000 x 12 pixels; pictures larger than 4096 x 4096 are not loaded."}));
  EXPECT_EQ(Gfx::imageindex.count("vast"), 0u);
  EXPECT_EQ(Gfx::imageindex.count("gem"), 1u);
  Gfx::loadimage("huge");
  EXPECT_TRUE(logged({refused}));
  Gfx::loadtiles("huge", 12, 12);
  EXPECT_TRUE(logged({refused}));
  EXPECT_EQ(Gfx::imageindex.count("huge"), 0u);
  EXPECT_TRUE(Gfx::tilesetindex.empty());
}

TEST(Gfx, TileNumbersOutsideTheTilesetAreLoggedAndDrawNothing) {
  Pictures pictures;
  ASSERT_TRUE(pictures.booted);
  Gfx::loadtiles("tiles3x3", 12, 12);
  const std::string count =
      "ERROR: Tried to draw tile number 9, but there are only 9 tiles in tileset \"tiles3x3\". "
      "(Because this includes tile number 0, 9 is not a valid tile.)";
  const std::string beyond =
      "ERROR: Tried to draw tile number 300, but there are only 9 tiles in tileset \"tiles3x3\".";
  const std::string negative =
      "ERROR: Tried to draw tile number -1 of tileset \"tiles3x3\", but tile numbers start at 0.";
  const std::function<void(int)> calls[] = {
      [](int n) { Gfx::drawtile(0, 0, "tiles3x3", n); },
      [](int n) { Gfx::drawsubtile(0, 0, "tiles3x3", n, 0, 0, 4, 4); },
      [](int n) { Gfx::drawtotile("tiles3x3", n); },
  };
  for (std::size_t i = 0; i < std::size(calls); ++i)
    for (auto [number, message] : {std::pair{9, count}, {300, beyond}, {-1, negative}}) {
      frame([&, number = number] { calls[i](number); });
      EXPECT_TRUE(logged({message})) << "call " << i << ", tile " << number;
      EXPECT_EQ(Gfx::drawto, Gfx::backbuffer.get());
    }
  EXPECT_TRUE(picture().argb == std::vector<std::uint32_t>(384 * 240, BLACK));
}

TEST(Gfx, TilesetsAreCutIntoWholeTilesRowByRow) {
  Pictures pictures;
  ASSERT_TRUE(pictures.booted);
  const struct {
    int width, height, count;
  } cuts[] = {{12, 12, 9}, {10, 17, 6}, {36, 36, 1}, {40, 12, 0}, {0, 12, 0}, {-12, 12, 0}};
  for (const auto& cut : cuts) {
    Gfx::loadtiles("tiles3x3", cut.width, cut.height);
    EXPECT_EQ(Gfx::numberoftiles("tiles3x3"), cut.count) << cut.width << " x " << cut.height;
    EXPECT_EQ(Gfx::tilewidth("tiles3x3"), cut.width);
    EXPECT_EQ(Gfx::tileheight("tiles3x3"), cut.height);
  }
  Gfx::loadtiles("Tiles3x3", 12, 12);  // a second tileset, cut from the same file
  EXPECT_EQ(Gfx::currenttilesetname, "Tiles3x3");
  Gfx::changetileset("tiles3x3");
  EXPECT_EQ(Gfx::currenttileset, static_cast<int>(std::size(cuts)) - 1);
  EXPECT_TRUE(logged({}));

  frame([] {
    for (int n = 0; n < 9; ++n) Gfx::drawtile(n * 12, 0, "Tiles3x3", n);
    Gfx::loadtiles("tiles3x3", 10, 17);
    Gfx::drawtile(0, 20, "tiles3x3", 4);  // row 1, column 1: the region (10, 17, 10, 17)
  });
  Pixels p = picture();
  for (int n = 0; n < 9; ++n) {
    EXPECT_EQ(p.at(n * 12, 0), WHITE) << n;
    // The translucent tile leaves the buffer's alpha a little short of opaque.
    EXPECT_EQ(p.at(n * 12 + 6, 6) & 0xFFFFFF, TILECOLOURS[n] & 0xFFFFFF) << n;
  }
  // The picture's pixel (x, y) lands at (x - 10, y - 17 + 20).
  EXPECT_EQ(p.at(0, 20), TILECOLOURS[3]);
  EXPECT_EQ(p.at(2, 20), TILECOLOURS[4]);
  EXPECT_EQ(p.at(2, 27), WHITE);  // the corner of the picture's tile 7
  EXPECT_EQ(p.at(3, 28), TILECOLOURS[7]);
  EXPECT_EQ(p.at(10, 20), BLACK);
}

TEST(Gfx, TexturesReplacedUnderANameStayWithTheTilesShowingThem) {
  Pictures pictures;
  ASSERT_TRUE(pictures.booted);
  Gfx::loadtiles("tiles3x3", 12, 12);
  Gfx::loadtiles("tiles3x3", 12, 12);  // the kept texture of the name is replaced
  Gfx::loadimage("tiles3x3");          // and again, by the image's own reading
  frame([] {
    Gfx::internaldrawimage(Gfx::tiles[0].tiles[2], 0, 0);  // the first tileset, no longer reached by name
    Gfx::drawtile(12, 0, "tiles3x3", 3);
    Gfx::drawimage(24, 0, "tiles3x3");
  });
  Pixels p = picture();
  EXPECT_EQ(p.at(6, 6), TILECOLOURS[2]);
  EXPECT_EQ(p.at(18, 6), TILECOLOURS[3]);
  EXPECT_EQ(p.at(30, 6), TILECOLOURS[0]);
  EXPECT_EQ(p.at(30, 18), TILECOLOURS[3]);
}

TEST(Gfx, AtlasPiecesBecomeImagesOfTheirNamesBeforeAnyFile) {
  TempFolder root;
  const std::string graphics = FIXTUREROOT + "/data/graphics/";
  root.write("data/graphics/sheet.png", readwhole(graphics + "atlas.png"));
  root.write("data/graphics/tiles3x3.png", readwhole(graphics + "tiles3x3.png"));
  root.write("data/graphics/pieces.xml",
             "<TextureAtlas imagePath='sheet.png'>"
             "<SubTexture name='gem' x='0' y='0' width='12' height='12'/>"
             "<SubTexture name='dot' x='24' y='0' width='8' height='8' frameX='-2' frameY='-2' frameWidth='12' "
             "frameHeight='12'/>"
             "<SubTexture name='turned' x='0' y='0' width='24' height='12' rotated='true'/>"
             "<SubTexture name='tiles3x3' x='12' y='0' width='12' height='12'/>"
             "</TextureAtlas>");
  root.write("data/graphics/malformed.xml", "<TextureAtlas imagePath='sheet.png'><SubTexture");
  root.write("data/graphics/other.xml", "<Other imagePath='sheet.png'/>");
  root.write("data/graphics/lost.xml", "<TextureAtlas imagePath='lost.png'><SubTexture name='lost'/></TextureAtlas>");
  root.write("data/graphics/huge.xml", "");
  std::filesystem::resize_file(root.path() / "data/graphics/huge.xml", platform::LARGESTFILE + 1);  // sparse
  const auto asset = [](const std::string& file, AssetType type) {
    return platform::assets::Entry{"data/graphics/" + file, "data/graphics/" + file, type};
  };
  Pictures pictures(root.string(), {asset("malformed.xml", AssetType::Text), asset("other.xml", AssetType::Text),
                                    asset("lost.xml", AssetType::Text), asset("huge.xml", AssetType::Text),
                                    asset("pieces.xml", AssetType::Text), asset("sheet.png", AssetType::Image),
                                    asset("tiles3x3.png", AssetType::Image)});
  ASSERT_TRUE(pictures.booted);
  Pictures::loadatlases();
  ASSERT_EQ(Debug::debuglog.size(), 3u);
  EXPECT_TRUE(Debug::debuglog[0].starts_with("ERROR: \"data/graphics/malformed.xml\" is not well-formed XML ("));
  EXPECT_TRUE(Debug::debuglog[0].ends_with("), so it is not loaded as a texture atlas."));
  EXPECT_EQ(
      Debug::debuglog[1],
      "ERROR: Cannot load the picture \"data/graphics/lost.png\" of the texture atlas \"data/graphics/lost.xml\".");
  EXPECT_EQ(Debug::debuglog[2], "ERROR: Cannot read \"data/graphics/huge.xml\": it is 8388609 bytes, and files "
                                "larger than 8388608 bytes are not read.");
  Debug::clearlog();

  EXPECT_EQ(Gfx::images.size(), 4u);
  EXPECT_TRUE(Gfx::getassetpackedtexture("atlas0"));
  EXPECT_FALSE(Gfx::getassetpackedtexture("atlas1"));
  EXPECT_FALSE(Gfx::getassetpackedtexture("lost"));
  // The trimmed piece keeps its untrimmed size; the turned one is turned back.
  EXPECT_EQ(Gfx::imagewidth("dot"), 12);
  EXPECT_EQ(Gfx::imagewidth("turned"), 12);
  EXPECT_EQ(Gfx::imageheight("turned"), 24);
  // A piece named like a file wins over it, as an image and as a tileset.
  Gfx::loadimage("tiles3x3");
  EXPECT_EQ(Gfx::imagewidth("tiles3x3"), 12);
  Gfx::loadtiles("tiles3x3", 6, 6);
  EXPECT_EQ(Gfx::numberoftiles("tiles3x3"), 4);
  Gfx::loadtiles("dot", 6, 6);  // cut from the untrimmed piece
  EXPECT_EQ(Gfx::numberoftiles("dot"), 4);
  EXPECT_TRUE(logged({}));

  frame([] {
    Gfx::drawimage(0, 0, "dot");
    Gfx::drawimage(20, 0, "turned");
    Gfx::drawtile(40, 0, "dot", 0);
    Gfx::drawtile(50, 0, "dot", 3);
    Gfx::drawimage(60, 0, "tiles3x3");
  });
  Pixels p = picture();
  for (int i = 0; i < 12; ++i) {
    bool inside = i >= 2 && i < 10;
    EXPECT_EQ(p.at(i, 5), inside ? BLUE : BLACK) << i;
    EXPECT_EQ(p.at(5, i), inside ? BLUE : BLACK) << i;
  }
  EXPECT_EQ(p.at(25, 5), GREEN);  // the stored right half is the top
  EXPECT_EQ(p.at(25, 18), RED);
  EXPECT_EQ(p.at(31, 5), GREEN);
  EXPECT_EQ(p.at(32, 5), BLACK);
  EXPECT_EQ(p.at(41, 1), BLACK);  // the dot's top-left tile: margin, then the dot
  EXPECT_EQ(p.at(42, 2), BLUE);
  EXPECT_EQ(p.at(53, 3), BLUE);  // its bottom-right tile: the dot, then margin
  EXPECT_EQ(p.at(54, 4), BLACK);
  EXPECT_EQ(p.at(66, 6), GREEN);
}

TEST(Gfx, AlignmentValuesResolveOnTheScreenAndOnTheImage) {
  Pictures pictures;
  ASSERT_TRUE(pictures.booted);
  Gfx::createimage("wide", 40, 20);
  const vantor::shapes::Image& wide = Gfx::images[0];
  const std::pair<double, double> onscreen[] = {
      {Gfx::LEFT, 0}, {-9990, 10},     {Gfx::CENTER, 172}, {-14990, 182}, {Gfx::RIGHT, 344},
      {-19990, 354},  {-25000, -4656}, {-12500, 7844},     {-5000, 5000}, {-4999, -4999},
      {5, 5},         {10.7, 10.7},
  };
  for (auto [x, expected] : onscreen) EXPECT_EQ(Gfx::imagealignx(wide, x), expected) << x;
  EXPECT_EQ(Gfx::imagealigny(wide, Gfx::CENTER), 110);
  EXPECT_EQ(Gfx::imagealigny(wide, Gfx::BOTTOM), 220);
  for (auto [x, expected] :
       {std::pair{Gfx::CENTER + 0.0, 20.0}, {Gfx::RIGHT, 40}, {-14997, 23}, {Gfx::LEFT, 0}, {3, 3}})
    EXPECT_EQ(Gfx::imagealignonimagex(wide, x), expected) << x;
  EXPECT_EQ(Gfx::imagealignonimagey(wide, Gfx::CENTER), 10);

  Gfx::loadtiles("tiles3x3", 12, 12);
  for (auto [x, expected] : {std::pair{Gfx::CENTER + 0.0, 186.0}, {Gfx::RIGHT, 372}, {Gfx::LEFT, 0}, {-14990, -14990}})
    EXPECT_EQ(Gfx::tilealignx(x), expected) << x;
  EXPECT_EQ(Gfx::tilealigny(Gfx::BOTTOM), 228);
  EXPECT_EQ(Gfx::tilealigny(Gfx::CENTER), 114);
  EXPECT_EQ(Gfx::tilealignontilex(Gfx::CENTER), 6);
  EXPECT_EQ(Gfx::tilealignontiley(Gfx::BOTTOM), 12);
  EXPECT_EQ(Gfx::tilealignontilex(-9999), -9999);
}

TEST(Gfx, ImageSettingsAreUndoneByTheirDefaults) {
  Gfx::reset();
  Gfx::imagecolor(0xFF0000);
  EXPECT_TRUE(Gfx::coltransform);
  Gfx::imagealpha(0.5);
  Gfx::imagecolor();
  EXPECT_TRUE(Gfx::coltransform);  // the alpha is still in force
  Gfx::imagealpha();
  EXPECT_FALSE(Gfx::coltransform);

  Gfx::rotation(90);
  EXPECT_TRUE(Gfx::transform);
  EXPECT_EQ(Gfx::imagerotatexpivot, Gfx::CENTER);
  Gfx::scale(2, 2);
  Gfx::rotation(0);
  EXPECT_TRUE(Gfx::transform);  // the scale is still in force
  EXPECT_EQ(Gfx::imagescalexpivot, Gfx::LEFT);
  Gfx::scale(1, 1);
  EXPECT_FALSE(Gfx::transform);
  Gfx::reset();
}

TEST(Gfx, TilesLandOnWholePixelsUnlessTransformed) {
  Pictures pictures;
  ASSERT_TRUE(pictures.booted);
  Gfx::loadtiles("tiles3x3", 12, 12);
  frame([] {
    Gfx::drawtile(10.7, 5.2, "tiles3x3", 0);
    Gfx::imagecolor(0xFF00FF);
    Gfx::drawtile(40.7, 5.2, "tiles3x3", 0);
    Gfx::imagecolor();
  });
  Pixels p = picture();
  EXPECT_EQ(p.at(10, 5), WHITE);
  EXPECT_EQ(p.at(9, 5), BLACK);
  EXPECT_EQ(p.at(10, 4), BLACK);
  EXPECT_EQ(p.at(21, 16), RED);
  EXPECT_EQ(p.at(40, 5), BLACK);
  EXPECT_EQ(p.at(41, 5), 0xFFFF00FF);  // the white corner tinted
  EXPECT_EQ(p.at(52, 16), RED);
  EXPECT_EQ(p.at(53, 16), BLACK);
}

// Each case draws into a fresh frame; the square round the tile is compared with a
// golden picture.
TEST(Gfx, TilesDrawPlacedAlignedTintedTurnedAndFaded) {
  Pictures pictures;
  ASSERT_TRUE(pictures.booted);
  Gfx::loadtiles("tiles3x3", 12, 12);
  const struct {
    const char* name;
    std::function<void()> draw;
    int x, y;  // the top-left of the compared square of 32 x 32
  } cases[] = {
      {"placed", [] { Gfx::drawtile(10, 5, "tiles3x3", 0); }, 0, 0},
      {"centred", [] { Gfx::drawtile(Gfx::CENTER, Gfx::CENTER, "tiles3x3", 4); }, 176, 104},
      {"tinted",
       [] {
         Gfx::imagecolor(0x80FF40);
         Gfx::drawtile(10, 5, "tiles3x3", 0);
       },
       0, 0},
      {"turned",
       [] {
         Gfx::rotation(90);
         Gfx::drawtile(10, 5, "tiles3x3", 0);
       },
       0, 0},
      {"faded",
       [] {
         Gfx::fillbox(0, 0, 32, 16, Col::WHITE);
         Gfx::imagealpha(0.5);
         Gfx::drawtile(10, 10, "tiles3x3", 2);
       },
       0, 0},
      {"scaled",
       [] {
         Gfx::scale(2, 2);
         Gfx::drawtile(4, 4, "tiles3x3", 5);
       },
       0, 0},
      {"part", [] { Gfx::drawsubtile(10, 5, "tiles3x3", 0, 0, 0, 7, 5); }, 0, 0},
      {"target",
       [] {
         Gfx::drawtotile("tiles3x3", 1);
         Gfx::fillbox(4, 4, 4, 4, Col::WHITE);
         Gfx::drawtoscreen();
         Gfx::drawtile(2, 2, "tiles3x3", 1);
         Gfx::drawtile(16, 2, "tiles3x3", 0);  // cut from the same picture, untouched
       },
       0, 0},
  };
  for (const auto& c : cases) {
    frame([&] {
      Gfx::reset();
      c.draw();
      Gfx::reset();
    });
    EXPECT_TRUE(matchesgolden(crop(picture(), c.x, c.y, 32, 32), "vantor", std::string("tile-") + c.name)) << c.name;
    EXPECT_TRUE(logged({})) << c.name;
  }
  // The quarter turn is clockwise: the white corner goes to the top right.
  frame([] {
    Gfx::rotation(90);
    Gfx::drawtile(10, 5, "tiles3x3", 0);
    Gfx::reset();
  });
  EXPECT_EQ(picture().at(21, 5), WHITE);
  EXPECT_EQ(picture().at(10, 5), RED);
}

TEST(Gfx, ImagesAndTilesBecomeDrawingTargetsUntilTheNextSwitch) {
  Pictures pictures;
  ASSERT_TRUE(pictures.booted);
  Gfx::loadtiles("tiles3x3", 12, 12);
  Gfx::createimage("canvas", 24, 12);
  frame([] {
    Gfx::drawtoimage("canvas");
    EXPECT_NE(Gfx::drawto, Gfx::backbuffer.get());
    EXPECT_TRUE(Gfx::drawto->drawing());
    Gfx::drawtile(12, 0, "tiles3x3", 2);
    Gfx::drawtotile("tiles3x3", 0);
    Gfx::clearscreen(Col::WHITE);
  });
  // The target stays a tile into the next frame, which the loop clears.
  EXPECT_FALSE(Gfx::drawto->drawing());
  EXPECT_EQ(platform::currenttarget(), nullptr);
  frame([] {
    Gfx::fillbox(0, 0, 6, 12, Col::BLUE);
    Gfx::drawtoscreen();
    Gfx::drawimage(0, 0, "canvas");
    Gfx::drawtile(30, 0, "tiles3x3", 0);
  });
  EXPECT_EQ(Gfx::drawto, Gfx::backbuffer.get());
  Pixels p = picture();
  EXPECT_EQ(p.at(6, 6), BLACK);  // the canvas's transparent half
  EXPECT_EQ(p.at(18, 6), BLUE);
  EXPECT_EQ(p.at(31, 6), 0xFF31A2F2);
  EXPECT_EQ(p.at(40, 6), BLACK);  // cleared to the frame's black
  EXPECT_EQ(Gfx::imagewidth("canvas"), 24);
  EXPECT_TRUE(logged({}));
}

TEST(Gfx, CreatetilesEndsWithExactlyCountBlankTiles) {
  Pictures pictures;
  ASSERT_TRUE(pictures.booted);
  Gfx::createtiles("blank", 12.8, 12, 3);
  EXPECT_EQ(Gfx::currenttilesetname, "blank");
  EXPECT_EQ(Gfx::numberoftiles("blank"), 3);
  EXPECT_EQ(Gfx::tilewidth("blank"), 12);
  frame([] {
    Gfx::drawtotile("blank", 0);
    Gfx::clearscreen(Col::WHITE);
    Gfx::drawtoscreen();
  });
  const auto* target = Gfx::tiles[0].tiles[0].texture.get();
  const auto* second = Gfx::tiles[0].tiles[1].texture.get();

  // The same size: a tile that is a drawing target is cleared in place, the others
  // are made anew, the extra ones dropped.
  Gfx::createtiles("blank", 12, 12, 2);
  ASSERT_EQ(Gfx::numberoftiles("blank"), 2);
  EXPECT_EQ(Gfx::tiles[0].tiles[0].texture.get(), target);
  EXPECT_NE(Gfx::tiles[0].tiles[1].texture.get(), second);
  frame([] { Gfx::drawtile(0, 0, "blank", 0); });
  EXPECT_EQ(picture().at(5, 5), BLACK);

  Gfx::createtiles("blank", 8, 8, 4);
  EXPECT_EQ(Gfx::numberoftiles("blank"), 4);
  EXPECT_EQ(Gfx::tilewidth("blank"), 8);
  EXPECT_EQ(Gfx::tiles[0].tiles[0].texture->width(), 8);
  Gfx::addblanktiles("blank", 2);
  EXPECT_EQ(Gfx::numberoftiles("blank"), 6);
  EXPECT_EQ(Gfx::tiles[0].tiles[5].texture->height(), 8);
  Gfx::createtiles("blank", 8, 8, -1);
  EXPECT_EQ(Gfx::numberoftiles("blank"), 0);

  // Blank tiles added to a tileset without tiles take its tile size.
  Gfx::createtiles("none", 5, 7, 0);
  Gfx::changetileset("blank");
  Gfx::addblanktiles("none", 1);
  EXPECT_EQ(Gfx::currenttilesetname, "blank");
  EXPECT_EQ(Gfx::tiles[1].tiles.at(0).texture->width(), 5);
  EXPECT_EQ(Gfx::tiles[1].tiles.at(0).texture->height(), 7);
  EXPECT_TRUE(logged({}));
}

TEST(Gfx, ATargetOutlivesItsPictureBeingReplaced) {
  Pictures pictures;
  ASSERT_TRUE(pictures.booted);
  Gfx::createtiles("blank", 12, 12, 1);
  Gfx::createimage("canvas", 10, 10);
  frame([] {
    Gfx::drawtotile("blank", 0);
    Gfx::createtiles("blank", 6, 6, 1);  // a new size: the target's tile is gone
    Gfx::fillbox(0, 0, 12, 12, Col::WHITE);
    Gfx::drawtoimage("canvas");
    Gfx::createimage("canvas", 4, 4);
    Gfx::fillbox(0, 0, 10, 10, Col::WHITE);
  });
  frame([] {
    Gfx::fillbox(0, 0, 10, 10, Col::WHITE);
    Gfx::drawtoscreen();
    Gfx::drawtile(0, 0, "blank", 0);
    Gfx::drawimage(20, 0, "canvas");
  });
  EXPECT_EQ(picture().at(1, 1), BLACK);
  EXPECT_EQ(picture().at(21, 1), BLACK);
  EXPECT_TRUE(logged({}));
}

TEST(Gfx, LoadtilesOfACreatedImageCutsItsPictureAsItIs) {
  Pictures pictures;
  ASSERT_TRUE(pictures.booted);
  Gfx::createimage("canvas", 24, 12);
  frame([] {
    Gfx::drawtoimage("canvas");
    Gfx::fillbox(12, 0, 12, 12, Col::WHITE);
    Gfx::drawtoscreen();
    Gfx::loadtiles("canvas", 12, 12);
    Gfx::drawtile(0, 0, "canvas", 1);
    Gfx::drawtile(20, 0, "canvas", 0);
  });
  EXPECT_EQ(Gfx::numberoftiles("canvas"), 2);
  EXPECT_EQ(picture().at(5, 5), WHITE);
  EXPECT_EQ(picture().at(25, 5), BLACK);
  EXPECT_TRUE(logged({}));
}

TEST(Gfx, SubimagesDrawARegionAlignedAsTheWholeImage) {
  Pictures pictures;
  ASSERT_TRUE(pictures.booted);
  Gfx::loadimage("tiles3x3");
  frame([] { Gfx::drawsubimage(Gfx::RIGHT, Gfx::TOP + 2, 12, 12, 12, 12, "tiles3x3"); });
  EXPECT_EQ(Gfx::trect.x, 12);
  EXPECT_EQ(Gfx::trect.width, 12);
  Pixels p = picture();
  // Placed as the whole 36-pixel image would be: its left edge at 384 - 36.
  EXPECT_EQ(p.at(348, 2), WHITE);
  EXPECT_EQ(p.at(354, 8), 0xFFFF00FF);
  EXPECT_EQ(p.at(360, 8), BLACK);
}

TEST(Gfx, OperationsNotImplementedWarnWithTheCallersPosition) {
  const std::pair<std::function<void()>, std::string> calls[] = {
      {[] { Gfx::grabtilefromscreen("t", 0, 0, 0); }, "grabtilefromscreen"},
      {[] { Gfx::grabtilefromimage("t", 0, "i", 0, 0); }, "grabtilefromimage"},
      {[] { Gfx::grabimagefromscreen("i", 0, 0); }, "grabimagefromscreen"},
      {[] { Gfx::grabimagefromimage("i", "j", 0, 0); }, "grabimagefromimage"},
      {[] { Gfx::copytile("t", 0, "s", 1); }, "copytile"},
  };
  for (const auto& [call, name] : calls) {
    testing::internal::CaptureStdout();
    call();
    std::string output = testing::internal::GetCapturedStdout();
    EXPECT_TRUE(output.starts_with("GfxImages_test.cpp:")) << output;
    EXPECT_TRUE(output.ends_with(": warning: Gfx." + name + " is not implemented\n")) << output;
  }
}
