/*
 * Checks which kinds are solid, how a level is loaded or replaced, and which glyph and colours a
 * cell gets from its kind and from the light, fog, laser, highlight and fire over it. The look
 * tests put a kind table and palette in place with init, write cell values straight into the World
 * layers and then ask the lookups. A lookup also leaves flags in static fields of Localworld, so a
 * flag has to be read right after the call that set it.
 */
#include "gamecontrol/Localworld.h"

#include <gtest/gtest.h>

#include "corvane/Worldfixture.h"
#include "gamecontrol/Draw.h"
#include "gamecontrol/Game.h"
#include "support/Logcapture.h"
#include "support/Turnkit.h"

using corvane::World;
using gamecontrol::Localworld;
using worldfixture::Freshworld;
using worldfixture::Levelfolder;
using worldfixture::tiles;

namespace {

// A map string of w x h floor cells without blocks or placements.
std::string floormap(std::int32_t w, std::int32_t h) {
  // The text starts with the size and ends with two zero counts: a 2 x 1 map becomes
  // "2,1,t,1,1,0,0,".
  std::string s = std::to_string(w) + "," + std::to_string(h) + ",t,";
  for (std::int32_t i = 0; i < w * h; ++i) s += "1,";
  return s + "0,0,";
}

}  // namespace

TEST(Localworld, MarksExactlyTheSixSolidKinds) {
  Freshworld world;
  std::string solid;
  // Going through the whole table and comparing one text catches a kind that is wrongly solid as
  // well as one that is missing.
  for (std::int32_t t = 0; t < World::COLLISIONKINDS; ++t)
    if (World::collisionarray[t] == 1) solid += std::to_string(t) + " ";
  EXPECT_EQ(solid, "0 3 4 12 13 14 ");
}

TEST(Localworld, LoadLevelFallsBackAndTellsWhetherTheMapScrolls) {
  struct Case {
    const char* what;
    std::int32_t filewidth, fileheight;  // no file for 0
    const char* level;
    std::int32_t width, height;
    bool noxcam, noycam;
  } cases[] = {
      {"built-in map, smaller than the screen", 0, 0, "enter", 25, 15, true, true},
      {"file wider than the screen", 40, 1, "enter", 40, 1, false, true},
      {"file of the screen's width, one row taller", 32, 21, "enter", 32, 21, true, false},
      {"file of exactly the screen's size", 32, 20, "enter", 32, 20, true, true},
      {"found nowhere: the old map cleared", 0, 0, "nowhere", 3, 2, true, true},
  };
  for (const Case& c : cases) {
    Freshworld world;
    Levelfolder folder;
    World::changemapsize(3, 2);
    // The old map is small and holds a tile other than floor, so the last case can tell a cleared
    // map from one left as it was.
    World::placetile(2, 1, 9);
    if (c.filewidth > 0) folder.write("levels/newgame/enter.txt", floormap(c.filewidth, c.fileheight));
    testsupport::traceof([&] { Localworld::loadlevel("newgame", c.level); });
    EXPECT_EQ(World::mapwidth, c.width) << c.what;
    EXPECT_EQ(World::mapheight, c.height) << c.what;
    // The flag says that the map fits the screen in that direction: a width of 32 still fits and
    // 40 does not, a height of 20 fits and 21 does not.
    EXPECT_EQ(World::noxcam, c.noxcam) << c.what;
    EXPECT_EQ(World::noycam, c.noycam) << c.what;
  }
  // This looks at what the last case left behind, so the level found nowhere must stay at the end
  // of the table. Its size is still 3 x 2, but the 9 is gone.
  EXPECT_EQ(tiles(), "1 1 1 /1 1 1 /");
}

namespace {

using gamecontrol::Game;
using gamecontrol::misc::Worldblockclass;

// Packs the channels as 0xRRGGBB, for example rgb(255, 18, 42) = 0xFF122A. Channels must lie
// within 0 to 255, or they spill into their neighbours.
std::int32_t rgb(std::int32_t r, std::int32_t g, std::int32_t b) { return r << 16 | g << 8 | b; }

// Returns a copy of the table entry, so changes to the kind have to go through worldblock itself.
Worldblockclass look(std::int32_t kind) { return Localworld::worldblock[kind]; }

// A fresh map of floor cells with the look of start-up.
struct Litfloor : Freshworld {
  explicit Litfloor(std::int32_t w = 24, std::int32_t h = 15) {
    // Size and tiles come first, then init, which puts the blue palette back after a test that
    // chose another one.
    World::changemapsize(w, h);
    World::clearmap();
    Localworld::init();
  }
  static void setcell(vantor::Growable<std::int32_t>& layer, std::int32_t x, std::int32_t y, std::int32_t v) {
    // Writes the layer without going through the marking calls, so a test can combine values
    // freely, such as a lit cell that has not been seen.
    layer.set(World::cellindex(x, y), v);
  }
};

}  // namespace

