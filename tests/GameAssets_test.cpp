// The game's shipped assets under data/: the manifest names every file start-up
// loads, the pictures decode through the platform's asset library with the sizes
// and tiles the drawing code relies on, every glyph the game draws is there, also
// through the engine's tilesets, the bitmap fonts cover the game's texts and load
// through the engine's text module, and every sound is Ogg Vorbis that the engine's
// sound module loads.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "DefaultAssetLibrary.h"
#include "platform/Render.h"
#include "support/Engine.h"
#include "support/Frame.h"
#include "support/Fonts.h"
#include "support/Golden.h"
#include "support/ScopedAssets.h"
#include "vantor/Col.h"
#include "vantor/Data.h"
#include "vantor/Debug.h"
#include "vantor/Gfx.h"
#include "vantor/Music.h"
#include "vantor/Text.h"

using platform::Pixels;
using platform::assets::AssetType;
using testsupport::ScopedAssets;
using vantor::Gfx;
using vantor::Music;

namespace {

namespace fs = std::filesystem;

const std::string PROJECTROOT = QUANDREL_TEST_DIR "/..";
const std::string GLYPHTABLE = PROJECTROOT + "/tools/glyphs/glyphtable.txt";
constexpr int TILE = 12;
constexpr int TILESPERROW = 16;

const char* const EFFECTS[] = {"collectgem", "collectitem", "collectkey", "damaged", "destroy", "nextfloor", "lockeddoor",
                               "opendoor",   "shoot",       "spotted",    "stun",    "unlock",  "useitem",   "talk",
                               "alarm",      "ticker",      "victory",    "fall",    "start",   "restart"};
const char* const SONGS[] = {"helicopter", "silence"};
const char* const FONTS[] = {"fffhomepage", "fffhomepagebold"};

// The shipped manifest, read by the game's own reader and served by the platform.
class GameAssets : public testing::Test {
 protected:
  void SetUp() override {
    scoped = std::make_unique<ScopedAssets>(PROJECTROOT);
    DefaultAssetLibrary library;
    manifest = library.assets();
    platform::assets::registerlibrary(manifest);
  }

  std::optional<AssetType> typeof(const std::string& id) const {
    for (const auto& e : manifest)
      if (e.id == id) return e.type;
    return std::nullopt;
  }

  static Pixels decoded(const std::string& id) {
    auto pixels = platform::assets::image(id);
    EXPECT_TRUE(pixels) << id << " does not decode";
    return pixels.value_or(Pixels{});
  }

  std::unique_ptr<ScopedAssets> scoped;
  std::vector<platform::assets::Entry> manifest;
};

std::string readwhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

std::uint32_t alpha(std::uint32_t argb) { return argb >> 24; }
std::uint32_t rgb(std::uint32_t argb) { return argb & 0xFFFFFFu; }

std::vector<std::uint32_t> tilepixels(const Pixels& sheet, int n) {
  std::vector<std::uint32_t> out;
  for (int y = 0; y < TILE; ++y)
    for (int x = 0; x < TILE; ++x) out.push_back(sheet.at((n % TILESPERROW) * TILE + x, (n / TILESPERROW) * TILE + y));
  return out;
}

bool blank(const std::vector<std::uint32_t>& pixels) {
  return std::all_of(pixels.begin(), pixels.end(), [](std::uint32_t p) { return alpha(p) == 0; });
}

// The colour most of a tile's visible pixels have.
std::uint32_t commonest(const std::vector<std::uint32_t>& pixels) {
  std::map<std::uint32_t, int> count;
  for (std::uint32_t p : pixels)
    if (alpha(p) != 0) ++count[rgb(p)];
  return std::max_element(count.begin(), count.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
}

struct GlyphRow {
  int number;
  std::string tileset;
  bool empty;
};

std::vector<GlyphRow> glyphtable() {
  std::vector<GlyphRow> rows;
  std::istringstream in(readwhole(GLYPHTABLE));
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    GlyphRow row;
    std::string text;
    fields >> row.number >> row.tileset;
    std::getline(fields >> std::ws, text);
    row.empty = text.rfind("empty", 0) == 0;
    rows.push_back(row);
  }
  return rows;
}

std::uint32_t shaded(std::uint32_t colour, double r, double g, double b) {
  auto channel = [&](int shift, double f) { return static_cast<std::uint32_t>(((colour >> shift) & 0xFF) * f) << shift; };
  return channel(16, r) | channel(8, g) | channel(0, b);
}

}  // namespace

