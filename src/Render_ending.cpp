// The ending: the night backdrop rising into place, the helicopter flying in, the
// gems carried out counted up and the rank they earn, each step keeping what the
// steps before it showed; and the fall from the roof past the tower's wall.

#include <array>
#include <string>
#include <string_view>

#include "Logic.h"
#include "Render.h"
#include "corvane/Lerp.h"
#include "gamecontrol/Draw.h"
#include "gamecontrol/Drawglyph.h"
#include "gamecontrol/Game.h"
#include "modernversion/Modern.h"
#include "vantor/Col.h"
#include "vantor/Core.h"
#include "vantor/Gfx.h"
#include "vantor/Text.h"

using corvane::Lerp;
using gamecontrol::Draw;
using gamecontrol::Game;
using gamecontrol::drawglyph::glyph;
using vantor::Col;
using vantor::Gfx;
using vantor::Text;
using vantor::toint;

namespace {

constexpr std::int32_t GEMYELLOW = 0xFFFF60;   // rgb(255, 255, 96)
constexpr std::int32_t UNLITDIGIT = 0x282828;  // rgb(40, 40, 40)
constexpr std::int32_t GEMGLYPH = 36, ZERODIGIT = 48;
constexpr std::int32_t TOWERWALL = 204, FALLING = 28;

// The x that the ending's text and rank boxes are centred on, three quarters across the screen: a
// width of 400 gives 300. The left part stays clear for the helicopter.
double column() { return 0.75 * Gfx::screenwidth; }

// The ranks by the fewest gems that reach them; each has its row of boxes: how
// many, where the row starts left of the column, and the box that is lit.
struct Rank {
  std::int32_t fromgems;
  std::string_view name, bracket;
  // rowleft is about half the row's width: five boxes span 4 * 30 + 25 = 145 pixels, which gives
  // 72. lit counts from 0 and has to stay below boxes, or no box lights up.
  std::int32_t boxes, rowleft, lit;
};
// Keep the rows in rising order of fromgems with 0 first: rankof takes the last row that is
// reached, and finalrank takes the last row as the highest.
constexpr std::array<Rank, 8> RANKS = {{
    {0, "Not in it for the money", "[Zero gems]", 1, 12, 0},
    {1, "Better safe than sorry", "[less than 5 gems]", 5, 72, 0},
    {5, "Underachiever with potential", "[between 5-10 gems]", 5, 72, 1},
    {10, "Unstoppable", "[between 10-15 gems]", 5, 72, 2},
    {15, "The Master", "[between 15-25 gems]", 5, 72, 3},
    {25, "The best of the best", "[more than 25 gems!]", 5, 72, 4},
    {50, "A whole other level", "[more than 50 gems!]", 6, 87, 5},
    // This row sits 15 pixels left of the others' centre.
    {100, "Is this even possible?", "[more than 100 gems?!]", 7, 117, 6},
}};

// Walks the whole table and keeps the last row whose minimum is met: 12 gems pass 0, 1, 5 and 10
// and end at "Unstoppable". Fewer than 1 gives the first row.
const Rank& rankof(std::int32_t gems) {
  const Rank* reached = &RANKS.front();
  for (const Rank& rank : RANKS)
    if (gems >= rank.fromgems) reached = &rank;
  return *reached;
}

// Compares addresses, so it needs the reference that rankof returns; a copy of the row would never
// match.
bool finalrank(const Rank& rank) { return &rank == &RANKS.back(); }

// The ending's steps from "start4" on; each draws what the ones before it drew.
constexpr std::array<std::string_view, 8> LATERSTEPS = {"start4",     "start5",  "countcash", "nocash",
                                                        "countcash2", "nocash2", "nocash3",   "pressspace"};
// Places in LATERSTEPS, to be changed together with it. "countcash2" has no threshold here, so it
// draws the same as "nocash".
constexpr std::size_t START5 = 1, COUNTCASH = 2, COUNTED = 3, NOCASH2 = 5, NOCASH3 = 6, PRESSSPACE = 7;

// The step's place among the later steps; a step before them or unknown is past the end.
std::size_t laterstep(const std::string& step) {
  std::size_t k = 0;
  while (k < LATERSTEPS.size() && LATERSTEPS[k] != step) ++k;
  return k;
}

// The order of the calls matters beyond the overlap: several of these methods set no alignment of
// their own and rely on the centring that an earlier one left.
void laterending(std::size_t step) {
  const std::int32_t hgt = Gfx::screenheight;
  Render::standardbacking();
  Render::showyouescaped(30);
  if (step >= START5) Render::showyouleftthetowerwith(70);
  // This tests for equality, unlike the others, because the running count has to give way to the
  // final one; otherwise both would be drawn on the same spot.
  if (step == COUNTCASH) Render::showgemcount(Logic::endingstatepara, 85);
  if (step >= COUNTED) Render::showgemcount(Game::cash, 85);
  if (step >= NOCASH2) {
    Render::showcongratulationsyouhavereachedrank(115);
    Render::showranknumber(Game::cash, 135);
  }
  if (step >= NOCASH3) Render::showrankname(165);
  if (step >= PRESSSPACE) {
    Draw::setnormaltext();
    Text::set_size(1);
    Text::align(Text::CENTER);
    Text::display(Gfx::screenwidthmid, hgt - 20, "[press SPACE to return to title]", Col::WHITE);
  }
}

}  // namespace

