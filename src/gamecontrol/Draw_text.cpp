// Text on the play field: speech lines over entities, the boxed printers on the
// cell grid, the typed text boxes, the menu's options and the fonts.

#include <algorithm>
#include <array>
#include <string_view>

#include "corvane/Ent.h"
#include "corvane/Help.h"
#include "corvane/Obj.h"
#include "corvane/Textbox.h"
#include "corvane/World.h"
#include "gamecontrol/Draw.h"
#include "gamecontrol/Menu.h"
#include "vantor/Col.h"
#include "vantor/Gfx.h"
#include "vantor/Text.h"

namespace gamecontrol {

using corvane::Help;
using corvane::Textbox;
using corvane::World;
using vantor::Col;
using vantor::Gfx;
using vantor::Text;

std::int32_t Draw::tempx = 0;
std::int32_t Draw::tempy = 0;

namespace {

// Caps the row of a line moved below the player: with the player on screen row 17 the line goes to
// row 18, not 19.
constexpr std::int32_t LASTMESSAGEROW = 18;

// The pulse and the blink the message colours follow.
struct Beat {
  std::int32_t glow, halfglow;
  bool second;  // the second half of the blink
};

// The blink spends 16 counts of slowsine in each half: 40 % 32 = 8 is the first half, 50 % 32 = 18
// the second.
Beat beat() { return {Help::glow, Help::glow / 2, Help::slowsine % 32 >= 16}; }

std::int32_t rgb(std::int32_t r, std::int32_t g, std::int32_t b) { return Col::rgb(r, g, b); }

struct Messagecolours {
  std::string_view name;
  std::int32_t (*text)(const Beat&);
  std::int32_t back, border;
};

constexpr std::int32_t PLAINBORDER = 0x606060;

// The text colour is a function because it is worked out from the beat at each lookup, while back
// and border are fixed. At glow 40, "red" gives (215, 40, 40), paler and darker than the pure red
// of glow 0.
constexpr Messagecolours MESSAGECOLOURS[] = {
    {"white", [](const Beat&) { return rgb(255, 255, 255); }, 0x202020, 0x202020},
    {"red", [](const Beat& b) { return rgb(255 - b.glow, b.glow, b.glow); }, 0x400000, 0x400000},
    {"player", [](const Beat& b) { return b.second ? 0xE1FFFE : 0xFFFFFF; }, 0x697C86, 0xADE6FA},
    {"good", [](const Beat& b) { return b.second ? rgb(164, 255, 164) : rgb(64, 255, 64); }, 0x208020, 0x40FF40},
    {"cash", [](const Beat& b) { return rgb(255 - b.halfglow, 255 - b.halfglow, 64); }, 0, PLAINBORDER},
    {"key", [](const Beat& b) { return rgb(64, 255 - b.halfglow, 64); }, 0, PLAINBORDER},
    {"flashing", [](const Beat& b) { return rgb(255 - b.glow, b.second ? 164 : 255, 164); }, 0, PLAINBORDER},
    {"shout", [](const Beat& b) { return b.second ? rgb(255, 255, 255) : rgb(196, 196, 196); }, 0, PLAINBORDER},
    {"whisper", [](const Beat& b) { return b.second ? rgb(164, 164, 164) : rgb(128, 128, 128); }, 0, PLAINBORDER},
    {"grayedout", [](const Beat&) { return rgb(128, 128, 128); }, 0, PLAINBORDER},
    {"kludge", [](const Beat& b) { return b.second ? rgb(255, 255, 255) : rgb(224, 224, 224); }, 0, PLAINBORDER},
};
constexpr Messagecolours PLAINMESSAGE{"", [](const Beat&) { return rgb(255, 255, 255); }, 0, PLAINBORDER};

// The match is exact and case-sensitive. A name that is not in the table gets white on black with
// the plain border, so a lookup cannot fail, and the reference stays valid because both sources
// are constants of static storage.
const Messagecolours& messagecolours(const std::string& name) {
  for (const Messagecolours& m : MESSAGECOLOURS)
    if (m.name == name) return m;
  return PLAINMESSAGE;
}

// Highlight and backing of the four box styles; borders are black.
struct Boxstyle {
  std::int32_t highlight, backing;
};
constexpr std::array<Boxstyle, 4> BOXSTYLES = {{
    {0xC0C0C0, 0x404040},
    {0xFF1F29, 0x410313},
    {0x1FFF54, 0x034105},
    {0x1F69FF, 0x032541},
}};

// Where a printed text starts: a column of cells of the given width, or centred.
std::int32_t printx(std::int32_t x, std::int32_t cellwidth, double width) {
  // Centring ignores the cell width: a text 100 pixels wide on the 384-pixel screen starts at 192
  // - 50 = 142. Otherwise a cell width of 1 turns x into plain pixels.
  return x == Gfx::CENTER ? Gfx::screenwidthmid - vantor::toint(width * 0.5) : x * cellwidth;
}

// Text in a black frame with a border and a backing, or bare; (dx, dy) from the
// frame's corner to the text.
void boxedprint(std::int32_t x, std::int32_t y, const std::string& text, std::int32_t col, bool box,
                std::int32_t backcol, std::int32_t bordercol, std::int32_t dx, std::int32_t dy) {
  const double w = Text::width(text), h = Text::height();
  // The largest box goes first and each later one covers its middle, leaving a black rim and then
  // a border, both 2 pixels wide at the sides. For a 60 x 10 text the boxes are 68 x 17, 64 x 13
  // and 60 x 9.
  if (box) {
    Draw::roundfillrect(x - 4, y, w + 8, h + 7, 0, 0, 0);
    Draw::roundfillrect(x - 2, y + 2, w + 4, h + 3, bordercol);
    Draw::roundfillrect(x, y + 4, w, h - 1, backcol);
  }
  Text::display(x + dx, y + dy, text, col);
}

// Menu option colours by code; any other code draws nothing.
constexpr std::array<std::int32_t, 3> MENUCOLOURS = {0xA4A4A4, 0xA4A4FF, 0xA4FFA4};
constexpr std::int32_t MENUROWS = 7;
constexpr std::int32_t MENUTOP = 136;
constexpr std::int32_t SELECTIONBAR = 0x404040;
constexpr std::int32_t BACKCOLUMN = 22;

// Moves menuoffset, the first option shown, just far enough for the selection. Scrolling up keeps
// one option visible above it: selection 3 at offset 3 gives offset 2.
void scrollmenu() {
  if (Menu::menusize <= MENUROWS) {
    Menu::menuoffset = 0;
    return;
  }
  if (Menu::currentmenu <= Menu::menuoffset) Menu::menuoffset = Menu::currentmenu - 1;
  // Puts the selection on the seventh row: selection 7 at offset 0 gives offset 1, so it is drawn
  // on row 6 counted from 0.
  if (Menu::currentmenu - Menu::menuoffset >= MENUROWS) Menu::menuoffset = Menu::currentmenu - (MENUROWS - 1);
  // Selection 0 would otherwise leave the offset at -1 and the drawing would start before the
  // first option.
  if (Menu::menuoffset < 0) Menu::menuoffset = 0;
}

void selectionbar(std::int32_t y) { Gfx::fillbox(0, y, Gfx::screenwidth, 12, SELECTIONBAR); }

std::string selected(const std::string& text) { return "[ " + text + " ]"; }

// row is the place on the screen and k the option's index, which the caller keeps below menusize.
// The bar starts 4 pixels below the top of the text's cell row: an ordinary option on row 0 prints
// at cell row 10, pixel 120, with its bar at 124.
void drawmenuoption(std::int32_t row, std::int32_t k) {
  const std::int32_t y0 = MENUTOP + 12 * row;
  const bool chosen = k == Menu::currentmenu;
  const std::string text = Menu::menuoptions[k];
  if (text == "back") {
    if (chosen) selectionbar(y0);
    // "back" sits one cell row lower than an ordinary option would and ends at column 22, pixel
    // 264. The two trailing blanks hold the place of the closing " ]", so the word keeps its
    // position when selected. Its menucol is not looked at.
    Draw::rterminalprint(BACKCOLUMN, row + 11, chosen ? selected(text) : text + "  ",
                         chosen ? rgb(196, 196, 255) : rgb(164, 164, 164));
    return;
  }
  const std::int32_t code = Menu::menucol[k];
  // This comes before the bar, so an option with another code leaves its row blank even while it
  // is selected.
  if (code < 0 || code >= static_cast<std::int32_t>(MENUCOLOURS.size())) return;
  if (chosen) selectionbar(y0 - 12);
  Draw::terminalprint(Gfx::CENTER, row + 10, chosen ? selected(text) : text,
                      MENUCOLOURS[static_cast<std::size_t>(code)]);
}

void drawtextboxlines(const corvane::util::Textboxclass& b) {
  if (b.showname) {
    Text::display(b.xp + 14, b.yp + 6, b.line[0], rgb(255, 255, 0));
    for (std::int32_t i = 1; i < b.numlines; ++i)
      Textbox::tbprint(i, b.tbline, b.tbcursor, b.xp + 22, b.yp + 6, b.line[i], 0xFFFFFF);
    return;
  }
  for (std::int32_t i = 0; i < b.numlines; ++i)
    Textbox::tbprint(i, b.tbline, b.tbcursor, b.xp + 14, b.yp + 6, b.line[i], 255, 255, 255);
}

}  // namespace

void Draw::drawentitymessages() {
  for (std::int32_t i = 0; i < corvane::Obj::nentity; ++i) {
    const config::Entclass& e = corvane::ent(i);
    if (e.active && !e.invis && e.messagedelay > 0) drawentitymessage(i);
  }
}

void Draw::drawentitymessage(std::int32_t i) {
  const config::Entclass& e = corvane::ent(i);
  const std::string& m = e.message;
  // One row above the entity's screen row: an entity at map row 7 with the camera at 3 stands on
  // row 4 and speaks on row 3. The top row has nothing above it, so the line goes to row 1.
  std::int32_t row = e.yp == World::cameray ? 1 : e.yp - 1 - World::cameray;
  std::int32_t playerx = 0, playery = 0;
  if (std::int32_t p = corvane::Obj::getplayer(); p >= 0) {
    playerx = corvane::ent(p).xp - World::camerax;
    playery = corvane::ent(p).yp - World::cameray;
  }
  const double w = Text::width(m);
  // Centres the line by moving left half its width in cells: 72 pixels is 6 cells, so 3 columns.
  // It stops at the left edge.
  std::int32_t column = std::max(0, e.xp - World::camerax - vantor::toint(w / tilewidth * 0.5));
  // Pulls a line that would reach the right edge back inside: 72 pixels at column 30 would end at
  // 432, so the column becomes (384 - 72) / 12 = 26.
  if (column * tilewidth + w >= Gfx::screenwidth) column = vantor::toint((Gfx::screenwidth - w) / tilewidth);
  // The character count, not the width in cells, bounds the line here.
  const auto characters = static_cast<std::int32_t>(m.size());
  if (row == playery && column <= playerx && playerx < column + characters)
    row = std::min(playery + 2, LASTMESSAGEROW);
  // Adding the map's scroll and the entity's slide makes the line glide with its speaker instead
  // of jumping by cells; the further 10 pixels lift it clear.
  terminalprint(column, row, m, messagecol(e.messagecol), true, cameraxoff + e.animx, camerayoff + e.animy - 10,
                messagecolback(e.messagecol), messagecolborder(e.messagecol));
}

std::int32_t Draw::messagecol(const std::string& name) { return messagecolours(name).text(beat()); }
std::int32_t Draw::messagecolback(const std::string& name) { return messagecolours(name).back; }
std::int32_t Draw::messagecolborder(const std::string& name) { return messagecolours(name).border; }

void Draw::roundfillrect(std::int32_t x, std::int32_t y, double w, double h, std::int32_t col, std::int32_t g,
                         std::int32_t b) {
  // The packed form needs both g and b left at -1; giving both makes col the red channel alone.
  const std::int32_t colour = g == -1 && b == -1 ? col : Col::rgb(col, g, b);
  // Two overlapping fills, one 2 pixels narrower and one 2 pixels shorter, miss just the corners.
  // For 10 x 6 at (0, 0) the first covers columns 1 to 8 and the second rows 1 to 4, so pixel (0,
  // 0) is in neither.
  Gfx::fillbox(x + 1, y, w - 2, h, colour);
  Gfx::fillbox(x, y + 1, w, h - 2, colour);
}

void Draw::terminalprint(std::int32_t x, std::int32_t y, const std::string& text, std::int32_t col, bool box,
                         std::int32_t xoff, std::int32_t yoff, std::int32_t backcol, std::int32_t bordercol) {
  boxedprint(printx(x, tilewidth, Text::width(text)) + xoff, y * tileheight + yoff, text, col, box, backcol,
             bordercol, -1, 2);
}

void Draw::letterterminalprint(std::int32_t x, std::int32_t y, const std::string& text, std::int32_t col, bool box,
                               std::int32_t xoff, std::int32_t yoff, std::int32_t backcol, std::int32_t bordercol) {
  // Only x is in pixels here; y is still a cell row.
  boxedprint(printx(x, 1, Text::width(text)) + xoff, y * tileheight + yoff, text, col, box, backcol, bordercol, 0, 3);
}

void Draw::rterminalprint(std::int32_t x, std::int32_t y, const std::string& text, std::int32_t col, bool box,
                          std::int32_t backcol) {
  const double w = Text::width(text), h = Text::height();
  // The width is taken off the right end: column 22 and a 40-pixel text give 264 - 40 = 224.
  const std::int32_t left = vantor::toint(x * tilewidth - w), top = y * tileheight;
  if (box) {
    // The black box is a shadow, 2 pixels right of and below the backing, and must be drawn before
    // it.
    Gfx::fillbox(left + 2, top + 4, w, h, Col::BLACK);
    Gfx::fillbox(left, top + 2, w, h, backcol);
  }
  Text::display(left, top + 3, text, col);
}

void Draw::drawgui() {
  Textbox::textboxcleanup();
  // The count is held to the size of the list, so a larger ntextbox cannot index past its end.
  const std::int32_t boxes = std::min(Textbox::ntextbox, static_cast<std::int32_t>(Textbox::tb.size()));
  for (std::int32_t i = 0; i < boxes; ++i) {
    const corvane::util::Textboxclass& b = Textbox::tb[static_cast<std::size_t>(i)];
    if (!b.active) continue;
    drawtextbox(b.xp, b.yp, b.width, b.height, b.col, b.textboxstate, b.lerp);
    // This range test relies on the numeric order of the state constants; a state added between
    // the two would show text as well.
    if (b.textboxstate >= Textbox::STATE_TEXTAPPEARING && b.textboxstate < Textbox::STATE_DISAPPEARING)
      drawtextboxlines(b);
  }
}

void Draw::drawtextbox(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h, std::int32_t style,
                       std::int32_t state, double lerp) {
  if (state != Textbox::STATE_BOXAPPEARING && state != Textbox::STATE_DISAPPEARING) return;
  const double hw = (w - 8) * 0.5, hh = (h - 8) * 0.5;
  // The backing grows from the box's centre, inside a 4-pixel margin. A 108 x 48 box at lerp 0.5
  // has halves 50 and 20, so tempx is 25 and tempy 10: a 50 x 20 fill at (x + 29, y + 14).
  tempx = vantor::toint(hw * lerp);
  tempy = vantor::toint(hh * lerp);
  // shade caps its factor at 1, so the colour is already full at lerp 0.5 while the size is still
  // changing.
  Gfx::fillbox(vantor::toint(x + 4 + hw - tempx), vantor::toint(y + 4 + hh - tempy), 2 * tempx, 2 * tempy,
               shade(textboxcol(style, Textbox::TEXTBACKING), 2 * lerp));
}

std::int32_t Draw::textboxcol(std::int32_t style, std::int32_t kind) {
  // An unknown style is black in each kind, as the border is for a known one.
  if (style < 0 || style >= static_cast<std::int32_t>(BOXSTYLES.size())) return 0;
  const Boxstyle& s = BOXSTYLES[static_cast<std::size_t>(style)];
  return kind == Textbox::TEXTHIGHLIGHT ? s.highlight : kind == Textbox::TEXTBACKING ? s.backing : 0;
}

// scrollmenu must run first, since the rows are counted from the offset it settles. MENUROWS
// limits the scrolling and not this loop, which goes on to the last option.
void Draw::drawmenu() {
  scrollmenu();
  for (std::int32_t row = 0; row < Menu::menusize; ++row)
    if (std::int32_t k = Menu::menuoffset + row; k < Menu::menusize) drawmenuoption(row, k);
}

void Draw::setboldtext() { Text::set_font("fffhomepagebold"); }
void Draw::setnormaltext() { Text::set_font("fffhomepage"); }

void Draw::clicktostart() {
  // A grey that dims by half the glow: glow 60 gives 225 in each channel.
  const std::int32_t v = vantor::toint(255 - Help::glow * 0.5);
  Text::display(Text::CENTER, Text::CENTER, "[Click to start]", rgb(v, v, v));
}

}  // namespace gamecontrol