TEST_F(GameAssets, ManifestListsEveryAssetStartUpLoadsWithItsType) {
  std::vector<std::pair<std::string, AssetType>> expected = {
      {"data/graphics/terminal.png", AssetType::Image},
      {"data/graphics/colorterminal.png", AssetType::Image},
      {"data/graphics/guibar.png", AssetType::Image},
      {"data/graphics/fonts/verdana/verdana.ttf", AssetType::Font},
  };
  for (const char* name : EFFECTS) expected.push_back({std::string("data/sounds/") + name + ".ogg", AssetType::Sound});
  for (const char* name : SONGS) expected.push_back({std::string("data/sounds/") + name + ".ogg", AssetType::Music});
  for (const std::string font : FONTS) {
    const std::string folder = "data/graphics/fonts/" + font + "/" + font;
    expected.push_back({folder + ".fnt", AssetType::Text});
    expected.push_back({folder + ".png", AssetType::Image});
  }
  for (const auto& [id, type] : expected) {
    EXPECT_EQ(typeof(id), type) << id;
    EXPECT_TRUE(platform::assets::path(id)) << id << " has no file";
  }
}

TEST_F(GameAssets, ManifestListsExactlyTheFilesOfTheAssetFolders) {
  std::set<std::string> files;
  for (const char* folder : {"data/graphics", "data/sounds"})
    for (const auto& entry : fs::recursive_directory_iterator(PROJECTROOT + "/" + folder))
      if (entry.is_regular_file()) files.insert(fs::relative(entry.path(), PROJECTROOT).generic_string());
  std::set<std::string> listed;
  for (const auto& e : manifest) {
    EXPECT_EQ(e.path, e.id);
    listed.insert(e.id);
  }
  EXPECT_EQ(listed, files) << "data/manifest is out of date: run make assets";
}

TEST_F(GameAssets, PicturesHaveTheSizesTheDrawingUses) {
  const std::pair<const char*, std::pair<int, int>> sizes[] = {
      {"data/graphics/terminal.png", {192, 192}},  // 16 x 16 tiles of 12 x 12
      {"data/graphics/colorterminal.png", {192, 192}},
      {"data/graphics/guibar.png", {384, 29}},  // across the screen, under the status line
  };
  for (const auto& [id, size] : sizes) {
    Pixels p = decoded(id);
    EXPECT_EQ(std::make_pair(p.width, p.height), size) << id;
  }
}

// The desktop entry of an installed copy shows it; the game never loads it, so
// the manifest leaves it out.
TEST_F(GameAssets, TheIconIsASquareOf64Pixels) {
  const std::string icon = "data/icons/quandrel.png";
  EXPECT_FALSE(typeof(icon));
  platform::assets::registerlibrary({{icon, icon, AssetType::Image}});
  const Pixels p = decoded(icon);
  EXPECT_EQ(std::make_pair(p.width, p.height), std::make_pair(64, 64));
  EXPECT_FALSE(blank(p.argb));
}

// Where the game draws one glyph from either sheet, the pre-coloured one has the
// white one's shape: the status bar swaps them for the hearts and their slots
// while the health flashes. The stars carry the night sky they are drawn on, so
// that a star cell on the rooftop does not show the floor's background.
TEST_F(GameAssets, GlyphsOfBothSheetsShareTheirShapeOnTheirBacking) {
  constexpr std::uint32_t NIGHTSKY = 0xFF000022u, NONE = 0;
  const std::pair<int, std::uint32_t> glyphs[] = {{3, NONE}, {19, NONE}, {23, NIGHTSKY}, {24, NIGHTSKY}, {25, NIGHTSKY}};
  const Pixels white = decoded("data/graphics/terminal.png");
  const Pixels coloured = decoded("data/graphics/colorterminal.png");
  for (const auto& [n, backing] : glyphs) {
    const auto shape = tilepixels(white, n), drawn = tilepixels(coloured, n);
    for (std::size_t i = 0; i < shape.size(); ++i) {
      const bool backed = backing == NONE ? alpha(drawn[i]) == 0 : drawn[i] == backing;
      ASSERT_EQ(backed, alpha(shape[i]) == 0) << "glyph " << n << " pixel " << i % TILE << ", " << i / TILE;
    }
  }
}

