/*
 * Checks the colour arithmetic, noise lookup, fades, camera placement and entity order of Draw by
 * reading back static fields and a log, without comparing pixels. Inputs mostly travel through
 * statics as well: a test sets fields of Help, World or Draw, runs a step and compares what that
 * step wrote. The camera and entity tests first build a floor, then place records on it, and draw
 * last, because drawing reads both the map and the pool.
 */
#include "gamecontrol/Draw.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "Perlinarray.h"
#include "corvane/Help.h"
#include "corvane/Lerp.h"
#include "corvane/Obj.h"
#include "corvane/Textbox.h"
#include "corvane/World.h"
#include "gamecontrol/Floorfixture.h"

using corvane::Help;
using corvane::Lerp;
using corvane::Obj;
using corvane::Textbox;
using corvane::World;
using gamecontrol::Draw;
using kindfixture::ent;

TEST(Draw, ColourHelpers) {
  // Channels are scaled one by one and cut toward zero: 255 * 0.5 is 127.5 and becomes 0x7F, and
  // further down 3 * 0.5 becomes 1.
  EXPECT_EQ(Draw::shade(0xFFFFFF, 0.5), 0x7F7F7F);
  EXPECT_EQ(Draw::shade(0xFFFFFF, 2), 0xFFFFFF) << "the factor is kept at 1 at most";
  EXPECT_EQ(Draw::shade(0xFFFFFF, -1), 0) << "and at 0 at least";
  EXPECT_EQ(Draw::shade(0x80FF03, 0.5), 0x407F01) << "each channel truncated";
  EXPECT_EQ(Draw::addcolours(0x102030, 0x203040), 0x305070);
  // Sums saturate per channel: 0xF0 + 0x20 is 0x110, 0x80 + 0xA0 is 0x120 and 0x40 + 0xC0 is
  // 0x100, so all three stop at 0xFF.
  EXPECT_EQ(Draw::addcolours(0xF08040, 0x20A0C0), 0xFFFFFF);
  EXPECT_EQ(Draw::addcolours(0x00FF00, 0x000001), 0x00FF01) << "a full channel does not spill into the next";
}

TEST(Draw, GetperlinWrapsOverTheNoiseTableAndGivesNothingBelowZero) {
  EXPECT_EQ(Draw::getperlin(5, 7), Perlinarray::perlinnoise[5][7]);
  EXPECT_EQ(Draw::getperlin(384, 240), Perlinarray::perlinnoise[0][0]);
  EXPECT_EQ(Draw::getperlin(384 + 5, 240 * 2 + 7), Perlinarray::perlinnoise[5][7]);
  // Exact negative multiples matter here: -384 % 384 is 0 in C++, so a check made on the remainder
  // would let them through to cell [0][0]. The sign has to be tested on the coordinate itself.
  const std::pair<std::int32_t, std::int32_t> below[] = {{-1, 7}, {5, -240 - 1}, {-384, 0}, {0, -240}, {-384 * 2, 0}};
  for (auto [x, y] : below) EXPECT_EQ(Draw::getperlin(x, y), 0) << x << "," << y;
}

