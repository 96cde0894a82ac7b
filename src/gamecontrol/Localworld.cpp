/*
 * Decides how each map cell looks, from its tile kind and its fog, light, highlight, laser and
 * fire layers. A table with one look per kind is filled by init and recoloured by changepalette;
 * charmap, colourmap and backcolourmap then combine a kind's look with the cell's layers, which
 * they first load into shared working fields. Those fields and the two "needschanging" marks
 * describe the last cell asked about, so they must be read before the next query. The rest marks
 * solid kinds, loads levels with their camera locks and turns directions into steps.
 */
#include "gamecontrol/Localworld.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "config/Levelcache.h"
#include "corvane/Help.h"
#include "corvane/Lerp.h"
#include "corvane/World.h"
#include "gamecontrol/Draw.h"
#include "gamecontrol/Game.h"
#include "vantor/Core.h"
#include "vantor/Random.h"

namespace gamecontrol {

using corvane::Help;
using corvane::World;
using misc::Worldblockclass;

bool Localworld::onfire = false;
vantor::Growable<Worldblockclass> Localworld::worldblock;
// Left by colourmap: 1 for a plain lit cell, 0 for a seen but unlit one, and 2 for the rest, which
// are cells off the map, unseen, burning, highlighted or lasered.
std::int32_t Localworld::foregroundcolour_needschanging = 0;
// Left by backcolourmap: true when a seen cell is burning, highlighted, lasered or lit, false when
// a plain fog or background colour was returned.
bool Localworld::backgroundcolour_needschanging = false;
std::int32_t Localworld::light = 0;
std::int32_t Localworld::fog = 0;
std::int32_t Localworld::highlight = 0;
std::int32_t Localworld::laser = 0;
std::int32_t Localworld::fire = 0;
std::int32_t Localworld::playerx = -1;
std::int32_t Localworld::playery = -1;

namespace {

struct Palette {
  // A name and an optional second spelling.
  std::array<std::string_view, 2> names;
  // Each pair gives the colour for a cell in light and for one seen earlier but now unlit.
  std::int32_t walllit, wallfog, floorlit, floorfog, backlit, backfog;
  // Factors for each channel, used by colourmap_shade by way of Game.
  double redshade, greenshade, blueshade;
};

constexpr Palette BLUE{{"blue"}, 0xCAD5ED, 0x5892C7, 0x375ED5, 0x2B45AB, 0x113F79, 0x112945, 0.4, 0.4, 0.8};
constexpr Palette PALETTES[] = {
    {{"darkred"}, 0xFFF7FD, 0xFD3D47, 0xFF4714, 0xC93600, 0x7A1F00, 0x2C0100, 0.8, 0.4, 0.4},
    {{"red"}, 0xEDCAD0, 0xC75881, 0xD53746, 0xAB2B31, 0x79112F, 0x451121, 0.8, 0.4, 0.4},
    {{"green"}, 0xD0EDCA, 0x81C758, 0x3DBA30, 0x2A9525, 0x3D7A22, 0x1C3C0E, 0.4, 0.8, 0.4},
    BLUE,
    {{"yellow"}, 0xE7F4C5, 0xD5E13D, 0xBCC53A, 0x90A428, 0x6A601A, 0x413C10, 0.8, 0.8, 0.4},
    {{"purple"}, 0xE7CAED, 0x9E58C7, 0xAD30BA, 0x902595, 0x5F227A, 0x2E0E3C, 62.0 / 77, 40.0 / 101, 63.0 / 79},
    {{"cyan"}, 0xC5DEF4, 0x3DB7E2, 0x1184FB, 0x0B5CCB, 0x005E8B, 0x053A52, 0.4, 0.8, 0.8},
    {{"gray", "grey"}, 0xDCDCDC, 0x909090, 0x868686, 0x6B6B6B, 0x454545, 0x2C2C2C, 0.6, 0.6, 0.6},
};

// Matching is exact, including case, and an unknown name falls back to blue. Palettes with one
// spelling leave the second empty, and the empty check keeps an empty name from matching that gap
// and picking the first palette.
const Palette& palettenamed(const std::string& name) {
  for (const Palette& p : PALETTES)
    for (std::string_view listed : p.names)
      if (!listed.empty() && listed == name) return p;
  return BLUE;
}

// Wall and floor glyphs step by 2 for each variant: variant 1 draws walls with 194 and floors with
// 226.
constexpr std::int32_t WALLGLYPH = 192;
constexpr std::int32_t FLOORGLYPH = 224;
// A burning cell shows a flame where the noise under it rises above this.
constexpr std::int32_t FLAMENOISE = 150;
constexpr std::int32_t FLAMEGLYPH = 37;
// The three flame glyphs take turns, each for this many milliseconds.
constexpr std::int32_t FLAMEFRAME = 200;
// The time is wrapped to 600 ms and divided by 200 to pick the frame. At 1450 ms the remainder is
// 250, which gives frame 1 and glyph 38.
constexpr std::int32_t FLAMEFRAMES = 3;

std::int32_t rgb(std::int32_t r, std::int32_t g, std::int32_t b) { return Help::RGB(r, g, b); }
std::int32_t red(std::int32_t c) { return (c >> 16) & 0xFF; }
std::int32_t green(std::int32_t c) { return (c >> 8) & 0xFF; }
std::int32_t blue(std::int32_t c) { return c & 0xFF; }

// Off the map the answer is 0 and the layer is not indexed, so callers may ask about neighbours
// beyond the edge.
std::int32_t layerat(const vantor::Growable<std::int32_t>& layer, std::int32_t x, std::int32_t y) {
  return World::inmap(x, y) ? layer[World::cellindex(x, y)] : 0;
}

// The cell's five layers into the working fields; false, with all five 0, off the map.
bool readcell(std::int32_t x, std::int32_t y) {
  // These fields are what seenandburning and the colour choices read, so a query must call
  // readcell before either.
  Localworld::light = Localworld::lightat(x, y);
  Localworld::fog = Localworld::fogat(x, y);
  Localworld::highlight = Localworld::highlightat(x, y);
  Localworld::laser = Localworld::laserat(x, y);
  Localworld::fire = Localworld::fireat(x, y);
  return World::inmap(x, y);
}

// Takes no position: it speaks of the cell readcell loaded last.
bool seenandburning() { return Localworld::fire >= Localworld::BURNING && Localworld::fog == 1; }

// The noise under a burning cell, drifting with the slow glow.
std::int32_t flamenoise(std::int32_t x, std::int32_t y) {
  // Neighbouring cells lie 16 apart in the noise, and the glow moves the sample twice as fast down
  // as across. charmap and flamecolour share this value, so glyph and colour follow the same
  // pattern.
  return Draw::getperlin(16 * x + vantor::toint(0.5 * Help::longglow), 16 * y + Help::longglow);
}

// A random flame brightness from base up to base + range - 1.
std::int32_t flicker(std::int32_t base, std::int32_t range) {
  return vantor::toint(range * vantor::Random::systemrandom()) + base;
}

// A channel brightened by the flash: 1.8 times as it starts, back to 1 as it ends.
std::int32_t flashed(std::int32_t v) {
  // At the start of the flash a channel of 100 becomes 180, while 200 would reach 360 and is held
  // at 255 so that it cannot spill into the next channel.
  double h = 1 + corvane::Lerp::from_value("sine_in", 0.8, 0, Game::highlightcooldown, Localworld::HIGHLIGHTTIME);
  return vantor::toint(std::min(v * h, 255.0));
}

std::int32_t highlighted(std::int32_t c) { return rgb(flashed(red(c)), flashed(green(c)), flashed(blue(c))); }

// A laser turns the red channel to r and keeps a fifth of the kind's lit green and blue.
std::int32_t lasered(std::int32_t r, const Worldblockclass& look) {
  // Callers pass 255 for the foreground and 64 for the background, so the glyph stands out against
  // a darker red. A lit green of 255 falls to 51.
  return rgb(r, vantor::toint(0.2 * green(look.front_lit)), vantor::toint(0.2 * blue(look.front_lit)));
}

// The flame colour over a burning cell: dark red, brighter where the noise is high.
std::int32_t flamecolour(std::int32_t x, std::int32_t y) {
  // Used only by the default case, where it gives a wavering dark red; the hotter colours are
  // steady.
  std::int32_t base = flicker(64, 64);
  // Noise of 120 gives 6 and red, 160 gives 8 and yellow, 200 gives 10 and white. Both lower and
  // higher results take the dark red.
  switch (vantor::toint(flamenoise(x, y) / 20.0)) {
    case 6:
    case 7: return rgb(255, 0, 0);
    case 8:
    case 9: return rgb(255, 255, 0);
    case 10: return rgb(255, 255, 255);
    default: return rgb(base, 0, 0);
  }
}

}  // namespace

// Rebuilds the table from default looks, so it has to run before any cell is queried or
// recoloured.
void Localworld::init() {
  worldblock.vec().assign(WORLDBLOCKS, Worldblockclass{});
  struct Look {
    std::int32_t kind, glyph, frontlit, frontfog;
  };
  // Walls and floors have no row because changepalette sets them. The background colour is read
  // here, before the palette call below changes it.
  const Look looks[] = {
      {BACKGROUND, 0, rgb(0, 0, 0), 0x112945},
      {EMPTYBACKGROUND, 0, rgb(0, 0, 0), Game::backgroundcolour},
      {BLOOD, '#', rgb(164, 164, 164), rgb(140, 140, 140)},
      {DOOR, 10, 0xEA7A30, 0xA04C14},
      {LOCKEDDOOR, 11, 0x53D61E, 0x3CA014},
      {KEY, 12, rgb(128, 255, 128), rgb(96, 255, 96)},
      {OPENDOOR, 9, 0xEA7A30, 0xA04C14},
      {STAIRS, 44, 0xE77AF6, 0xE77AF6},
      {DEBRIS, 34, rgb(164, 164, 164), rgb(140, 140, 140)},
      {RUBBLE, '#', rgb(164, 164, 164), rgb(140, 140, 140)},
      {ROOFSIDE, 201, 0x5055BE, 0x233A9F},
      {ROOFBACKGROUND, 17, 0x000022, 0x000022},
      {ROOFSTARS, 23, 0xF8ED8E, 0xF8ED8E},
      {BANANAPEEL, 161, 0xF8F5C2, 0xE9E573},
      {ENTRANCE, 45, 0xF6F27A, 0xF6F27A},
      {OUTSIDE_GROUND, 228, 0xAD30BA, 0x6B6B6B},
      {OUTSIDE_EDGE, 195, 0xAD30BA, 0x6B6B6B},
      {OUTSIDE_ABYSS, 17, rgb(16, 0, 0), rgb(16, 0, 0)},
  };
  for (const Look& look : looks)
    worldblock.ref(look.kind).set(look.glyph, look.glyph, look.frontlit, look.frontfog);
  for (std::int32_t kind : {BACKGROUND, OUTSIDE_EDGE, OUTSIDE_ABYSS, ROOFBACKGROUND, ROOFSTARS, ROOFSIDE})
    worldblock.ref(kind).flamable = -1;
  for (std::int32_t kind : {OUTSIDE_GROUND, BLOOD, RUBBLE, BANANAPEEL})
    worldblock.ref(kind).flamable = 15;
  // Comes last because it fills in the wall and floor looks and the back colours of the freshly
  // made table, and gives debris the floor's colours in place of those in its row.
  changepalette("blue");
}

// Replaces the whole scheme at once: wall and floor looks, debris colours, the back colours of the
// kinds and the shade factors. Colours of doors, stairs and other fixed kinds stay as init set
// them.
void Localworld::changepalette(const std::string& name, std::int32_t variant) {
  const Palette& p = palettenamed(name);
  worldblock.ref(WALL).set(WALLGLYPH + 2 * variant, WALLGLYPH + 2 * variant, p.walllit, p.wallfog);
  worldblock.ref(FLOOR).set(FLOORGLYPH + 2 * variant, FLOORGLYPH + 2 * variant, p.floorlit, p.floorfog);
  worldblock.ref(DEBRIS).setcol(p.floorlit, p.floorfog);
  setbackcolours(p.backlit, p.backfog);
  setshadecolours(p.redshade, p.greenshade, p.blueshade);
}

void Localworld::setbackcolours(std::int32_t lit, std::int32_t fogged) {
  // The fogged colour also becomes the general background, so seen but unlit cells blend with
  // unseen ones for as long as both values are left alone.
  Game::backgroundcolour = fogged;
  for (std::int32_t k = 0; k < numworldblocks; ++k) {
    worldblock.ref(k).back_lit = lit;
    worldblock.ref(k).back_fog = fogged;
  }
}

void Localworld::setshadecolours(double r, double g, double b) {
  Game::redwallshade = r;
  Game::greenwallshade = g;
  Game::bluewallshade = b;
}

void Localworld::sc(std::int32_t t) { World::sc(t); }

// Going through unsigned char keeps bytes above 127 positive. Only the first byte counts.
std::int32_t Localworld::c(const std::string& s) { return s.empty() ? 0 : static_cast<unsigned char>(s[0]); }

// Returns 0 for a cell off the map or not yet seen. The fire test comes before the fog test, and
// the noise decides from moment to moment whether a burning cell shows a flame or its own glyph.
std::int32_t Localworld::charmap(std::int32_t x, std::int32_t y, std::int32_t tile) {
  if (!readcell(x, y)) return 0;
  // Flames show whether or not the cell has been seen.
  if (fire >= BURNING && flamenoise(x, y) > FLAMENOISE)
    return FLAMEGLYPH + vantor::Core::timer() % (FLAMEFRAME * FLAMEFRAMES) / FLAMEFRAME;
  const Worldblockclass look = worldblock[tile];
  if (fog != 1) return 0;
  return light == 1 ? look.charcode_lit : look.charcode_fog;
}

// Highlight beats laser and laser beats light. A burning cell keeps that order and adds the flame
// to the chosen colour, or shows the flame alone when none of the three applies.
std::int32_t Localworld::colourmap(std::int32_t x, std::int32_t y, std::int32_t tile) {
  // Set before the first return, so that every early way out leaves 2; only the last two lines
  // change it.
  foregroundcolour_needschanging = 2;
  if (!readcell(x, y)) return 0;
  const Worldblockclass look = worldblock[tile];
  if (seenandburning()) {
    std::int32_t flame = flamecolour(x, y);
    if (highlight == 1) return Draw::addcolours(highlighted(look.front_lit), flame);
    if (laser == 1) return Draw::addcolours(lasered(255, look), flame);
    if (light == 1) return Draw::addcolours(look.front_lit, flame);
    return flame;
  }
  if (fog != 1) return 0;
  if (highlight == 1) return highlighted(look.front_lit);
  if (laser == 1) return lasered(255, look);
  foregroundcolour_needschanging = light == 1 ? 1 : 0;
  return light == 1 ? look.front_lit : look.front_fog;
}

// Scales the finished colour, effects included. Under the blue palette's 0.4, 0.4, 0.8, a colour
// of 200, 200, 200 becomes 80, 80, 160.
std::int32_t Localworld::colourmap_shade(std::int32_t x, std::int32_t y, std::int32_t tile) {
  std::int32_t c = colourmap(x, y, tile);
  return rgb(vantor::toint(red(c) * Game::redwallshade), vantor::toint(green(c) * Game::greenwallshade),
             vantor::toint(blue(c) * Game::bluewallshade));
}

// Follows colourmap's order of effects, with the kind's back colours and weaker reds. An unseen or
// off-map cell gets the general background colour.
std::int32_t Localworld::backcolourmap(std::int32_t x, std::int32_t y, std::int32_t tile) {
  backgroundcolour_needschanging = true;
  if (!readcell(x, y)) {
    backgroundcolour_needschanging = false;
    return Game::backgroundcolour;
  }
  const Worldblockclass look = worldblock[tile];
  if (seenandburning()) {
    // A dim red of 32 to 47, drawn anew on each call, so the cell flickers behind its flame.
    std::int32_t flame = flicker(32, 16);
    // Only the flame is brightened here; the kind's own back colour is left out while a burning
    // cell flashes.
    if (highlight == 1) return rgb(flashed(flame), 0, 0);
    if (laser == 1) return Draw::addcolours(lasered(64, look), rgb(flame, 0, 0));
    if (light == 1) return Draw::addcolours(look.back_lit, rgb(flame, 0, 0));
    return rgb(flame, 0, 0);
  }
  if (fog == 1 && highlight == 1) return highlighted(look.back_lit);
  if (fog == 1 && laser == 1) return lasered(64, look);
  if (fog == 1 && light == 1) return look.back_lit;
  // Reached only when no effect or light applies, so the mark set at the top is taken back.
  backgroundcolour_needschanging = false;
  return fog == 1 ? look.back_fog : Game::backgroundcolour;
}

std::int32_t Localworld::fogat(std::int32_t x, std::int32_t y) { return layerat(World::fog, x, y); }
std::int32_t Localworld::lightat(std::int32_t x, std::int32_t y) { return layerat(World::lighting, x, y); }
std::int32_t Localworld::highlightat(std::int32_t x, std::int32_t y) { return layerat(World::highlight, x, y); }
std::int32_t Localworld::laserat(std::int32_t x, std::int32_t y) { return layerat(World::laser, x, y); }
std::int32_t Localworld::fireat(std::int32_t x, std::int32_t y) { return layerat(World::fire, x, y); }

void Localworld::initcollisionarray() {
  for (std::int32_t solid : {BACKGROUND, WALL, DOOR, LOCKEDDOOR, OUTSIDE_EDGE, OUTSIDE_ABYSS}) World::sc(solid);
}

void Localworld::loadlevel(const std::string& stage, const std::string& level) {
  World::noxcam = World::noycam = false;
  // The cache is tried only when World cannot load the map, and the map is cleared only when both
  // fail.
  if (!World::loadmap(stage, level) && !config::Levelcache::localloadmap(stage, level)) World::clearmap();
  // Must follow the load, which settles the map's size. A screen 40 tiles wide holds a map 30 wide
  // in full, so the horizontal lock goes on; the vertical one is decided separately.
  World::noxcam = Draw::screentilewidth >= World::mapwidth;
  World::noycam = Draw::screentileheight >= World::mapheight;
}

// Used with ystep to turn one direction into an offset: UP with a distance of 3 gives 0 here and
// -3 there, as y grows downwards. A direction along the other axis, or an unknown one, gives 0.
std::int32_t Localworld::xstep(std::int32_t dir, std::int32_t dist) {
  return dir == Help::LEFT ? -dist : dir == Help::RIGHT ? dist : 0;
}

std::int32_t Localworld::ystep(std::int32_t dir, std::int32_t dist) {
  return dir == Help::UP ? -dist : dir == Help::DOWN ? dist : 0;
}


}  // namespace gamecontrol