TEST_F(GameAssets, EveryGlyphTheGameDrawsIsThereAndTheEmptyOnesAreBlank) {
  const std::map<std::string, Pixels> sheets = {{"terminal", decoded("data/graphics/terminal.png")},
                                                {"colorterminal", decoded("data/graphics/colorterminal.png")}};
  const auto rows = glyphtable();
  ASSERT_GT(rows.size(), 150u);
  for (const GlyphRow& row : rows) {
    ASSERT_TRUE(row.tileset == "terminal" || row.tileset == "colorterminal" || row.tileset == "both") << row.number;
    for (const auto& [name, sheet] : sheets) {
      if (row.tileset != "both" && row.tileset != name) continue;
      EXPECT_EQ(blank(tilepixels(sheet, row.number)), row.empty) << name << " glyph " << row.number;
    }
  }
}

TEST_F(GameAssets, TilesetsLoadThroughTheEngineAndShowEveryGlyph) {
  ASSERT_TRUE(bootengine());
  vantor::Data::initassets();
  vantor::Debug::clearlog();
  for (const char* name : {"terminal", "colorterminal"}) {
    Gfx::loadtiles(name, TILE, TILE);
    EXPECT_EQ(Gfx::numberoftiles(name), 256) << name;
    EXPECT_EQ(Gfx::tilewidth(name), TILE) << name;
    EXPECT_EQ(Gfx::tileheight(name), TILE) << name;
  }
  EXPECT_TRUE(vantor::Debug::debuglog.empty());
  // Each glyph drawn as the game draws it, alone on a transparent tile.
  Gfx::createtiles("glyphcheck", TILE, TILE, 1);
  const auto rows = glyphtable();
  testsupport::frame([&] {
    for (const GlyphRow& row : rows)
      for (const char* name : {"terminal", "colorterminal"}) {
        if (row.tileset != "both" && row.tileset != name) continue;
        Gfx::drawtotile("glyphcheck", 0);
        Gfx::drawto->clear();
        Gfx::drawtile(0, 0, name, row.number);
        const Pixels tile = platform::readpixels(&Gfx::drawto->texture());
        EXPECT_EQ(blank(tile.argb), row.empty) << name << " glyph " << row.number;
      }
    Gfx::drawtoscreen();
  });
  EXPECT_TRUE(vantor::Debug::debuglog.empty());
}

// The map fills a cell with glyph 17 and, four pixels down, lays glyph 18 as the
// band behind a wall's south face: the whole cell, and its top six rows.
TEST_F(GameAssets, TheFillGlyphsCoverTheCellAndItsTopHalf) {
  Pixels sheet = decoded("data/graphics/terminal.png");
  // Each row of the glyph: '#' opaque, '.' clear, '?' anything else.
  auto rowsfilled = [&sheet](int n) {
    const std::vector<std::uint32_t> pixels = tilepixels(sheet, n);
    std::string rows;
    for (int y = 0; y < TILE; ++y) {
      std::set<std::uint32_t> alphas;
      for (int x = 0; x < TILE; ++x) alphas.insert(alpha(pixels[static_cast<std::size_t>(y * TILE + x)]));
      rows += alphas == std::set<std::uint32_t>{0xFF} ? '#' : alphas == std::set<std::uint32_t>{0} ? '.' : '?';
    }
    return rows;
  };
  EXPECT_EQ(rowsfilled(17), "############");
  EXPECT_EQ(rowsfilled(18), "######......");
}

TEST_F(GameAssets, TerminalGlyphsAreWhiteOrGreySoThatTheTintGivesTheirColour) {
  Pixels sheet = decoded("data/graphics/terminal.png");
  for (std::uint32_t p : sheet.argb) {
    if (alpha(p) == 0) continue;
    const std::uint32_t r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
    ASSERT_TRUE(r == g && g == b) << std::hex << p;
  }
}