void Render::endingrender() {
  const std::string& step = Logic::endingstate;
  const double para = Logic::endingstatepara;
  if (step == "start") {
    drawstarfield();
  } else if (step == "start2") {
    drawstarfield();
    const double my = Gfx::screenheightmid;
    // The lerp's value is taken off the starting drop. With a middle of 120, a value of 0 puts the
    // hills 220 pixels below their rest and a value of 220 puts them at it, where "start3" draws
    // them.
    drawhills(my + 100 - Lerp::to_value("back_out", 0, my + 100, para, 30), true);
  } else if (step == "start3") {
    drawstarfield();
    drawhills(0, true);
    const double w = Gfx::screenwidth;
    // Starts 40 pixels past the right edge and ends at x 40, the same place where standardbacking
    // draws the helicopter, so the change to "start4" shows no jump.
    drawhelicopter(toint(w + 40 - Lerp::to_value("sine_out", 0, w, para, 120)), helicopterbob(), 3);
  } else if (const std::size_t later = laterstep(step); later < LATERSTEPS.size()) {
    laterending(later);
  }
  // Comes last to lie over the picture, and also sets the text alignment back to left. An unknown
  // step draws nothing but this.
  closingfade();
}

void Render::showyouescaped(std::int32_t y) {
  Draw::setboldtext();
  Text::set_size(2);
  Text::align(Text::CENTER);
  Text::display(column(), y, "YOU ESCAPED", HEROYELLOW);
}

// Sets no alignment, so it has to follow showyouescaped, which leaves the text centred.
void Render::showyouleftthetowerwith(std::int32_t y) {
  Draw::setnormaltext();
  Text::set_size(1);
  Text::display(column(), y, "You've left the tower with", Col::WHITE);
}

void Render::showcongratulationsyouhavereachedrank(std::int32_t y) {
  Draw::setnormaltext();
  Text::set_size(1);
  Text::align(Text::CENTER);
  Text::display(column(), y, "Congratulations! You have reached rank:", Col::WHITE);
}

void Render::showgemcount(std::int32_t n, std::int32_t y) {
  Draw::setboldtext();
  Text::set_size(2);
  // Zero gets words in place of the icon and number, centred by the alignment already set. The
  // return leaves bold text at size 2, so whatever is drawn next must set its own.
  if (n == 0) {
    Text::display(column(), y, "No gems!", GEMYELLOW);
    return;
  }
  const std::string count = " " + std::to_string(n) + " gem" + (n > 1 ? "s" : "");
  // Centres icon and text as one block, the icon taking 24 pixels. With the column at 300 and a
  // text 100 wide, the icon starts at 238 and the text runs from 262 to 362. The width is measured
  // after the font and size are set, as it depends on them.
  const std::int32_t e = toint(-0.5 * Text::width(count) + column() - 12);
  Text::align(Text::LEFT);
  Gfx::scale(2, 2);
  glyph(e, y + 1, "terminal", GEMGLYPH, GEMYELLOW);
  Gfx::scale(1, 1);
  Text::display(e + 24, y, count, GEMYELLOW);
  Draw::setnormaltext();
  Text::set_size(1);
}

void Render::showranknumber(std::int32_t n, std::int32_t y) {
  const Rank& rank = rankof(n);
  const bool zero = rank.fromgems == 0;
  // With the column at 300, 12 gems give a row starting at 228 with boxes 30 apart, numbered 1 to
  // 5, and the third one lit.
  const std::int32_t x0 = toint(column() - rank.rowleft);
  Gfx::scale(2, 2);
  for (std::int32_t i = 0; i < rank.boxes; ++i) {
    const std::int32_t x = x0 + 30 * i;
    Gfx::fillbox(x, y, 25, 25, Col::BLACK);
    // The lone zero box's digit sits on its left edge.
    glyph(zero ? x : x + 1, y + 1, "terminal", zero ? ZERODIGIT : ZERODIGIT + 1 + i,
          i == rank.lit ? GEMYELLOW : UNLITDIGIT);
  }
  Gfx::scale(1, 1);
}

// Reads Game::cash itself, so it matches the lit box as long as showranknumber is given the same
// count. The centring comes from the congratulations line before it.
void Render::showrankname(std::int32_t y) {
  const Rank& rank = rankof(Game::cash);
  Text::set_size(1);
  Draw::setboldtext();
  Text::display(column(), y, std::string(rank.name), Col::WHITE);
  Draw::setnormaltext();
  Text::display(column(), y + 15, std::string(rank.bracket), Col::WHITE);
  if (finalrank(rank)) Text::display(column(), y + 30, "(This is the final rank.)", Col::WHITE);
}

void Render::fallfromtowerrender() {
  drawstarfield();
  drawhills(0, false);
  const bool fromright = modernversion::Modern::lefttowerdir == "right";
  const std::int32_t mx = Gfx::screenwidthmid;
  // At this scale the wall tiles stand 36 pixels apart. Six columns fill the left half when the
  // fall is from the right, else the right half, and eight rows run down from just above the top.
  Gfx::scale(3, 3);
  for (std::int32_t j = 0; j <= 5; ++j)
    for (std::int32_t k = 0; k <= 7; ++k)
      Draw::precoloured_drawtile(TOWERWALL, fromright ? -10 + 36 * j : mx + 36 * j, -10 + 36 * k);
  if (Logic::endingstate == "start2") {
    const std::int32_t frame = FALLING + (vantor::Core::timer() % 200 > 100 ? 1 : 0);
    // Runs from just above the screen to just below it as the para goes from 0 to 30: on a screen
    // 240 high, 0 gives -36, 15 gives 102 and 30 gives 240.
    const std::int32_t y = toint((Gfx::screenheight + 36) * Logic::endingstatepara / 30.0) - 36;
    // The figure falls 60 pixels off the middle, on the side away from the wall.
    glyph(fromright ? mx - 6 + 60 : mx - 6 - 60, y, "terminal", frame, HEROYELLOW);
  }
  Gfx::scale(1, 1);
  closingfade();
}