TEST(Draw, MessageColoursByExactNameInBothBlinkPhases) {
  struct Case {
    std::string name;
    std::int32_t glow, slowsine;
    std::int32_t text, back, border;
  };
  // The last three rows are near misses: a capital letter, a trailing space and an empty name get
  // the fallback of white text, black backing and a 0x606060 border. The paired rows differ in
  // slowsine to catch the switch of phase, such as "good" between 30 and 32.
  const std::vector<Case> cases = {
      {"white", 40, 0, 0xFFFFFF, 0x202020, 0x202020},
      {"red", 40, 0, 0xD72828, 0x400000, 0x400000},
      {"player", 40, 14, 0xFFFFFF, 0x697C86, 0xADE6FA},
      {"player", 40, 16, 0xE1FFFE, 0x697C86, 0xADE6FA},
      {"player", 40, 48, 0xE1FFFE, 0x697C86, 0xADE6FA},
      {"good", 40, 30, 0xA4FFA4, 0x208020, 0x40FF40},
      {"good", 40, 32, 0x40FF40, 0x208020, 0x40FF40},
      {"cash", 41, 0, 0xEBEB40, 0, 0x606060},
      {"key", 40, 0, 0x40EB40, 0, 0x606060},
      {"flashing", 40, 0, 0xD7FFA4, 0, 0x606060},
      {"flashing", 40, 20, 0xD7A4A4, 0, 0x606060},
      {"shout", 0, 0, 0xC4C4C4, 0, 0x606060},
      {"shout", 0, 16, 0xFFFFFF, 0, 0x606060},
      {"whisper", 0, 0, 0x808080, 0, 0x606060},
      {"whisper", 0, 16, 0xA4A4A4, 0, 0x606060},
      {"grayedout", 0, 16, 0x808080, 0, 0x606060},
      {"kludge", 0, 0, 0xE0E0E0, 0, 0x606060},
      {"kludge", 0, 16, 0xFFFFFF, 0, 0x606060},
      {"Player", 0, 0, 0xFFFFFF, 0, 0x606060},
      {"white ", 0, 0, 0xFFFFFF, 0, 0x606060},
      {"", 0, 0, 0xFFFFFF, 0, 0x606060},
  };
  for (const Case& c : cases) {
    // The colour functions take just a name and read the blink state from these statics, so both
    // must be set before the calls.
    Help::glow = c.glow;
    Help::slowsine = c.slowsine;
    SCOPED_TRACE("\"" + c.name + "\" at glow " + std::to_string(c.glow) + ", slowsine " + std::to_string(c.slowsine));
    EXPECT_EQ(Draw::messagecol(c.name), c.text);
    EXPECT_EQ(Draw::messagecolback(c.name), c.back);
    EXPECT_EQ(Draw::messagecolborder(c.name), c.border);
  }
}

TEST(Draw, TextBoxStyleColours) {
  EXPECT_EQ(Draw::textboxcol(0, Textbox::TEXTHIGHLIGHT), 0xC0C0C0);
  EXPECT_EQ(Draw::textboxcol(1, Textbox::TEXTBACKING), 0x410313);
  EXPECT_EQ(Draw::textboxcol(2, Textbox::TEXTHIGHLIGHT), 0x1FFF54);
  EXPECT_EQ(Draw::textboxcol(3, Textbox::TEXTBACKING), 0x032541);
  // This border is really black, the same value that unknown kinds and styles give, so a result of
  // 0 does not by itself mean the lookup failed.
  EXPECT_EQ(Draw::textboxcol(3, Textbox::TEXTBORDER), 0);
  EXPECT_EQ(Draw::textboxcol(2, 7), 0) << "any other kind is black";
  EXPECT_EQ(Draw::textboxcol(4, Textbox::TEXTHIGHLIGHT), 0) << "so is any other style";
  EXPECT_EQ(Draw::textboxcol(-1, Textbox::TEXTBACKING), 0);
}

namespace {

// One update of the fade the way the game scene runs it: the timers, then the fade.
void fadeupdate() {
  // The timers advance first so that the fade sees this update's value; the counts of 22 updates
  // below hold for this order.
  Lerp::update();
  Draw::processfade();
}

}  // namespace

TEST(Draw, FadeClosesOverTwentyUpdatesAndOpensAgainFromBlack) {
  Lerp::init();
  Draw::fadeout();
  EXPECT_EQ(Draw::fademode, Draw::FADE_OUT);
  EXPECT_EQ(Draw::fadeaction, "nothing");
  std::vector<std::int32_t> closing;
  // The cap of 30 ends the loop if the fade never finishes, and the assertion after it then
  // reports the wrong mode instead of the test hanging.
  for (int update = 0; update < 30 && Draw::fademode != Draw::FADED_OUT; ++update) {
    fadeupdate();
    closing.push_back(Draw::fadeamount);
  }
  ASSERT_EQ(Draw::fademode, Draw::FADED_OUT);
  EXPECT_EQ(closing.size(), 22u) << "a step to start, then the timer's 20 updates and the one that notices its end";
  EXPECT_EQ(closing.front(), 0);
  EXPECT_EQ(closing.back(), 100);
  EXPECT_TRUE(std::is_sorted(closing.begin(), closing.end()));
  fadeupdate();
  EXPECT_EQ(Draw::fademode, Draw::FADED_OUT) << "the screen stays black until something fades in";

  Draw::fadein();
  std::vector<std::int32_t> opening;
  for (int update = 0; update < 30 && Draw::fademode != Draw::FADED_IN; ++update) {
    fadeupdate();
    opening.push_back(Draw::fadeamount);
  }
  ASSERT_EQ(Draw::fademode, Draw::FADED_IN);
  EXPECT_EQ(opening.size(), 22u);
  EXPECT_EQ(opening.front(), 100) << "the fade in starts from black";
  EXPECT_EQ(opening.back(), 0);
  // Walking the list backwards turns the check around: the amounts may stay level or fall from 100
  // to 0, but not rise.
  EXPECT_TRUE(std::is_sorted(opening.rbegin(), opening.rend()));

  Draw::fadeout("title");
  EXPECT_EQ(Draw::fadeaction, "title");
}