TEST_F(GameAssets, ColouredWallsAndFloorsCarryTheColoursOfTheirPalette) {
  struct Variant {
    int v;
    std::uint32_t wallLit, wallFog, floorLit, floorFog;
    double shades[3];
  };
  // blue, purple, gray, green, blue (rooftop), gray (outside)
  const Variant variants[] = {
      {0, 0xCAD5ED, 0x5892C7, 0x375ED5, 0x2B45AB, {0.4, 0.4, 0.8}},
      {1, 0xE7CAED, 0x9E58C7, 0xAD30BA, 0x902595, {62.0 / 77, 40.0 / 101, 63.0 / 79}},
      {2, 0xDCDCDC, 0x909090, 0x868686, 0x6B6B6B, {0.6, 0.6, 0.6}},
      {3, 0xD0EDCA, 0x81C758, 0x3DBA30, 0x2A9525, {0.4, 0.8, 0.4}},
      {4, 0xCAD5ED, 0x5892C7, 0x375ED5, 0x2B45AB, {0.4, 0.4, 0.8}},
      {5, 0xDCDCDC, 0x909090, 0x868686, 0x6B6B6B, {0.6, 0.6, 0.6}},
  };
  Pixels sheet = decoded("data/graphics/colorterminal.png");
  for (const Variant& c : variants) {
    const int wall = 192 + 2 * c.v, floor = 224 + 2 * c.v;
    const auto [r, g, b] = c.shades;
    EXPECT_EQ(commonest(tilepixels(sheet, wall)), c.wallFog) << "wall " << wall;
    EXPECT_EQ(commonest(tilepixels(sheet, wall + 16)), c.wallLit) << "lit wall " << wall;
    EXPECT_EQ(commonest(tilepixels(sheet, wall + 1)), shaded(c.wallFog, r, g, b)) << "face of " << wall;
    EXPECT_EQ(commonest(tilepixels(sheet, wall + 17)), shaded(c.wallLit, r, g, b)) << "lit face of " << wall;
    for (int n : {wall, wall + 1, wall + 16, wall + 17})
      for (std::uint32_t p : tilepixels(sheet, n)) ASSERT_EQ(alpha(p), 255u) << "walls fill their cell: " << n;
    for (auto [n, colour] : {std::pair{floor, c.floorFog}, std::pair{floor + 16, c.floorLit}}) {
      for (std::uint32_t p : tilepixels(sheet, n)) {
        if (alpha(p) != 0) {
          ASSERT_EQ(rgb(p), colour) << "floor " << n;
        }
      }
    }
  }
}

