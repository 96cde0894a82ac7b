// The title's walking figure, the ending's steps, gem count and ranks, and the fall.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Logic.h"
#include "Render.h"
#include "Renderfixture.h"
#include "support/Frame.h"
#include "support/Ink.h"

using gamecontrol::Game;
using modernversion::Modern;
using renderfixture::Screen;
using renderfixture::Shown;
using renderfixture::Texts;
using vantor::Text;

namespace {

constexpr std::int32_t GEMYELLOW = 0xFFFF60;
constexpr std::int32_t SKY = 0x000022;

// Draws the ending at the given step and returns the texts it showed. Texts is created before the
// drawing so that it is there to record it. The step and its parameter stay set in Logic
// afterwards.
std::vector<std::string> endingtexts(const std::string& step, std::int32_t para) {
  Logic::endingstate = step;
  Logic::endingstatepara = para;
  Texts texts;
  drawfixture::drawn(Render::endingrender);
  return texts.all();
}

// The boxes of the rank row at y 100 from x0: how many there are, and which one
// holds the lit digit (-1 for none).
struct Row {
  int boxes = 0, lit = -1;
};
// Painted behind the boxes in place of black, because rankrow() takes a black pixel as the sign of
// a box.
constexpr std::int32_t BACKDROP = 0x123456;

// Boxes are 25 pixels wide and 30 apart. The top right pixel of each expected box is probed, and
// the first one that is not black ends the row. From x0 216 the fifth box starts at 336 and is
// probed at 360.
Row rankrow(const platform::Pixels& p, int x0) {
  Row row;
  for (int i = 0; i < 8; ++i) {
    const int x = x0 + 30 * i;
    // The width is tested first, so that the probe never reads beyond the right edge. The mask
    // drops the alpha byte, leaving the colour alone to be compared.
    if (x + 24 >= p.width || (p.at(x + 24, 100) & 0xFFFFFF) != 0) break;
    ++row.boxes;
    // Searches the box's 25 by 25 pixels for the highlight colour. If several boxes had it, the
    // last would be reported.
    for (int y = 100; y < 125; ++y)
      for (int dx = 0; dx < 25; ++dx)
        if ((p.at(x + dx, y) & 0xFFFFFF) == GEMYELLOW) row.lit = i;
  }
  return row;
}

}  // namespace

TEST(Render, RanksByGemsWithTheirBracketsAndLitBoxes) {
  Screen screen;
  ASSERT_TRUE(screen.booted);
  struct Case {
    std::int32_t gems;
    std::string name, bracket;
    int x0, boxes, lit;
  };
  // Takes both ends of the brackets, such as 4 and 5 or 24 and 25, so a limit that is off by one
  // shows up. The row has five boxes up to 49 gems, gains a sixth at 50 and a seventh at 100, and
  // zero gems has a single box of its own.
  const std::vector<Case> cases = {
      {0, "Not in it for the money", "[Zero gems]", 276, 1, 0},
      {1, "Better safe than sorry", "[less than 5 gems]", 216, 5, 0},
      {4, "Better safe than sorry", "[less than 5 gems]", 216, 5, 0},
      {5, "Underachiever with potential", "[between 5-10 gems]", 216, 5, 1},
      {9, "Underachiever with potential", "[between 5-10 gems]", 216, 5, 1},
      {10, "Unstoppable", "[between 10-15 gems]", 216, 5, 2},
      {14, "Unstoppable", "[between 10-15 gems]", 216, 5, 2},
      {15, "The Master", "[between 15-25 gems]", 216, 5, 3},
      {24, "The Master", "[between 15-25 gems]", 216, 5, 3},
      {25, "The best of the best", "[more than 25 gems!]", 216, 5, 4},
      {49, "The best of the best", "[more than 25 gems!]", 216, 5, 4},
      {50, "A whole other level", "[more than 50 gems!]", 201, 6, 5},
      {99, "A whole other level", "[more than 50 gems!]", 201, 6, 5},
      {100, "Is this even possible?", "[more than 100 gems?!]", 171, 7, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gems);
    Game::cash = c.gems;
    Texts texts;
    drawfixture::drawn([] { Render::showrankname(165); });
    std::vector<std::string> expected = {c.name, c.bracket};
    if (c.gems >= 100) expected.emplace_back("(This is the final rank.)");
    EXPECT_EQ(texts.all(), expected);
    EXPECT_EQ(texts.find(c.name)->font, "fffhomepagebold");
    EXPECT_EQ(texts.find(c.bracket)->y, 165 + 15);

    // The boxes are drawn in a frame of their own, so the rank's name and bracket cannot be
    // mistaken for part of the row.
    testsupport::frame([&] { Render::showranknumber(c.gems, 100); }, BACKDROP);
    const platform::Pixels boxes = testsupport::picture();
    const Row row = rankrow(boxes, c.x0);
    EXPECT_EQ(row.boxes, c.boxes);
    EXPECT_EQ(row.lit, c.lit);
    EXPECT_FALSE(testsupport::inkin(boxes, 0, 100, BACKDROP).any());
  }
}