TEST(Localworld, InitGivesTheKindsTheirLookAndTheBluePalette) {
  Game::backgroundcolour = 0x123456;  // what an empty background remembers
  Localworld::init();
  ASSERT_EQ(Localworld::worldblock.length(), 100);
  EXPECT_EQ(look(Localworld::WALL).charcode_lit, 192);
  EXPECT_EQ(look(Localworld::FLOOR).charcode_fog, 224);
  EXPECT_EQ(look(Localworld::BLOOD).charcode_lit, '#');
  // The empty background keeps the colour from before the call, while the background kind and the
  // game's own colour take the new palette. Init must therefore read the old colour before it sets
  // the palette.
  EXPECT_EQ(look(Localworld::EMPTYBACKGROUND).front_fog, 0x123456);
  EXPECT_EQ(look(Localworld::BACKGROUND).front_fog, 0x112945);
  EXPECT_EQ(Game::backgroundcolour, 0x112945);
  EXPECT_EQ(look(Localworld::DEBRIS).front_lit, 0x375ED5) << "debris takes the palette's floor";
  // One entry per kind, in order: -1 gathers no heat, and a positive number is the heat at which
  // the kind may ignite, 30 for plain floor.
  std::string flamable;
  for (std::int32_t k = 0; k <= Localworld::ROOFSTARS; ++k) flamable += std::to_string(look(k).flamable) + " ";
  EXPECT_EQ(flamable, "-1 30 15 30 30 30 30 30 15 30 30 15 -1 -1 30 0 0 0 15 30 -1 -1 -1 ");
  for (std::int32_t k = Localworld::ROOFSTARS + 1; k < 100; ++k)
    EXPECT_EQ(look(k).charcode_lit | look(k).front_lit | look(k).back_lit | look(k).flamable, 0) << k;
}

TEST(Localworld, PalettesRecolourWallsFloorsAndTheFirstFourteenBackgrounds) {
  Localworld::init();
  Localworld::changepalette("red", 3);
  // The second argument moves the glyphs on by two per step: walls from 192 to 192 + 2 * 3 = 198,
  // floors from 224 to 230.
  EXPECT_EQ(look(Localworld::WALL).charcode_lit, 198);
  EXPECT_EQ(look(Localworld::FLOOR).charcode_fog, 230);
  EXPECT_EQ(look(Localworld::WALL).front_lit, 0xEDCAD0);
  EXPECT_EQ(look(Localworld::DEBRIS).front_fog, 0xAB2B31);
  EXPECT_EQ(Game::backgroundcolour, 0x451121);
  for (std::int32_t k = 0; k < Localworld::numworldblocks; ++k) {
    EXPECT_EQ(look(k).back_lit, 0x79112F) << k;
    EXPECT_EQ(look(k).back_fog, 0x451121) << k;
  }
  // Kinds past numworldblocks keep the blue backgrounds that init gave them, even debris, whose
  // front colour did change to red.
  for (std::int32_t k : {Localworld::LOCKEDDOOR, Localworld::DEBRIS}) {
    EXPECT_EQ(look(k).back_lit, 0x113F79) << k;
    EXPECT_EQ(look(k).back_fog, 0x112945) << k;
  }
  Localworld::changepalette("purple");
  EXPECT_DOUBLE_EQ(Game::redwallshade, 62.0 / 77);
  EXPECT_DOUBLE_EQ(Game::greenwallshade, 40.0 / 101);
}

