// The play field's drawing on the running engine: every cell's layers and every
// entity helper against the same glyphs placed one by one, the black covers of the
// end-of-level animation, speech lines, the menu and text-box backings by where
// their ink lands.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "corvane/Help.h"
#include "corvane/Obj.h"
#include "corvane/Rand.h"
#include "corvane/Textbox.h"
#include "corvane/World.h"
#include "gamecontrol/Draw.h"
#include "gamecontrol/Drawfixture.h"
#include "gamecontrol/Game.h"
#include "gamecontrol/Localworld.h"
#include "gamecontrol/Menu.h"
#include "support/Ink.h"
#include "support/Seams.h"
#include "vantor/Col.h"
#include "vantor/Gfx.h"
#include "vantor/Text.h"

using corvane::Obj;
using corvane::Textbox;
using corvane::World;
using drawfixture::drawn;
using drawfixture::Drawnfloor;
using drawfixture::Glyphs;
using drawfixture::same;
using drawfixture::setlayer;
using gamecontrol::Draw;
using gamecontrol::Game;
using gamecontrol::Localworld;
using gamecontrol::Menu;
using kindfixture::ent;
using testsupport::inkin;
using vantor::Gfx;
using vantor::Text;

namespace {

// In the expected glyphs, those from T are given a colour, while those from P are drawn without
// one.
const std::string T = "terminal", P = "colorterminal";
// SOLID is laid under a glyph as a square in the back colour. HALF backs the lower part of a wall
// that shows its face.
constexpr std::int32_t SOLID = 17, HALF = 18, UNKNOWN = '?';

enum class Look { unseen, remembered, lit, highlighted };

// Sets the layers that make a cell look as asked. Lit and highlighted cells are marked in fog as
// well, since both count as seen; a highlighted cell is deliberately not lit, so the two looks
// stay apart.
void show(std::int32_t x, std::int32_t y, Look look) {
  if (look == Look::unseen) return;
  setlayer(World::fog, x, y);
  if (look == Look::lit) setlayer(World::lighting, x, y);
  if (look == Look::highlighted) setlayer(World::highlight, x, y);
}

// What the lookups give the cell, for the glyphs expected of it.
struct Cell {
  std::int32_t c, back, front, shade;
};

// The expected characters and colours come from the game's own lookups. The tests built on this
// therefore fix which layers are drawn, where and in what order, but not the values the lookups
// return.
Cell lookup(std::int32_t x, std::int32_t y) {
  const std::int32_t kind = World::at(x, y);
  return {Localworld::charmap(x, y, kind), Localworld::backcolourmap(x, y, kind), Localworld::colourmap(x, y, kind),
          Localworld::colourmap_shade(x, y, kind)};
}

}  // namespace