TEST(Render, TheGemCountSaysNoGemsOrCountsThemBehindTheGemGlyph) {
  Screen screen;
  ASSERT_TRUE(screen.booted);
  for (const auto& [gems, text] :
       {std::pair<std::int32_t, std::string>{0, "No gems!"}, {1, " 1 gem"}, {2, " 2 gems"}, {12, " 12 gems"}}) {
    // Set again for each case, so that the zero case has a known alignment to keep, whatever the
    // case before it left behind.
    Text::align(Text::CENTER);
    Texts texts;
    // The capture names gems anew because a structured binding cannot be captured directly before
    // C++20.
    drawfixture::drawn([gems = gems] { Render::showgemcount(gems, 85); });
    // An assertion that stops the test, since the checks after it read shown[0].
    ASSERT_EQ(texts.all(), std::vector<std::string>{text});
    EXPECT_EQ(texts.shown[0].col, GEMYELLOW);
    EXPECT_EQ(texts.shown[0].size, 2);
    // No gems keeps the alignment it found and the bold font; a count is left-aligned
    // after the glyph and leaves the normal font behind.
    EXPECT_EQ(texts.shown[0].align, gems == 0 ? Text::CENTER : Text::LEFT);
    EXPECT_EQ(Text::currentfont, gems == 0 ? "fffhomepagebold" : "fffhomepage");
  }
}

TEST(Render, EachStepOfTheEndingKeepsWhatTheStepsBeforeItShowed) {
  Screen screen;
  ASSERT_TRUE(screen.booted);
  Render::initstars();
  // Twelve gems fall in the 10 to 15 bracket, which gives the rank Unstoppable in the later steps.
  // Only countcash shows the step's parameter, 3, as the number of gems; from countcash2 on it is
  // the full 12.
  Game::cash = 12;
  const std::vector<std::string> escaped = {"YOU ESCAPED", "You've left the tower with"};
  const std::vector<std::string> ranked = {"YOU ESCAPED", "You've left the tower with", " 12 gems",
                                           "Congratulations! You have reached rank:"};
  struct Case {
    std::string step;
    std::int32_t para;
    std::vector<std::string> texts;
  };
  const std::vector<Case> cases = {
      {"start", 3, {}},
      {"start2", 3, {}},
      {"start3", 3, {}},
      {"start4", 3, {"YOU ESCAPED"}},
      {"start5", 3, escaped},
      {"countcash", 3, {"YOU ESCAPED", "You've left the tower with", " 3 gems"}},
      {"countcash2", 3, {"YOU ESCAPED", "You've left the tower with", " 12 gems"}},
      {"nocash2", 3, ranked},
      {"nocash3",
       3,
       {"YOU ESCAPED", "You've left the tower with", " 12 gems",
        "Congratulations! You have reached rank:", "Unstoppable", "[between 10-15 gems]"}},
      {"pressspace",
       3,
       {"YOU ESCAPED", "You've left the tower with", " 12 gems", "Congratulations! You have reached rank:",
        "Unstoppable", "[between 10-15 gems]", "[press SPACE to return to title]"}},
      {"somethingelse", 3, {}},
  };
  // The parameter is 3 throughout, so the texts differ by step alone. A step name the renderer
  // does not know shows no text, and each step must leave the text left-aligned for whatever is
  // drawn next.
  for (const Case& c : cases) {
    EXPECT_EQ(endingtexts(c.step, c.para), c.texts) << c.step;
    EXPECT_EQ(Text::textalign, Text::LEFT) << c.step;
  }
  // The step without gems is checked apart from the table, because it needs a different cash
  // value.
  Game::cash = 0;
  EXPECT_EQ(endingtexts("nocash", 0),
            (std::vector<std::string>{"YOU ESCAPED", "You've left the tower with", "No gems!"}));
}

