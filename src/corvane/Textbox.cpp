/*
 * Keeps a fixed pool of text boxes and applies each building call to the record that m selects.
 * Requests are counted even when no box can be set up, so the lookup of the current box and the
 * loops over boxes are both bounded by the pool's size. Closing goes through the boxes' own
 * methods; updatetextboxes then makes a box in the deleting state inactive, and textboxcleanup
 * lowers the count. init has to run first, because the pool is empty until then.
 */
#include "corvane/Textbox.h"

#include <algorithm>
#include <string_view>

#include "corvane/Help.h"
#include "corvane/Lerp.h"
#include "corvane/Obj.h"
#include "corvane/World.h"
#include "vantor/Col.h"
#include "vantor/Gfx.h"
#include "vantor/Text.h"

namespace corvane {

using vantor::Col;
using vantor::Gfx;
using vantor::Text;
using vantor::toint;

std::int32_t Textbox::m = 0;
std::int32_t Textbox::ntextbox = 0;
std::vector<util::Textboxclass> Textbox::tb;
std::string Textbox::tempstring;
std::string Textbox::stringbreak;
std::int32_t Textbox::stringbreakcounter = 0;
std::int32_t Textbox::col = 0;

namespace {

constexpr std::int32_t LINEHEIGHT = 12;
constexpr std::int32_t APPEARFRAMES = 10;
// Centring on a name counts 8 pixels a character.
constexpr double NAMECHARWIDTH = 8;
// A box under an entity clears the entity's own tile; one above it clears its head.
constexpr std::int32_t BELOWGAP = 37;
constexpr std::int32_t ABOVEGAP = 5;

// A channel of 200 becomes 150.
std::int32_t dimmed(std::int32_t channel) { return toint(channel * 0.75); }

}  // namespace

void Textbox::init() {
  tb.assign(POOLSIZE, util::Textboxclass{});
  ntextbox = 0;
}

void Textbox::createtextbox(const std::string& name, std::int32_t x, std::int32_t y, std::int32_t colour) {
  // The request is counted before the limit is tested, so a refused one still moves m on, and the
  // calls that follow cannot alter the last box that was set up.
  m = ntextbox;
  ++ntextbox;
  util::Textboxclass* made = m < MAXBOXES ? building() : nullptr;
  if (!made) return;
  util::Textboxclass& box = *made;
  // A record is used again once the count has dropped, so the earlier box's contents have to go
  // first.
  box.clear();
  box.showname = !name.empty();
  box.numlines = box.showname ? 1 : 0;
  if (box.showname) box.line.set(0, name);
  // A name of 6 characters puts the left edge (3 + 1) x 8 = 32 pixels left of the screen's middle.
  box.xp = x == -1 ? toint(Gfx::screenwidthmid + (name.size() * 0.5 + 1) * -NAMECHARWIDTH) : x;
  box.yp = y;
  box.col = colour;
  box.resize();
}

void Textbox::addline(const std::string& text) {
  util::Textboxclass* box = building();
  if (!box) return;
  stringbreak.clear();
  const auto length = static_cast<std::int32_t>(text.size());
  for (stringbreakcounter = 0; stringbreakcounter < length; ++stringbreakcounter) {
    stringbreak += text[static_cast<std::size_t>(stringbreakcounter)];
    if (Text::width(stringbreak) < WRAPWIDTH) continue;
    // Break after the last space; a word with no space before it is cut before the
    // character that made it too wide, and a line always keeps one character, so
    // every line moves the wrap on.
    std::size_t space = stringbreak.rfind(' ');
    std::size_t keep = space != std::string::npos ? space + 1 : std::max<std::size_t>(stringbreak.size() - 1, 1);
    // Steps back over the characters cut off, so that the next line reads them again. If "one two
    // th" is too wide, 8 of its 10 characters stay, the counter goes from 9 to 7, and the loop's
    // own step lands on the t at 8.
    stringbreakcounter -= static_cast<std::int32_t>(stringbreak.size() - keep);
    stringbreak.resize(keep);
    box->addline(stringbreak);
    stringbreak.clear();
  }
  // What is left after the last break becomes the final line, unless it has no width.
  if (Text::width(stringbreak) > 0) {
    box->addline(stringbreak);
    stringbreak.clear();
  }
}

void Textbox::textboxposition(std::int32_t entity) {
  util::Textboxclass* box = building();
  if (!box || entity >= static_cast<std::int32_t>(Obj::entities.size())) return;
  if (entity >= 0) {
    const config::Entclass& speaker = Obj::entities[static_cast<std::size_t>(entity)];
    // The width and height are used just below, so the size has to match the lines added so far.
    box->resize();
    box->xp = speaker.xp - World::camerax - toint(box->width * 0.5);
    box->yp = speaker.yp - 4 - World::cameray;
    // With the speaker at 100, the camera at 0 and a box 30 high, yp is 96 here: it becomes 133
    // for a speaker facing down and 61 otherwise.
    box->yp += speaker.dir == Help::DOWN ? BELOWGAP : -box->height - ABOVEGAP;
  }
  box->adjust();
}

void Textbox::starttextbox() {
  util::Textboxclass* box = building();
  if (!box) return;
  box->textboxstate = STATE_BOXAPPEARING;
  // The random letters make it unlikely that two boxes appearing together use the same timer name.
  box->lerptimer = "textboxin_" + Help::randomletter() + Help::randomletter();
  Lerp::start(box->lerptimer, APPEARFRAMES);
}

void Textbox::textboxcenter() {
  textboxcenterx();
  textboxcentery();
}

void Textbox::textboxcenterx() {
  if (util::Textboxclass* box = building()) box->centerx();
}

void Textbox::textboxcentery() {
  if (util::Textboxclass* box = building()) box->centery();
}

std::int32_t Textbox::textboxwidth() {
  util::Textboxclass* box = building();
  return box ? box->width : 0;
}

void Textbox::textboxmove(std::int32_t dx, std::int32_t dy) {
  if (util::Textboxclass* box = building()) {
    box->xp += dx;
    box->yp += dy;
  }
}

void Textbox::textboxmoveto(std::int32_t x) {
  if (util::Textboxclass* box = building()) box->xp = x;
}

void Textbox::textboxadjust() {
  if (util::Textboxclass* box = building()) box->adjust();
}

void Textbox::textboxremove() {
  for (std::int32_t i = 0; i < inuse(); ++i) tb[static_cast<std::size_t>(i)].remove();
}

void Textbox::textboxremovefast() {
  for (std::int32_t i = 0; i < inuse(); ++i) tb[static_cast<std::size_t>(i)].removefast();
}

void Textbox::textboxactive() {
  // When m lies outside the boxes visited, no index matches it and all of them are closed.
  for (std::int32_t i = 0; i < inuse(); ++i)
    if (i != m) tb[static_cast<std::size_t>(i)].remove();
}

// Records past the pool do not exist, so they count as not in use.
void Textbox::textboxcleanup() {
  // Without this cap the loop would index past the pool after more than 30 requests. The count
  // drops only from the top: with boxes 0 and 2 active and 1 inactive it stays 3, so no box
  // changes its index.
  ntextbox = std::min(ntextbox, static_cast<std::int32_t>(tb.size()));
  while (ntextbox > 0 && !tb[static_cast<std::size_t>(ntextbox - 1)].active) --ntextbox;
}

void Textbox::updatetextboxes() {
  for (std::int32_t i = 0; i < inuse(); ++i) {
    util::Textboxclass& box = tb[static_cast<std::size_t>(i)];
    box.update();
    // Tested after the update, so a box that reaches the deleting state there turns inactive in
    // the same frame. It stays counted until textboxcleanup.
    if (box.textboxstate == STATE_DELETING) {
      box.textboxstate = STATE_READY;
      box.active = false;
    }
  }
}

void Textbox::tbprint(std::int32_t i, std::int32_t k, std::int32_t n, std::int32_t x, std::int32_t y,
                      const std::string& text, std::int32_t colour, std::int32_t green, std::int32_t blue) {
  if (i > k) return;
  // Measured on the whole text, not the typed part, so a centred line does not shift while it is
  // typed.
  if (x == -1) x = toint(Gfx::screenwidthmid - Text::width(text) * 0.5);
  // -1 has every bit set, so the result is -1 only when both are -1; green 255 with blue -1 gives
  // 255 and counts as separate channels.
  const bool packed = (green & blue) == -1;
  const std::int32_t r = packed ? Col::getred(colour) : colour;
  const std::int32_t g = packed ? Col::getgreen(colour) : green;
  const std::int32_t b = packed ? Col::getblue(colour) : blue;
  const std::int32_t liney = y + i * LINEHEIGHT;
  if (i < k) {
    Text::display(x, liney, text, packed ? colour : Col::rgb(r, g, b));
    return;
  }
  // Without the clamp a negative n would turn into a huge count and show the whole line.
  tempstring = text.substr(0, static_cast<std::size_t>(std::clamp<std::int32_t>(n, 0, static_cast<std::int32_t>(text.size()))));
  Text::display(x, liney, tempstring, Col::rgb(dimmed(r), dimmed(g), dimmed(b)));
}

util::Textboxclass* Textbox::building() {
  return m >= 0 && m < static_cast<std::int32_t>(tb.size()) ? &tb[static_cast<std::size_t>(m)] : nullptr;
}

// After 35 requests this gives 30.
std::int32_t Textbox::inuse() { return std::clamp<std::int32_t>(ntextbox, 0, static_cast<std::int32_t>(tb.size())); }

}  // namespace corvane