TEST_F(GameAssets, BitmapFontsCoverTheGameTextsOnOnePageEach) {
  const std::regex chars(R"re(<char id="(\d+)" x="(\d+)" y="(\d+)" width="(\d+)" height="(\d+)")re");
  const std::regex attribute(R"re((\w+)="([^"]*)")re");
  for (const std::string font : FONTS) {
    const std::string folder = "data/graphics/fonts/" + font + "/";
    const std::string xml = platform::assets::text(folder + font + ".fnt").value_or("");
    std::map<std::string, std::string> attributes;
    for (std::sregex_iterator it(xml.begin(), xml.end(), attribute), end; it != end; ++it)
      attributes.emplace((*it)[1], (*it)[2]);
    // Two faces of one name would share one registration, so each face is its folder's name.
    EXPECT_EQ(attributes["face"], font);
    EXPECT_GT(std::stoi(attributes["size"]), 0);
    EXPECT_EQ(attributes["file"], font + ".png");
    Pixels page = decoded(folder + font + ".png");
    EXPECT_EQ(std::to_string(page.width), attributes["scaleW"]);
    EXPECT_EQ(std::to_string(page.height), attributes["scaleH"]);

    std::set<int> covered;
    for (std::sregex_iterator it(xml.begin(), xml.end(), chars), end; it != end; ++it) {
      const int id = std::stoi((*it)[1]), x = std::stoi((*it)[2]), y = std::stoi((*it)[3]);
      const int w = std::stoi((*it)[4]), h = std::stoi((*it)[5]);
      covered.insert(id);
      ASSERT_LE(x + w, page.width) << font << " char " << id;
      ASSERT_LE(y + h, page.height) << font << " char " << id;
      bool inked = false;
      for (int yy = y; yy < y + h; ++yy)
        for (int xx = x; xx < x + w; ++xx) inked |= alpha(page.at(xx, yy)) != 0;
      EXPECT_EQ(inked, id != ' ') << font << " char " << id;
    }
    // Every text of the game is printable ASCII.
    for (int c = ' '; c <= '~'; ++c) EXPECT_TRUE(covered.count(c)) << font << " lacks " << static_cast<char>(c);
  }
}

TEST_F(GameAssets, BothGameFontsLoadThroughTheEngineWithEveryCharacterOfTheTexts) {
  using vantor::Text;
  vantor::Data::initassets();
  vantor::Debug::clearlog();
  testsupport::resettext();
  for (const std::string font : FONTS) {
    Text::set_font(font);
    const auto& record = Text::fontfile.at(static_cast<std::size_t>(Text::fontfileindex.at(font)));
    EXPECT_EQ(record->type, "bitmap") << font;
    EXPECT_EQ(record->typename_, font);
    EXPECT_GT(record->sizescale, 0) << font;
    ASSERT_TRUE(record->bitmapfont) << font;
    // Every text of the game is printable ASCII.
    for (char32_t c = ' '; c <= '~'; ++c)
      EXPECT_TRUE(record->bitmapfont->glyph(c)) << font << " lacks " << static_cast<char>(c);
    EXPECT_GT(Text::width("GAME OVER - PRESS R TO RESTART"), 100) << font;
    EXPECT_EQ(Text::height("It's locked..."), record->bitmapfont->lineheight()) << font;
  }
  EXPECT_TRUE(vantor::Debug::debuglog.empty()) << vantor::Debug::debuglog.front();
}

// The look of the shipped art in one picture: every glyph the game draws, from
// each tileset that shows it (terminal glyphs tinted as the game tints them), and
// the title texts in both bitmap fonts at the sizes the game uses.
TEST_F(GameAssets, SheetOfEveryGlyphAndTheTitleTexts) {
  using vantor::Col;
  using vantor::Text;
  ASSERT_TRUE(bootengine());
  vantor::Data::initassets();
  testsupport::resettext();
  for (const char* name : {"terminal", "colorterminal"}) Gfx::loadtiles(name, TILE, TILE);
  const auto rows = glyphtable();
  testsupport::frame(
      [&] {
        int cell = 0;
        for (const char* name : {"terminal", "colorterminal"}) {
          for (const GlyphRow& row : rows) {
            if (row.tileset != "both" && row.tileset != name) continue;
            if (std::string(name) == "terminal") Gfx::imagecolor(Col::hsl(cell * 7.0, 0.5, 0.75));
            Gfx::drawtile((cell % 32) * TILE, (cell / 32) * TILE, name, row.number);
            Gfx::imagecolor();
            ++cell;
          }
          cell = (cell + 31) / 32 * 32;  // the second tileset starts a new row
        }
        Text::setfont("fffhomepage", 1);
        Text::display(4, 172, "GAME OVER - PRESS R TO RESTART  It's locked...", Col::WHITE);
        Text::setfont("fffhomepagebold", 1);
        Text::display(4, 186, "FLOOR 3/15   Error! Intruder detected!", Col::ORANGE);
        Text::setfont("fffhomepagebold", 2);
        Text::display(Text::CENTER, 202, "QUANDREL", Col::YELLOW);
      },
      Col::NIGHTBLUE);
  EXPECT_TRUE(matchesgolden(testsupport::picture(), ".", "glyphsheet"));
  EXPECT_TRUE(vantor::Debug::debuglog.empty()) << vantor::Debug::debuglog.front();
}

TEST_F(GameAssets, SoundsAreOggVorbisStreams) {
  std::vector<std::string> names(std::begin(EFFECTS), std::end(EFFECTS));
  names.insert(names.end(), std::begin(SONGS), std::end(SONGS));
  for (const std::string& name : names) {
    auto file = platform::assets::path("data/sounds/" + name + ".ogg");
    ASSERT_TRUE(file) << name;
    const std::string bytes = readwhole(*file);
    EXPECT_EQ(bytes.substr(0, 4), "OggS") << name;
    EXPECT_NE(bytes.find("\x01vorbis"), std::string::npos) << name << " is not Vorbis";
  }
}

TEST_F(GameAssets, EveryEffectAndSongLoadsThroughTheEngineAtItsLength) {
  vantor::Data::initassets();
  vantor::Debug::clearlog();
  Music::init();
  for (const char* name : EFFECTS) EXPECT_TRUE(Music::loadsound(name)) << name;
  for (const char* name : SONGS) EXPECT_TRUE(Music::loadsong(name)) << name;
  EXPECT_EQ(Music::numeffects, 20);
  EXPECT_EQ(Music::numsongs, 2);
  // The escape tune is eight bars at 150 beats a minute, so its loop lands on the beat.
  EXPECT_NEAR(Music::musicchan[Music::songindex.at("helicopter")].length(), 12800, 1);
  EXPECT_NEAR(Music::musicchan[Music::songindex.at("silence")].length(), 2000, 1);
}