TEST(Localworld, UnknownPaletteNamesAreBlueAndGreyIsGray) {
  // Everything a palette sets, as one text.
  auto palette = [](const std::string& name) {
    Localworld::init();
    // Darkred also moves the glyphs, so anything the next palette failed to set would show up as a
    // difference in the text.
    Localworld::changepalette("darkred", 1);  // something to overwrite
    Localworld::changepalette(name);
    std::string s;
    for (std::int32_t k : {Localworld::WALL, Localworld::FLOOR, Localworld::DEBRIS, Localworld::BACKGROUND})
      s += std::to_string(look(k).charcode_lit) + " " + std::to_string(look(k).front_lit) + " " +
           std::to_string(look(k).front_fog) + " " + std::to_string(look(k).back_lit) + " " +
           std::to_string(look(k).back_fog) + "/";
    return s + std::to_string(Game::backgroundcolour) + " " + std::to_string(Game::redwallshade) + " " +
           std::to_string(Game::greenwallshade) + " " + std::to_string(Game::bluewallshade);
  };
  const std::string blue = palette("blue");
  // Names are matched with their case, so "Red" counts as unknown and does not give the red
  // palette.
  for (const char* name : {"Red", "nosuch", "", "BLUE"}) EXPECT_EQ(palette(name), blue) << name;
  EXPECT_EQ(palette("grey"), palette("gray"));
  // Rules out that "grey" and "gray" agree merely because both fell back to blue.
  EXPECT_NE(palette("gray"), blue);
}

TEST(Localworld, LookupsGiveTheColoursOfLitRememberedUnseenLaseredAndHighlightedCells) {
  struct Case {
    const char* what;
    // The cooldown drives the flash, which fades from 20 to 0. At 20 the lit colour is multiplied
    // by 1.8 and capped: 55 gives 99, 94 gives 169, and 213 gives 383 and so 255. At 0 the plain
    // lit colour is back.
    std::int32_t kind, light, fog, laser, highlight, cooldown;
    // The front flag is 0 for a remembered cell and 1 for a plainly lit one, whose colours the
    // tileset already has, and 2 when the caller must tint the glyph itself.
    std::int32_t glyph, front, frontflag, back;
    bool backflag;
  } cases[] = {
      {"unseen floor", Localworld::FLOOR, 1, 0, 0, 0, 0, 0, 0, 2, 0x112945, false},
      {"remembered floor", Localworld::FLOOR, 0, 1, 0, 0, 0, 224, 0x2B45AB, 0, 0x112945, false},
      {"lit floor", Localworld::FLOOR, 1, 1, 0, 0, 0, 224, 0x375ED5, 1, 0x113F79, true},
      {"floor in a laser", Localworld::FLOOR, 0, 1, 1, 0, 0, 224, rgb(255, 18, 42), 2, rgb(64, 18, 42), true},
      {"floor as the flash starts", Localworld::FLOOR, 0, 1, 0, 1, 20, 224, rgb(99, 169, 255), 2, rgb(30, 113, 217),
       true},
      {"floor half way through the flash", Localworld::FLOOR, 0, 1, 0, 1, 10, 224, rgb(67, 116, 255), 2,
       rgb(20, 77, 149), true},
      {"a flash outruns a laser and light", Localworld::FLOOR, 1, 1, 1, 1, 0, 224, 0x375ED5, 2, 0x113F79, true},
      {"a kind the table lacks", 500, 1, 1, 0, 0, 0, 0, 0, 1, 0, true},
  };
  for (const Case& c : cases) {
    Litfloor floor;
    Game::highlightcooldown = c.cooldown;
    Litfloor::setcell(World::lighting, 2, 3, c.light);
    Litfloor::setcell(World::fog, 2, 3, c.fog);
    Litfloor::setcell(World::laser, 2, 3, c.laser);
    Litfloor::setcell(World::highlight, 2, 3, c.highlight);
    EXPECT_EQ(Localworld::backcolourmap(2, 3, c.kind), c.back) << c.what;
    EXPECT_EQ(Localworld::backgroundcolour_needschanging, c.backflag) << c.what;
    // The background flag was checked before this call and the front flag is checked after it, as
    // each belongs to its own lookup.
    EXPECT_EQ(Localworld::colourmap(2, 3, c.kind), c.front) << c.what;
    EXPECT_EQ(Localworld::foregroundcolour_needschanging, c.frontflag) << c.what;
    EXPECT_EQ(Localworld::charmap(2, 3, c.kind), c.glyph) << c.what;
  }
}

