// The screen fade: closing to black from the four edges and opening again, and the
// closing rectangle over screens drawn without a map.

#include "corvane/Lerp.h"
#include "gamecontrol/Draw.h"
#include "gamecontrol/Drawglyph.h"
#include "vantor/Col.h"
#include "vantor/Gfx.h"

namespace gamecontrol {

using corvane::Lerp;
using vantor::Col;
using vantor::Gfx;

std::int32_t Draw::fademode = Draw::FADED_IN;
std::int32_t Draw::fadeamount = 0;
std::string Draw::fadeaction;

namespace {

constexpr std::int32_t FADEUPDATES = 20;

}  // namespace

void Draw::fadeout(const std::string& action) {
  fademode = FADE_OUT;
  fadeaction = action;
}

void Draw::fadein() { fademode = FADE_IN; }

void Draw::processfade() {
  switch (fademode) {
    case FADE_OUT:
      fadeamount = 0;
      Lerp::start("fadeout", FADEUPDATES);
      fademode = FADING_OUT;
      break;
    case FADING_OUT:
      fadeamount = Lerp::to("fadeout", "sine_out", 0, 100);
      if (Lerp::justfinished("fadeout")) fademode = FADED_OUT;
      break;
    case FADE_IN:
      Lerp::start("fadein", FADEUPDATES);
      fademode = FADING_IN;
      break;
    case FADING_IN:
      fadeamount = Lerp::to("fadein", "sine_in", 100, 0);
      if (Lerp::justfinished("fadein")) fademode = FADED_IN;
      break;
    default: break;
  }
}

void Draw::drawfade() {
  if (fademode == FADED_OUT) {
    Gfx::clearscreen(Col::BLACK);
    return;
  }
  if (fademode != FADING_OUT && fademode != FADING_IN) return;
  const double sw = Gfx::screenwidth, sh = Gfx::screenheight;
  const double dx = fadeamount * (sw / 20) / 10, dy = fadeamount * (sh / 20) / 10;
  Gfx::fillbox(0, 0, vantor::toint(dx), sh, Col::BLACK);
  Gfx::fillbox(vantor::toint(sw - dx), 0, Gfx::screenwidthmid, sh, Col::BLACK);
  Gfx::fillbox(0, 0, sw, vantor::toint(dy), Col::BLACK);
  Gfx::fillbox(0, vantor::toint(sh - dy), sw, Gfx::screenheightmid, Col::BLACK);
}

void Draw::drawfade_withoutmap(std::int32_t x, std::int32_t y, const std::string&, std::int32_t radius) {
  drawglyph::blackout(x, y, radius, 0, 0);
}

}  // namespace gamecontrol