TEST(Render, TheEndingsHillsRiseFromBelowTheScreenIntoPlace) {
  Screen screen;
  ASSERT_TRUE(screen.booted);
  Render::initstars();
  Logic::endingstate = "start2";
  // Lists, from top to bottom, the rows that hold at least one pixel of the colour. The break ends
  // the scan of a row at its first match, so no row appears twice.
  const auto rowsof = [](std::int32_t para, std::int32_t col) {
    Logic::endingstatepara = para;
    const platform::Pixels p = drawfixture::drawn(Render::endingrender);
    std::vector<int> rows;
    for (int y = 0; y < p.height; ++y)
      for (int x = 0; x < p.width; ++x)
        if ((p.at(x, y) & 0xFFFFFF) == static_cast<std::uint32_t>(col)) {
          rows.push_back(y);
          break;
        }
    return rows;
  };
  // The three hill colours, none of which may be on the screen when the parameter is 0.
  for (std::int32_t col : {0x05240F, 0x054119, 0x0D7E31}) EXPECT_TRUE(rowsof(0, col).empty()) << col;
  // At rest the nearest row's peaks stand on 150 and its fill starts at 180.
  const std::vector<int> nearest = rowsof(30, 0x0D7E31);
  // front() and back() on an empty vector are undefined, so the test has to stop here if the
  // colour is missing.
  ASSERT_FALSE(nearest.empty());
  EXPECT_GE(nearest.front(), 150);
  EXPECT_EQ(nearest.back(), 239);
  // The rows are distinct and ascending, so this count means there is no gap between the first and
  // the last. A first row of 150 would need 90 rows.
  EXPECT_EQ(nearest.size(), static_cast<std::size_t>(240 - nearest.front()));

  // A row of no hills has no width to divide the screen by and draws nothing.
  EXPECT_FALSE(testsupport::inkin(drawfixture::drawn([] { Render::drawbackdrop(0, 100, 50, 0x0D7E31, 20, 0); })).any());
}

TEST(Render, TheFallPutsTheWallOnTheSideThePlayerFellFrom) {
  Screen screen;
  ASSERT_TRUE(screen.booted);
  Render::initstars();
  Logic::endingstate = "start2";
  Logic::endingstatepara = 15;
  // The wall covers the columns from wallleft up to but not including wallright, and playerx is
  // the left edge of the 36 columns the player may occupy. The direction down is expected to look
  // the same as left.
  struct Case {
    std::string dir;
    int wallleft, wallright, playerx;
  };
  for (const Case& c :
       {Case{"right", 0, 206, 192 + 54}, Case{"left", 192, 384, 192 - 66}, Case{"down", 192, 384, 192 - 66}}) {
    Modern::lefttowerdir = c.dir;
    const platform::Pixels p = drawfixture::drawn(Render::fallfromtowerrender);
    // The top row shows sky only beside the wall, and there it does.
    int sky = 0;
    // For right, the wall takes columns 0 to 205, so sky may appear from 206 on. For the other two
    // it may appear only in columns 0 to 191.
    for (int x = 0; x < p.width; ++x) {
      if ((p.at(x, 2) & 0xFFFFFF) != SKY) continue;
      ++sky;
      EXPECT_TRUE(x < c.wallleft || x >= c.wallright) << c.dir << " " << x;
    }
    // Without this, a top row with no sky at all would pass the loop above.
    EXPECT_GT(sky, 100) << c.dir;
    // Grows a left and right bound around the pixels of the player's colour. For right they must
    // lie in columns 246 to 281, for the others in 126 to 161.
    testsupport::Ink player;
    for (int y = 0; y < p.height; ++y)
      for (int x = 0; x < p.width; ++x)
        if ((p.at(x, y) & 0xFFFFFF) == 0xFFEA03) {
          player.left = std::min(player.left, x);
          player.right = std::max(player.right, x);
        }
    EXPECT_GE(player.left, c.playerx) << c.dir;
    EXPECT_LT(player.right, c.playerx + 36) << c.dir;
  }
}

TEST(Render, TheTitleFigurePausesWalksUpAcrossAndOffThenTheOtherFigureComes) {
  Screen screen;
  ASSERT_TRUE(screen.booted);
  // Frames in each stretch of the walk; each walk and pause has one more frame, in
  // which the figure turns or moves on.
  const std::vector<int> cycle = {1, 29, 8 * 4 + 1, 15 + 1, 13 * 4 + 1, 15 + 1, 4 * 4 + 1};
  // Turns the state into an index into cycle: 0 stays 0, the states 1 to 29 share index 1, and
  // from 30 on each state has its own, so 30 gives 2 and 34 gives 6.
  const auto stretch = [](std::int32_t state) { return state == 0 ? 0 : state < 30 ? 1 : state - 28; };
  // The figure changes every round and the side every second one, so four rounds go through each
  // combination of the two.
  for (int round = 0; round < 4; ++round) {
    const bool guard = Render::titleshowguard, mirrored = Render::titleplayeronleftguardonright;
    std::vector<int> frames(cycle.size(), 0);
    // The loop tests its condition at the end because a round both starts and finishes in state 0.
    // The state is counted before titlerender() advances it, so each frame goes to the stretch it
    // was drawn in, 165 frames in a round.
    do {
      ++frames[static_cast<std::size_t>(stretch(Render::titleherostate))];
      Render::titlerender();
    } while (Render::titleherostate != 0);
    EXPECT_EQ(frames, cycle) << round;
    EXPECT_EQ(Render::titleheroy, -2);
    EXPECT_EQ(Render::titleherox, 14);
    EXPECT_NE(Render::titleshowguard, guard);
    // The side changes after the guard's walk.
    EXPECT_EQ(Render::titleplayeronleftguardonright, guard ? mirrored : !mirrored) << round;
  }
}