TEST(Localworld, TheSouthFaceOfALitWallIsShaded) {
  Litfloor floor;
  World::placetile(1, 1, Localworld::WALL);
  Litfloor::setcell(World::lighting, 1, 1, 1);
  Litfloor::setcell(World::fog, 1, 1, 1);
  EXPECT_EQ(Localworld::colourmap_shade(1, 1, Localworld::WALL), rgb(80, 85, 189));
  EXPECT_EQ(Localworld::foregroundcolour_needschanging, 1);
}

TEST(Localworld, CellsOffTheMapReadAsNeverSeen) {
  Litfloor floor(5, 4);
  // Green differs from the blue of init, so the background expected below must come from the
  // palette now in force and not from a fixed colour.
  Localworld::changepalette("green");
  // Whatever the last lookup left must not survive into a cell off the map.
  Litfloor::setcell(World::fog, 0, 0, 1);
  Litfloor::setcell(World::fire, 0, 0, 120);
  // This lookup fills the static fields with the fog and fire of a real cell; the lookups off the
  // map then have to reset them to 0.
  Localworld::charmap(0, 0, Localworld::FLOOR);
  for (auto [x, y] : {std::pair{-1, 0}, {0, -1}, {5, 0}, {0, 4}, {-1, -1}}) {
    EXPECT_EQ(Localworld::charmap(x, y, Localworld::FLOOR), 0);
    EXPECT_EQ(Localworld::light | Localworld::fog | Localworld::highlight | Localworld::laser | Localworld::fire, 0);
    EXPECT_EQ(Localworld::colourmap(x, y, Localworld::WALL), 0);
    EXPECT_EQ(Localworld::foregroundcolour_needschanging, 2);
    EXPECT_EQ(Localworld::backcolourmap(x, y, Localworld::WALL), 0x1C3C0E);
    EXPECT_FALSE(Localworld::backgroundcolour_needschanging);
    for (auto* at :
         {Localworld::fogat, Localworld::lightat, Localworld::highlightat, Localworld::laserat, Localworld::fireat})
      EXPECT_EQ(at(x, y), 0);
  }
  // The values on the map itself are still there, so the zeros above come from the edge test and
  // not from a wiped layer.
  EXPECT_EQ(Localworld::fireat(0, 0), 120);
  EXPECT_EQ(Localworld::fogat(0, 0), 1);
}

// The first cell of the map whose noise sample (the glow at rest) passes the test.
template <class Test>
std::pair<std::int32_t, std::int32_t> cellwithnoise(Test test) {
  for (std::int32_t y = 0; y < World::mapheight; ++y)
    for (std::int32_t x = 0; x < World::mapwidth; ++x)
      if (test(gamecontrol::Draw::getperlin(16 * x, 16 * y))) return {x, y};
  // ADD_FAILURE does not stop the test, so a cell is still returned to let the caller run on; the
  // test is reported as failed in any case.
  ADD_FAILURE() << "no cell with such noise";
  return {0, 0};
}

TEST(Localworld, BurningCellsShowFlamesWhereTheNoiseRisesAbove150) {
  Litfloor floor;
  testsupport::Fakeclock clock;
  // 151 and 150 lie on either side of the limit, so the pair shows that the noise must be greater
  // than 150, not equal to it.
  const auto [x, y] = cellwithnoise([](std::int32_t n) { return n == 151; });
  const auto [calmx, calmy] = cellwithnoise([](std::int32_t n) { return n == 150; });
  for (auto [cx, cy] : {std::pair{x, y}, {calmx, calmy}}) {
    Litfloor::setcell(World::fire, cx, cy, Localworld::BURNING);
    Litfloor::setcell(World::lighting, cx, cy, 1);
  }
  std::string glyphs;
  // A flame glyph lasts 200 on the clock and there are three, so the cycle repeats after 600.
  // Thirteen steps of 100 cover it twice and begin a third round.
  for (clock.now = 0; clock.now < 1300; clock.now += 100)
    glyphs += std::to_string(Localworld::charmap(x, y, Localworld::FLOOR)) + " ";
  EXPECT_EQ(glyphs, "37 37 38 38 39 39 37 37 38 38 39 39 37 ") << "flames show on unseen cells too";
  // The calm cell burns as well but shows no flame, so it follows the fog: blank while unseen, and
  // the floor's glyph once it has been seen.
  EXPECT_EQ(Localworld::charmap(calmx, calmy, Localworld::FLOOR), 0);
  Litfloor::setcell(World::fog, calmx, calmy, 1);
  EXPECT_EQ(Localworld::charmap(calmx, calmy, Localworld::FLOOR), 224);
  // One below BURNING is heat without fire, so the colour is the plain lit one.
  Litfloor::setcell(World::fire, calmx, calmy, Localworld::BURNING - 1);
  EXPECT_EQ(Localworld::colourmap(calmx, calmy, Localworld::FLOOR), 0x375ED5) << "heat alone does not show";
}