TEST(Draw, EveryLayerOfACellByItsKindLookAndTheCellBelow) {
  struct Case {
    std::string name;
    char kind, below;
    Look look;
    std::function<Glyphs(const Cell&)> glyphs;
  };
  // The glyphs are listed from bottom to top, and (12, 12) is the corner of cell (1, 1). A lit
  // cell's glyph in P lies 16 after the remembered one, and a wall with floor or a door below uses
  // the next glyph to show its face, so a lit wall over floor is c + 16 + 1 = c + 17. A
  // highlighted cell switches to T with the looked-up colours. An unseen key shows a question
  // mark, while an unseen wall shows nothing.
  const std::vector<Case> cases = {
      {"wall over wall, remembered", '#', '#', Look::remembered,
       [](const Cell& k) { return Glyphs{{P, k.c, 12, 12}}; }},
      {"wall over wall, lit", '#', '#', Look::lit, [](const Cell& k) { return Glyphs{{P, k.c + 16, 12, 12}}; }},
      {"wall over background, highlighted", '#', ' ', Look::highlighted,
       [](const Cell& k) { return Glyphs{{T, SOLID, 12, 12, k.back}, {T, k.c, 12, 12, k.front}}; }},
      {"wall over floor, remembered", '#', '.', Look::remembered,
       [](const Cell& k) { return Glyphs{{P, k.c + 1, 12, 12}}; }},
      {"wall over floor, lit", '#', '.', Look::lit, [](const Cell& k) { return Glyphs{{P, k.c + 17, 12, 12}}; }},
      {"wall over a door, highlighted", '#', '+', Look::highlighted,
       [](const Cell& k) {
         // The face goes on top of the finished wall: a half square 4 pixels lower than the cell,
         // then the following glyph in the shade colour. Drawn earlier, it would be hidden by the
         // solid square.
         return Glyphs{{T, SOLID, 12, 12, k.back},
                       {T, k.c, 12, 12, k.front},
                       {T, HALF, 12, 16, k.back},
                       {T, k.c + 1, 12, 12, k.shade}};
       }},
      {"floor, remembered", '.', ' ', Look::remembered, [](const Cell& k) { return Glyphs{{P, k.c, 12, 12}}; }},
      {"floor, lit", '.', ' ', Look::lit,
       [](const Cell& k) { return Glyphs{{T, SOLID, 12, 12, k.back}, {P, k.c + 16, 12, 12}}; }},
      {"floor, highlighted", '.', ' ', Look::highlighted,
       [](const Cell& k) { return Glyphs{{T, SOLID, 12, 12, k.back}, {T, k.c, 12, 12, k.front}}; }},
      {"door, remembered", '+', ' ', Look::remembered, [](const Cell& k) { return Glyphs{{T, k.c, 12, 12, k.front}}; }},
      {"stairs, lit", '>', ' ', Look::lit,
       [](const Cell& k) { return Glyphs{{T, SOLID, 12, 12, k.back}, {T, k.c, 12, 12, k.front}}; }},
      {"key, unseen", 'k', ' ', Look::unseen, [](const Cell&) { return Glyphs{{P, UNKNOWN, 12, 12}}; }},
      {"wall, unseen", '#', '.', Look::unseen, [](const Cell&) { return Glyphs{}; }},
      {"background, seen", ' ', ' ', Look::lit, [](const Cell&) { return Glyphs{}; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cell under test sits in the middle of blank ones, so all ink belongs to it. The cell
    // below is never shown, which leaves its kind alone to decide whether the wall has a face.
    Drawnfloor floor({"   ", std::string(" ") + c.kind + " ", std::string(" ") + c.below + " "});
    ASSERT_TRUE(floor.booted);
    show(1, 1, c.look);
    const Cell cell = lookup(1, 1);
    EXPECT_TRUE(same(drawn([] { Draw::drawmap("terminal"); }), drawn(c.glyphs(cell))));
  }
}

TEST(Draw, RoofStarsTwinkleByTheClock) {
  struct Case {
    std::int32_t clock, twinkle, step;
  };
  // The cell at (1, 1) runs 200 milliseconds ahead of the clock.
  const std::vector<Case> cases = {{0, 200, 0}, {599, 799, 0}, {600, 800, 1}, {699, 899, 1},
                                   {700, 900, 2}, {799, 999, 2}, {800, 0, 0}};
  Drawnfloor floor({"   ", " * ", "   "});
  ASSERT_TRUE(floor.booted);
  show(1, 1, Look::remembered);
  const std::int32_t c = lookup(1, 1).c;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.clock);
    testsupport::Fakeclock clock(k.clock);
    const platform::Pixels picture = drawn([] { Draw::drawmap("terminal"); });
    // twinkle keeps the value worked out for the last star drawn, which can be read back here
    // because the floor has only one.
    EXPECT_EQ(Draw::twinkle, k.twinkle);
    EXPECT_TRUE(same(picture, drawn(Glyphs{{P, c + k.step, 12, 12}})));
  }
}

TEST(Draw, AScrollingMapShowsOneMoreColumnOnTheSideItComesFrom) {
  Drawnfloor floor(floorfixture::open(60, 20));
  ASSERT_TRUE(floor.booted);
  std::int32_t p = floorfixture::Plainfloor::place("player", 17, 5, "none");
  // The slide of -8 moves the map 8 pixels right while the player steps. Column 0 is left of the
  // camera's column 1, yet it lands at (0 - 1) * 12 + 8 = -4 and shows 8 of its 12 pixels. If
  // drawing began at the camera's column, that strip would stay empty.
  ent(p).animx = -8;
  show(0, 3, Look::remembered);
  const std::int32_t c = lookup(0, 3).c;
  // The camera is at column 1 and the map 8 pixels right of it.
  EXPECT_TRUE(same(drawn([] { Draw::drawmap("terminal"); }), drawn(Glyphs{{P, c, -4, 36}})));
}