TEST(Draw, CameraFollowsThePlayerAndScrollsByItsSlide) {
  struct Case {
    std::string name;
    std::int32_t mapwidth, mapheight, xp, yp, animx, animy;
    std::int32_t camerax, cameray, xoff, yoff;
  };
  // The expected camera is xp - 16 and yp - 10, raised to 0 and then lowered to mapwidth - 32 and
  // mapheight - 19. The upper limit comes last, so small maps give negative values: 20 - 32 is
  // -12. The offset is the negated slide, but only where the step moved the camera: column 16 to
  // 17 moves it from 0 to 1 and gives 12, while 15 to 16 leaves it at 0 and gives no scroll.
  const std::vector<Case> cases = {
      {"narrow map", 20, 25, 5, 12, 0, 0, -12, 2, 0, 0},
      {"outside screen, stepping right", 32, 19, 20, 10, -12, 0, 0, 0, 0, 0},
      {"outside screen, stepping left", 32, 19, 16, 10, 12, 0, 0, 0, 0, 0},
      {"outside screen, stepping up", 32, 19, 5, 9, 0, 12, 0, 0, 0, 0},
      {"outside screen, stepping down", 32, 19, 5, 11, 0, -12, 0, 0, 0, 0},
      {"column 16 to 17", 60, 40, 17, 5, -12, 0, 1, 0, 12, 0},
      {"column 16 to 17, sliding", 60, 40, 17, 5, -4, 0, 1, 0, 4, 0},
      {"column 15 to 16", 60, 40, 16, 5, -12, 0, 0, 0, 0, 0},
      {"column 17 back to 16", 60, 40, 16, 5, 12, 0, 0, 0, -12, 0},
      {"row 10 to 11", 60, 40, 5, 11, 0, -12, 0, 1, 0, 12},
      {"rows clamp on 19", 60, 25, 5, 20, 0, 0, 0, 6, 0, 0},
      {"row 30 to 31 still scrolls", 60, 40, 5, 31, 0, -12, 0, 21, 0, 12},
      {"row 31 to 32 under the clamp", 60, 40, 5, 32, 0, -12, 0, 21, 0, 0},
      {"map lower than 18 rows", 60, 15, 5, 8, 0, -12, 0, -4, 0, 0},
      {"right edge", 60, 40, 44, 5, -12, 0, 28, 0, 12, 0},
      {"past the right edge", 60, 40, 45, 5, -12, 0, 28, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    floorfixture::Plainfloor floor(floorfixture::open(c.mapwidth, c.mapheight));
    std::int32_t p = floorfixture::Plainfloor::place("player", c.xp, c.yp, "none");
    // The slide must be on the record before drawmap runs, since the scroll offsets are derived
    // from it during that call.
    ent(p).animx = c.animx;
    ent(p).animy = c.animy;
    Draw::drawmap("terminal");
    EXPECT_EQ(Draw::playerindex, p);
    EXPECT_EQ(World::camerax, c.camerax);
    EXPECT_EQ(World::cameray, c.cameray);
    EXPECT_EQ(Draw::cameraxoff, c.xoff);
    EXPECT_EQ(Draw::camerayoff, c.yoff);
  }
}

TEST(Draw, WithoutAPlayerTheCameraKeepsWhatItsPinsLeave) {
  floorfixture::Plainfloor floor(floorfixture::open(60, 40));
  World::noxcam = World::noycam = false;
  World::camerax = 7;
  World::cameray = 3;
  // A stale offset is planted to show that drawmap clears the scroll even when there is no player
  // to follow.
  Draw::cameraxoff = 5;
  Draw::drawmap("terminal");
  EXPECT_EQ(Draw::playerindex, -1);
  EXPECT_EQ(World::camerax, 7);
  EXPECT_EQ(World::cameray, 3);
  EXPECT_EQ(Draw::cameraxoff, 0);
  // Pinning x sends that axis to 0 and leaves y at its earlier 3, so the axes are handled
  // independently.
  World::noxcam = true;
  Draw::drawmap("terminal");
  EXPECT_EQ(World::camerax, 0);
  EXPECT_EQ(World::cameray, 3);
  // This switch overrides both axes, and drawmapfade obeys it too: y drops from 3 to 0 although
  // noycam is still false.
  World::disablecamera = true;
  Draw::drawmapfade(0, 0, "terminal", 3);
  EXPECT_EQ(World::camerax, 0);
  EXPECT_EQ(World::cameray, 0);
}

TEST(Draw, MapFadeMovesTheCameraButNotTheScroll) {
  floorfixture::Plainfloor floor(floorfixture::open(60, 40));
  std::int32_t p = floorfixture::Plainfloor::place("player", 30, 20, "none");
  ent(p).animx = -12;
  // Marker values that drawmapfade must leave alone. With this player's slide of -12, drawmap
  // would have written an offset of 12 and the real index.
  Draw::cameraxoff = 5;
  Draw::playerindex = 9;
  Draw::drawmapfade(30, 20, "terminal", 3);
  // The camera follows the cell passed in, under the same rule as drawmap: 30 - 16 is 14 and 20 -
  // 10 is 10.
  EXPECT_EQ(World::camerax, 14);
  EXPECT_EQ(World::cameray, 10);
  EXPECT_EQ(Draw::cameraxoff, 5);
  EXPECT_EQ(Draw::playerindex, 9);
}

namespace {

// A kind that writes down, in one log for every kind, which records it draws.
struct Drawingkind : kindfixture::Recordingkind {
  // Static, so that kinds share one list and the order between records of different kinds can be
  // compared.
  static inline std::vector<std::string> drawn;
  using Recordingkind::Recordingkind;
  void drawentity(std::int32_t i) override { drawn.push_back(name + " " + std::to_string(i)); }
};

// Defaults describe a live, visible, solid record at column 3; a case names just the fields in
// which it differs.
struct Record {
  std::string rule;
  bool collidable = true, active = true, invis = false;
  std::int32_t x = 3;
};

}  // namespace

TEST(Draw, EntitiesDrawInPoolOrderAndWalkThroughOnesHideUnderLiveOnes) {
  struct Case {
    std::string name;
    std::vector<Record> records;
    std::vector<std::string> drawn;
  };
  // A walk-through record is skipped when an earlier live record shares its cell, even if that one
  // is walk-through too, as with the stunned guard. Solid records are drawn regardless, and a
  // later record does not hide an earlier one, so an item at index 0 still appears beneath a guard
  // at index 1.
  const std::vector<Case> cases = {
      {"an item under a guard", {{"enemy"}, {"item", false}}, {"enemy 0"}},
      {"an item where a killed guard lies", {{"enemy", true, false}, {"item", false}}, {"item 1"}},
      {"a stunned guard over an item", {{"item", false}, {"enemy", false}}, {"item 0"}},
      {"an item below a guard in the pool", {{"item", false}, {"enemy"}}, {"item 0", "enemy 1"}},
      {"two guards on one cell", {{"enemy"}, {"enemy"}}, {"enemy 0", "enemy 1"}},
      {"an item next to a guard", {{"enemy"}, {"item", false, true, false, 4}}, {"enemy 0", "item 1"}},
      {"an invisible guard", {{"enemy", true, true, true}, {"player"}}, {"player 1"}},
      {"a rule without a kind draws as the first kind", {{"npc"}}, {"player 0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    floorfixture::Plainfloor floor(floorfixture::open(8, 8));
    // Registration order counts: "player" comes first, which makes it the kind that draws a rule
    // nobody registered, such as "npc".
    for (const char* name : {"player", "enemy", "item"}) kindfixture::registerkind<Drawingkind>(name);
    for (const Record& r : c.records) {
      std::int32_t i = Obj::createentity(r.x, 2, r.rule);
      ent(i).collidable = r.collidable;
      ent(i).invis = r.invis;
    }
    // Records are switched off only after the whole case has been created, so that creation runs
    // with the earlier ones still live and index i matches row i of the case.
    for (std::size_t i = 0; i < c.records.size(); ++i) ent(static_cast<std::int32_t>(i)).active = c.records[i].active;
    // The log outlives each floor because it is static, so the previous case's entries must go
    // before drawing.
    Drawingkind::drawn.clear();
    Draw::drawentities();
    EXPECT_EQ(Drawingkind::drawn, c.drawn);
  }
}