TEST(Localworld, SeenBurningCellsTakeTheFlameColourOfTheirNoise) {
  struct Case {
    const char* what;
    // The noise picks the flame: up to 119 dark red, 120 to 159 red, 160 to 199 yellow. A cell is
    // searched for in that range instead of fixing its position.
    std::int32_t lowest, highest;  // noise
    std::int32_t light, laser, highlight;
    std::int32_t front, back;
  } cases[] = {
      {"dark red flame, its brightness drawn", 0, 119, 0, 0, 0, rgb(96, 0, 0), rgb(40, 0, 0)},
      {"red flame", 120, 159, 0, 0, 0, rgb(255, 0, 0), rgb(40, 0, 0)},
      {"yellow flame", 160, 199, 0, 0, 0, rgb(255, 255, 0), rgb(40, 0, 0)},
      {"over a lit cell", 0, 119, 1, 0, 0, rgb(96 + 0x37, 0x5E, 0xD5), rgb(40 + 0x11, 0x3F, 0x79)},
      {"in a laser", 0, 119, 1, 1, 0, rgb(255, 18, 42), rgb(64 + 40, 18, 42)},
      {"flashing", 0, 119, 1, 1, 1, rgb(99 + 96, 169, 255), rgb(72, 0, 0)},
  };
  for (const Case& c : cases) {
    Litfloor floor;
    // The dark red and the glow behind it depend on a random brightness. Feeding 0.5 makes them
    // predictable: 96 in front and 40 behind.
    testsupport::feedsystemrandom({0.5});
    Game::highlightcooldown = 20;
    const auto [x, y] = cellwithnoise([&](std::int32_t n) { return n >= c.lowest && n <= c.highest; });
    Litfloor::setcell(World::fire, x, y, 250);
    Litfloor::setcell(World::fog, x, y, 1);
    Litfloor::setcell(World::lighting, x, y, c.light);
    Litfloor::setcell(World::laser, x, y, c.laser);
    Litfloor::setcell(World::highlight, x, y, c.highlight);
    // The flame is added to the colour the cell would have without it: over a lit floor the red
    // channel is 96 + 55 = 151, and the flash gives 99 + 96 = 195.
    EXPECT_EQ(Localworld::colourmap(x, y, Localworld::FLOOR), c.front) << c.what;
    EXPECT_EQ(Localworld::foregroundcolour_needschanging, 2) << c.what;
    EXPECT_EQ(Localworld::backcolourmap(x, y, Localworld::FLOOR), c.back) << c.what;
    EXPECT_TRUE(Localworld::backgroundcolour_needschanging) << c.what;
    // Without fog the same burning cell loses its flame colours and gets the palette's background,
    // although the previous test shows that the flame glyph itself does not need the cell to be
    // seen.
    Litfloor::setcell(World::fog, x, y, 0);
    EXPECT_EQ(Localworld::colourmap(x, y, Localworld::FLOOR), 0) << c.what << ", unseen";
    EXPECT_EQ(Localworld::backcolourmap(x, y, Localworld::FLOOR), 0x112945) << c.what << ", unseen";
  }
}

TEST(Localworld, ScMakesAKindSolidAndCGivesACharactersCode) {
  Litfloor floor(3, 1);
  World::placetile(1, 0, Localworld::KEY);
  // The tile was placed before its kind became solid, so collision is looked up by kind at the
  // time of asking and not stored with the cell.
  Localworld::sc(Localworld::KEY);
  EXPECT_TRUE(World::collide(1, 0));
  EXPECT_FALSE(World::collide(0, 0));
  // Just the first character counts: '#' is 35 and the x is ignored.
  EXPECT_EQ(Localworld::c("#x"), 35);
  EXPECT_EQ(Localworld::c(""), 0);
}