TEST(Draw, EntityHelpersDrawTheSquareAndTheGlyphWithScrollAndSlide) {
  struct Case {
    std::string name;
    void (*helper)(std::int32_t);
    Look look;
    std::function<Glyphs(const Cell&)> glyphs;
  };
  constexpr std::int32_t GLYPH = 64, COLOUR = 0x33CC99;
  // The cell at (2, 1) with the camera at (1, 0) scrolled by (3, -5) is at (15, 7);
  // the entity slides 4 right and 2 up of it.
  const std::vector<Case> cases = {
      {"default", Draw::draw_default, Look::lit,
       [](const Cell&) { return Glyphs{{T, SOLID, 19, 5, Game::backgroundcolour}, {T, GLYPH, 19, 5, COLOUR}}; }},
      {"player, lit", Draw::draw_default_player, Look::lit,
       [](const Cell& k) { return Glyphs{{T, SOLID, 19, 5, k.back}, {T, GLYPH, 19, 5, COLOUR}}; }},
      {"player, remembered", Draw::draw_default_player, Look::remembered,
       [](const Cell& k) { return Glyphs{{T, SOLID, 19, 5, k.back}, {T, GLYPH, 19, 5, COLOUR}}; }},
      {"item, lit", Draw::draw_default_items, Look::lit,
       [](const Cell& k) { return Glyphs{{T, SOLID, 19, 5, k.back}, {T, GLYPH, 19, 5, COLOUR}}; }},
      {"item, remembered", Draw::draw_default_items, Look::remembered,
       [](const Cell&) { return Glyphs{{T, GLYPH, 19, 5, COLOUR}}; }},
      {"unknown", Draw::draw_unknown, Look::unseen,
       [](const Cell&) { return Glyphs{{T, SOLID, 15, 7, Game::backgroundcolour}, {P, UNKNOWN, 19, 5}}; }},
      {"unknown and dangerous", Draw::draw_unknown_dangerous, Look::unseen,
       [](const Cell&) {
         return Glyphs{{T, SOLID, 15, 7, Game::backgroundcolour}, {T, UNKNOWN, 19, 5, 0xFF4444}};
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Drawnfloor floor(floorfixture::open(6, 4));
    ASSERT_TRUE(floor.booted);
    std::int32_t i = Obj::createentity(2, 1, "enemy");
    ent(i).tileset = T;
    ent(i).drawframe = GLYPH;
    ent(i).col = COLOUR;
    ent(i).animx = 4;
    ent(i).animy = -2;
    // The camera counts in cells here and the scroll offsets in pixels: (2 - 1) * 12 + 3 = 15 and
    // 12 - 5 = 7.
    World::camerax = 1;
    Draw::cameraxoff = 3;
    Draw::camerayoff = -5;
    show(2, 1, c.look);
    const Cell cell = lookup(2, 1);
    EXPECT_TRUE(same(drawn([&] { c.helper(i); }), drawn(c.glyphs(cell))));
    // The item helper leaves the cell's back colour in Draw::backcolour even for a remembered
    // cell, where it draws no square.
    if (c.helper == Draw::draw_default_items) {
      EXPECT_EQ(Draw::backcolour, cell.back);
    }
  }
}

TEST(Draw, AShakingEntityJoltsItsGlyphButNotItsSquare) {
  Drawnfloor floor(floorfixture::open(6, 4));
  ASSERT_TRUE(floor.booted);
  std::int32_t i = Obj::createentity(2, 1, "enemy");
  ent(i).tileset = T;
  ent(i).drawframe = 64;
  ent(i).startshake(1, 1);
  // The shake is random, so the test draws the two offsets itself and then sets the same seed
  // again before the helper runs. The order counts: the x offset has to be taken before the y
  // offset, as the helper does, or the two would be exchanged.
  corvane::Rand::setseed(77);
  const std::int32_t dx = vantor::toint(ent(i).shakex()), dy = vantor::toint(ent(i).shakey());
  // With both offsets 0 the picture would match even if the helper ignored the shake, so such a
  // seed stops the test.
  ASSERT_NE(std::make_pair(dx, dy), std::make_pair(0, 0)) << "a seed that shakes";
  const platform::Pixels expected =
      drawn(Glyphs{{T, SOLID, 24, 12, Game::backgroundcolour}, {T, 64, 24.0 + dx, 12.0 + dy, ent(i).col}});
  corvane::Rand::setseed(77);
  EXPECT_TRUE(same(drawn([&] { Draw::draw_default(i); }), expected));
}

namespace {

// Which screen cells are left open when the cover is drawn over white: rows of
// 'o' open and '.' black, for the cells of the rows and columns given.
std::vector<std::string> opencells(const platform::Pixels& p, std::int32_t rows, std::int32_t columns) {
  // One pixel at the centre of each 12-pixel cell stands for the whole cell. The mask drops the
  // top byte, so only the colour decides.
  std::vector<std::string> cells;
  for (std::int32_t r = 0; r < rows; ++r) {
    cells.emplace_back();
    for (std::int32_t k = 0; k < columns; ++k) cells.back() += (p.at(k * 12 + 6, r * 12 + 6) & 0xFFFFFF) ? 'o' : '.';
  }
  return cells;
}

// The covers are black, as is an empty picture, so the screen is painted white first to make what
// they leave open visible.
platform::Pixels covered(const std::function<void()>& cover) {
  return drawn([&] {
    Gfx::fillbox(0, 0, Gfx::screenwidth, Gfx::screenheight, vantor::Col::WHITE);
    cover();
  });
}

}  // namespace

TEST(Draw, EndOfLevelCoversLeaveARectangleTwiceAsWideAsHigh) {
  Drawnfloor floor(floorfixture::open(60, 40));
  ASSERT_TRUE(floor.booted);
  World::camerax = 3;
  World::cameray = 2;
  // With size n, the open cells are less than 2n columns and less than n rows from the centre.
  // Cell (5, 4) with the camera at (3, 2) is screen cell (2, 2). Size 1 opens columns 1 to 3 of
  // row 2; size 2 opens rows 1 to 3 and would reach column -1, so the screen's edge cuts it to
  // columns 0 to 5. Size 0 opens nothing.
  const std::vector<std::string> black(6, std::string(8, '.'));
  EXPECT_EQ(opencells(covered([] { Draw::drawmapfade(5, 4, "terminal", 0); }), 6, 8), black);
  EXPECT_EQ(opencells(covered([] { Draw::drawmapfade(5, 4, "terminal", 1); }), 6, 8),
            (std::vector<std::string>{"........", "........", ".ooo....", "........", "........", "........"}));
  EXPECT_EQ(opencells(covered([] { Draw::drawmapfade(5, 4, "terminal", 2); }), 6, 8),
            (std::vector<std::string>{"........", "oooooo..", "oooooo..", "oooooo..", "........", "........"}));

  std::vector<std::string> screen(20, std::string(32, '.'));
  // This cover takes screen cells and ignores the camera. Size 5 round (16, 10) opens rows 6 to 14
  // and columns 7 to 25, which is 9 by 19 cells.
  for (std::int32_t r = 6; r <= 14; ++r) screen[static_cast<std::size_t>(r)].replace(7, 19, std::string(19, 'o'));
  EXPECT_EQ(opencells(covered([] { Draw::drawfade_withoutmap(16, 10, "terminal", 5); }), 20, 32), screen);
}

TEST(Draw, HalfAFadeLeavesTheMiddleOpen) {
  Drawnfloor floor(floorfixture::open(4, 4));
  ASSERT_TRUE(floor.booted);
  Draw::fademode = Draw::FADING_OUT;
  Draw::fadeamount = 50;
  // At 50 a quarter of the screen is covered on each side: 384 / 4 = 96 pixels left and right, 240
  // / 4 = 60 above and below. The open middle is therefore 192 x 120.
  testsupport::Ink open = inkin(covered(Draw::drawfade));
  EXPECT_EQ(open.left, 96);
  EXPECT_EQ(open.right, 287);
  EXPECT_EQ(open.top, 60);
  EXPECT_EQ(open.bottom, 179);
  Draw::fademode = Draw::FADED_IN;
  EXPECT_EQ(inkin(covered(Draw::drawfade)).left, 0);
  Draw::fademode = Draw::FADED_OUT;
  EXPECT_FALSE(inkin(covered(Draw::drawfade)).any());
}

TEST(Draw, SpeechLinesStayOnScreenAndOutOfThePlayersWay) {
  struct Case {
    std::string name;
    std::int32_t xp, yp;
    std::int32_t playerx, playery;  // -1: no player
    std::string text;
    std::int32_t column, row;       // -1: the line centred over the speaker
  };
  const std::string LONG = "Somebody is walking about up there";
  // A line goes in the row above its speaker, or below when there is no row above or the player
  // stands under the text. With the speaker in row 18 and the player in row 17, the row below
  // would be 19, but the line stops at 18. Without a player, the corner (0, 0) counts as taken,
  // which pushes the last line from row 0 down to row 2.
  const std::vector<Case> cases = {
      {"above the speaker", 12, 6, 30, 16, "Hey!", -1, 5},
      {"the top row puts it below", 12, 0, 30, 16, "Hey!", -1, 1},
      {"the left edge", 0, 6, 30, 16, LONG, 0, 5},
      {"the right edge", 31, 6, 3, 16, LONG, 99, 5},
      {"the player in the way", 12, 7, 12, 6, "Hey!", -1, 8},
      {"the player just past its end", 12, 7, 16, 6, "Hi", -1, 6},
      {"the player in the way near the bottom", 12, 18, 12, 17, "Hey!", -1, 18},
      {"no player counts as one in the corner", 0, 1, -1, -1, "Hey!", 0, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Drawnfloor floor(floorfixture::open(40, 30));
    ASSERT_TRUE(floor.booted);
    if (c.playerx >= 0) floorfixture::Plainfloor::place("player", c.playerx, c.playery, "none");
    std::int32_t i = Obj::createentity(c.xp, c.yp, "enemy");
    ent(i).setmessage(c.text);
    // The bold font has to be chosen before the text is measured, or the column worked out here
    // would not fit the line that is drawn.
    Draw::setboldtext();
    const std::string& m = ent(i).message;
    const double w = Text::width(m);
    // Half the width in cells is w / 2 / 12, hence the 24. The 99 in the table marks the right
    // edge, where the column is the last one that keeps the whole line within 384 pixels.
    std::int32_t column = c.column == -1 ? c.xp - vantor::toint(w / 24) : c.column;
    if (c.column == 99) column = vantor::toint((384 - w) / 12);
    if (c.name == "the player just past its end") {
      // This case is only worth something if the player stands on the first cell after the text.
      // If the text or the font no longer gives that, the test stops here.
      ASSERT_EQ(column + static_cast<std::int32_t>(m.size()), c.playerx);
    }
    testsupport::Ink line = inkin(drawn(Draw::drawentitymessages));
    // The border's corner, inside the black frame.
    EXPECT_EQ(line.left, std::max(0, column * 12 - 2));
    EXPECT_EQ(line.top, c.row * 12 - 8);
  }
}

TEST(Draw, MenusScrollToKeepTheSelectionAmongTheFirstSeven) {
  Drawnfloor floor(floorfixture::open(4, 4));
  ASSERT_TRUE(floor.booted);
  Menu::menusize = 10;
  for (std::int32_t k = 0; k < 10; ++k) {
    // Each text is two letters longer than the one before, so the width of the ink tells which
    // option a row shows.
    Menu::menuoptions.set(k, std::string(static_cast<std::size_t>(k + 1) * 2, 'x'));
    Menu::menucol.set(k, 0);
  }
  // The text of option row i, without the selection bar.
  auto rowink = [](const platform::Pixels& p, std::int32_t row) {
    // Row 9 would end at 134 + 108 = 242, past the 240-pixel screen, so the band is cut at the
    // picture's height.
    return inkin(p, 122 + 12 * row, std::min(134 + 12 * row, p.height), 0x404040);
  };
  Menu::currentmenu = 9;
  platform::Pixels p = drawn(Draw::drawmenu);
  // The selection may stand at most in the seventh row, so option 9 scrolls the list by 9 - 6 = 3.
  // Rows 0 to 5 then show options 3 to 8. Row 6 holds the selection bar and is not measured, and
  // rows 8 and 9 are past the last option.
  EXPECT_EQ(Menu::menuoffset, 3);
  for (std::int32_t row = 0; row < 6; ++row) {
    const testsupport::Ink ink = rowink(p, row);
    EXPECT_NEAR(ink.right - ink.left + 1, Text::width(Menu::menuoptions[row + 3]), 2) << "row " << row;
  }
  EXPECT_FALSE(rowink(p, 8).any());
  EXPECT_FALSE(rowink(p, 9).any());

  Menu::currentmenu = 0;
  p = drawn(Draw::drawmenu);
  EXPECT_EQ(Menu::menuoffset, 0);
  for (std::int32_t row = 1; row < 10; ++row) {
    const testsupport::Ink ink = rowink(p, row);
    EXPECT_NEAR(ink.right - ink.left + 1, Text::width(Menu::menuoptions[row]), 2) << "row " << row;
  }

  Menu::menusize = 3;
  Menu::menuoptions.set(2, "back");
  Menu::menucol.set(1, 5);
  Menu::currentmenu = 2;
  // A leftover offset from a longer menu has to be cleared, or the first options of this short one
  // would be scrolled away.
  Menu::menuoffset = 2;
  p = drawn(Draw::drawmenu);
  EXPECT_EQ(Menu::menuoffset, 0) << "three options never scroll";
  EXPECT_FALSE(rowink(p, 1).any()) << "a colour code past 2 leaves the row empty";
  // The option called back has a place of its own, 156 to 168 rather than the third row's 146 to
  // 158, and is aligned to the right, ending at pixel 22 * 12 = 264.
  const testsupport::Ink back = inkin(p, 156, 168, 0x404040);
  EXPECT_LE(back.right, 22 * 12 - 1) << "back ends at column 22";
  EXPECT_GE(back.right, 22 * 12 - 4);
}

TEST(Draw, TextBoxBackingsGrowFromTheMiddleWhileTheBoxOpensOrCloses) {
  struct Case {
    std::int32_t state;
    double lerp;
    bool drawn;
    std::int32_t left = 0, top = 0, right = 0, bottom = 0;
    std::uint32_t colour = 0;
  };
  // A box of 108 x 58 at (100, 50) has an inner backing of 100 x 50 round (154, 79).
  const std::vector<Case> cases = {
      {Textbox::STATE_BOXAPPEARING, 0.5, true, 129, 67, 178, 90, 0x410313},
      {Textbox::STATE_BOXAPPEARING, 1, true, 104, 54, 203, 103, 0x410313},
      {Textbox::STATE_DISAPPEARING, 0.25, true, 142, 73, 165, 84, 0x200109},
      {Textbox::STATE_BOXAPPEARING, 0, false},
      {Textbox::STATE_READY, 0.5, false},
      {Textbox::STATE_VISABLE, 0.5, false},
      {Textbox::STATE_DELETING, 0.5, false},
  };
  Drawnfloor floor(floorfixture::open(4, 4));
  ASSERT_TRUE(floor.booted);
  for (const Case& c : cases) {
    SCOPED_TRACE("state " + std::to_string(c.state) + " at " + std::to_string(c.lerp));
    const testsupport::Ink ink =
        inkin(drawn([&] { Draw::drawtextbox(100, 50, 108, 58, 1, c.state, c.lerp); }));
    ASSERT_EQ(ink.any(), c.drawn);
    // The bounds of an undrawn case are just the defaults and mean nothing.
    if (!c.drawn) continue;
    EXPECT_EQ(ink.left, c.left);
    EXPECT_EQ(ink.top, c.top);
    EXPECT_EQ(ink.right, c.right);
    EXPECT_EQ(ink.bottom, c.bottom);
    EXPECT_EQ(ink.colours, std::set<std::uint32_t>{c.colour});
  }
}

TEST(Draw, PrintersPlaceTheirBoxesOnTheGridOrByPixels) {
  Drawnfloor floor(floorfixture::open(4, 4));
  ASSERT_TRUE(floor.booted);
  const std::string text = "Printed";
  const double w = Text::width(text);
  // With a box, the border is the outermost ink over black: 2 pixels left of the text's box.
  testsupport::Ink ink =
      inkin(drawn([&] { Draw::terminalprint(5, 3, text, 0xFFFFFF, true, 1, 2, 0x444444, 0x808080); }));
  // Column and row count in cells and the two numbers after the box flag in pixels: 5 * 12 + 1 is
  // the text's left side, and the border lies 2 further out.
  EXPECT_EQ(ink.left, 5 * 12 + 1 - 2);
  EXPECT_EQ(ink.top, 3 * 12 + 2 + 2);
  EXPECT_EQ(ink.right, vantor::toint(5 * 12 + 1 + w + 1));
  ink = inkin(drawn([&] { Draw::letterterminalprint(50, 3, text, 0xFFFFFF, true, 1, 2, 0x444444, 0x808080); }));
  // This printer takes its x in pixels, so 50 is used as it stands instead of being multiplied by
  // 12.
  EXPECT_EQ(ink.left, 50 + 1 - 2);
  ink = inkin(drawn([&] { Draw::terminalprint(Gfx::CENTER, 3, text, 0xFFFFFF, true, 0, 0, 0x444444, 0x808080); }));
  EXPECT_EQ(ink.left, 192 - vantor::toint(w * 0.5) - 2);
  // The right-aligned printer's backing ends at column 20; its shadow is black.
  ink = inkin(drawn([&] { Draw::rterminalprint(20, 3, text, 0xFFFFFF, true, 0x444444); }));
  EXPECT_EQ(ink.left, vantor::toint(240 - w));
  // Column 20 starts at pixel 240, so the last pixel of the backing is 239 and its left side moves
  // with the width of the text.
  EXPECT_EQ(ink.right, 239);
  EXPECT_EQ(ink.top, 3 * 12 + 2);

  const platform::Pixels box = drawn([] { Draw::roundfillrect(10, 20, 6, 5, 255, 128, 0); });
  EXPECT_EQ(box.at(10, 20) & 0xFFFFFF, 0u) << "the corners stay open";
  EXPECT_EQ(box.at(15, 24) & 0xFFFFFF, 0u);
  EXPECT_EQ(box.at(11, 20) & 0xFFFFFF, 0xFF8000u);
  EXPECT_EQ(box.at(10, 21) & 0xFFFFFF, 0xFF8000u);
}

TEST(Draw, WhiteVeilsOfStoppedTimeAndTheAlarm) {
  Drawnfloor floor(floorfixture::open(4, 4));
  ASSERT_TRUE(floor.booted);
  // White over black at opacity a gives a grey of 255 * a, so a single pixel's value reads the
  // strength of the veil.
  auto grey = [](const std::function<void()>& veil) { return drawn(veil).at(200, 100) & 0xFF; };
  EXPECT_EQ(grey([] { Draw::alarmtransform(0); }), 0u);
  EXPECT_EQ(grey([] { Draw::alarmtransform(500); }), 0u);
  // The alarm's opacity rises from 0 to 0.1 at 250 and falls back to 0 at 500. Halfway down, at
  // 375, it is 0.05, a grey of 12.75.
  EXPECT_NEAR(grey([] { Draw::alarmtransform(250); }), 25.5, 1);
  EXPECT_NEAR(grey([] { Draw::alarmtransform(375); }), 12.75, 1) << "fading again after its peak";
  corvane::Help::glow = 0;
  EXPECT_NEAR(grey(Draw::grayscale), 63.75, 1);
  corvane::Help::glow = 62;
  // The veil starts at a quarter and loses glow / 1024, so a glow of 62 leaves a grey of about 48.
  EXPECT_NEAR(grey(Draw::grayscale), 255 * (0.25 - 62 / 1024.0), 1);
}

TEST(Draw, OutlinedWallsDrawALineOnEachOpenSide) {
  // The middle cell has walls above and to its left and floor to its right and below, so just two
  // of its sides are outlined.
  Drawnfloor floor({"###", "##.", "#.."});
  ASSERT_TRUE(floor.booted);
  constexpr std::uint32_t LINE = 0x5380D1;
  const platform::Pixels p = drawn([] { Draw::drawwall(1, 1, 100, 50); });
  const std::uint32_t back = static_cast<std::uint32_t>(Game::backgroundcolour);
  EXPECT_EQ(p.at(105, 58) & 0xFFFFFF, LINE) << "below";
  EXPECT_EQ(p.at(105, 61) & 0xFFFFFF, back);
  EXPECT_EQ(p.at(108, 52) & 0xFFFFFF, LINE) << "right";
  EXPECT_EQ(p.at(111, 52) & 0xFFFFFF, back);
  EXPECT_EQ(p.at(101, 52) & 0xFFFFFF, 0u) << "walls above and left stay as they were";
  EXPECT_EQ(Draw::walldrawx, 100);
  EXPECT_EQ(Draw::walldrawy, 50);
  // drawwall leaves its corner in walldrawx and walldrawy, and the two edge helpers draw relative
  // to it, so they depend on the earlier call. An offset of 20 puts the upright strip at 120, with
  // the line at 122 and plain background at 125.
  const platform::Pixels edge = drawn([] {
    Draw::draw_horizontal(0, 0, 12, 6);
    Draw::draw_vertical(20, 0, 6, 12);
  });
  EXPECT_EQ(edge.at(105, 52) & 0xFFFFFF, LINE);
  EXPECT_EQ(edge.at(122, 55) & 0xFFFFFF, LINE);
  EXPECT_EQ(edge.at(125, 55) & 0xFFFFFF, back);
}
