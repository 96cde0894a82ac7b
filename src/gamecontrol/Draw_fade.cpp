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

// The two ways of a fade: a request starts the eased timer, which then carries
// the amount to its end.
struct Fading {
  std::int32_t requested, running, done;
  const char* timer;
  const char* curve;
  std::int32_t from, to;
  bool fromopen;  // the amount starts at 0 rather than where it is
};
constexpr Fading FADINGS[] = {
    {Draw::FADE_OUT, Draw::FADING_OUT, Draw::FADED_OUT, "fadeout", "sine_out", 0, 100, true},
    {Draw::FADE_IN, Draw::FADING_IN, Draw::FADED_IN, "fadein", "sine_in", 100, 0, false},
};

}  // namespace

void Draw::fadeout(const std::string& action) {
  fademode = FADE_OUT;
  fadeaction = action;
}

void Draw::fadein() { fademode = FADE_IN; }

void Draw::processfade() {
  for (const Fading& f : FADINGS) {
    if (fademode == f.requested) {
      if (f.fromopen) fadeamount = 0;
      Lerp::start(f.timer, FADEUPDATES);
      fademode = f.running;
      return;
    }
    if (fademode == f.running) {
      fadeamount = Lerp::to(f.timer, f.curve, f.from, f.to);
      if (Lerp::justfinished(f.timer)) fademode = f.done;
      return;
    }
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
