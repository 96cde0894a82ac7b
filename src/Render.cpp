// The play view: the floor, the end-of-level fade round the player, stopped time,
// speech and text boxes, the status bar and the inventory bar; and game state 3's
// other text modes.

#include "Render.h"

#include <algorithm>
#include <string>

#include "corvane/Ent.h"
#include "corvane/Ent_generic.h"
#include "corvane/Obj.h"
#include "corvane/World.h"
#include "gamecontrol/Draw.h"
#include "gamecontrol/Drawglyph.h"
#include "gamecontrol/Game.h"
#include "gamecontrol/Menu.h"
#include "gamecontrol/Openworld.h"
#include "modernversion/AIDirector.h"
#include "modernversion/Modern.h"
#include "vantor/Col.h"
#include "vantor/Gfx.h"
#include "vantor/Text.h"

using corvane::ent;
using corvane::Obj;
using corvane::World;
using gamecontrol::Draw;
using gamecontrol::Game;
using gamecontrol::Menu;
using gamecontrol::drawglyph::glyph;
using modernversion::AIDirector;
using modernversion::Modern;
using vantor::Col;
using vantor::Gfx;
using vantor::Text;

std::int32_t Render::texty = 0;
std::int32_t Render::floortextx = 5;
std::int32_t Render::hptextx = 75;
std::int32_t Render::keytextx = 155;
std::int32_t Render::gemtextx = 195;

namespace {

constexpr std::int32_t HEART = 3, HEARTSLOT = 19, KEYGLYPH = 12, GEMGLYPH = 36;
constexpr std::int32_t HEARTSLOTS = 3;

// Being outside is tested first, so it hides whatever floor is stored; floor 3 inside reads "FLOOR
// 3/15".
std::string floorlabel() {
  if (AIDirector::outside) return "???";
  if (AIDirector::floor == modernversion::Modern::ROOFTOP) return "ROOFTOP";
  return "FLOOR " + std::to_string(AIDirector::floor) + "/15";
}

// A flash brightens a channel by step per frame left, up to full.
std::int32_t flashed(std::int32_t base, std::int32_t step, std::int32_t frames) {
  // A base of 64 with step 5 and 10 frames left gives 114; with none left the base comes back
  // unchanged.
  return std::min(step * frames + base, 255);
}

// Draws the empty slots first and the hearts over them, so a lost heart shows as a slot. While
// hpflash runs, the same tiles go through glyph, which takes the computed colour; f is a
// reference, so the countdown changes the shared counter.
void healthpiece() {
  const std::int32_t x = Render::hptextx + 14, y = Render::texty + 1;
  std::int32_t& f = Modern::hpflash;
  if (f == 0) {
    Text::display(Render::hptextx, Render::texty, "HP", Col::rgb(255, 64, 64));
    for (std::int32_t i = 0; i < HEARTSLOTS; ++i) Draw::precoloured_drawtile(HEARTSLOT, x + 12 * i, y);
    for (std::int32_t i = 0; i < Game::health; ++i) Draw::precoloured_drawtile(HEART, x + 12 * i, y);
    return;
  }
  const std::int32_t c = Col::rgb(flashed(220, 5, f), flashed(64, 5, f), flashed(64, 5, f));
  Text::display(Render::hptextx, Render::texty, "HP", c);
  for (std::int32_t i = 0; i < HEARTSLOTS; ++i) glyph(x + 12 * i, y, "terminal", HEARTSLOT, Col::rgb(180, 64, 64));
  for (std::int32_t i = 0; i < Game::health; ++i) glyph(x + 12 * i, y, "terminal", HEART, c);
  --f;
}

// A counted glyph with its "x" + count beside it, only while there is one.
void countpiece(std::int32_t x, std::int32_t tile, std::int32_t count, std::int32_t glyphcol, std::int32_t textcol,
                std::int32_t& flash) {
  // Returning here also holds the flash: its counter waits until there is something to draw.
  if (count <= 0) return;
  glyph(x, Render::texty + 1, "terminal", tile, glyphcol);
  Text::display(x + 12, Render::texty, "x" + std::to_string(count), textcol);
  if (flash > 0) --flash;
}

}  // namespace

void Render::gamerender() {
  switch (Menu::textmode) {
    case 2:
      Gfx::clearscreen(Col::BLACK);
      gamecontrol::Openworld::drawmap(4, 1, World::tileset);
      return;
    case 1:
      Gfx::clearscreen(Col::BLACK);
      Menu::showtextbox();
      // A menu of one empty entry is a text box without a menu.
      if (!(Menu::menusize == 1 && Menu::menuoptions.length() > 0 && Menu::menuoptions[0].empty())) Draw::drawmenu();
      return;
    case 0:
      playview();
      return;
    default:
      return;
  }
}

// Paints from back to front, so the order of calls decides what covers what: the bar goes over the
// map, and the items and pop-ups go over the bar.
void Render::playview() {
  Draw::drawbackground();
  Draw::drawmap(World::tileset);
  Draw::drawentities();

  // Without a player there is no one to close round and no one to keep in colour.
  const std::int32_t s = Modern::endlevelanimationstate;
  const std::int32_t player = Obj::getplayer();
  if (s > 0 && player >= 0) {
    const config::Entclass& p = ent(player);
    // The farther of the distances above and below the player sets the starting reach, which
    // shrinks as the state grows. With screentileheight 15, yp 4 and s 3, the result is 11 - 3 =
    // 8.
    const double reach = std::max(static_cast<double>(Draw::screentileheight - p.yp), static_cast<double>(p.yp));
    Draw::drawmapfade(p.xp, p.yp, World::tileset, vantor::toint(reach) - s);
  } else if (s < 0) {
    // Uses the stored place instead of the player's, so it works without one; a state of -5 passes
    // 5.
    Draw::drawmapfade(Modern::endlevelanimationx, Modern::endlevelanimationy, World::tileset, -s);
  }
  if (Game::timestop > 0) {
    Draw::grayscale();
    // Drawn a second time, over the greyed picture, which is why this must follow grayscale.
    if (player >= 0) Obj::kind(ent(player).rule).drawentity(player);
  }

  Draw::setboldtext();
  Draw::drawentitymessages();
  Draw::setnormaltext();
  Draw::drawgui();

  // Must be set before statusline, whose pieces read it; on a screen 240 high it is 227.
  texty = Gfx::screenheight - 13;
  Gfx::imagecolor(Game::messagedelay != 0 ? Draw::messagecolback(Game::messagecol) : Game::backgroundcolour);
  Gfx::drawimage(0, Gfx::screenheight - 29, "guibar");
  // Takes the bar's tint off again, so that it does not colour the images drawn later.
  Gfx::imagecolor();

  // A message takes the place of the status line, so the three flash counters stand still while
  // one is shown.
  if (Game::messagedelay != 0) {
    if (Game::messagecol == "kludge")
      Draw::setnormaltext();
    else
      Draw::setboldtext();
    Text::align(Text::CENTER);
    // Centred in the width left of the inventory slots, 26 pixels each: with 3 slots, (384 - 78) *
    // 0.5 = 153.
    Text::display((Gfx::screenwidth - Modern::inventoryslots * 26) * 0.5, texty, Game::message,
                  Draw::messagecol(Game::messagecol));
    Text::align(Text::LEFT);
    Draw::setnormaltext();
  } else {
    statusline();
  }

  Modern::showitems();
  if (Modern::popupwindow) showpopups();
}

void Render::statusline() {
  Draw::setnormaltext();
  Text::align(Text::LEFT);
  Text::display(floortextx, texty, floorlabel(), Col::rgb(196, 196, 196));
  healthpiece();

  const std::int32_t k = Modern::keyflash;
  // The flash is at full brightness while 16 or more frames are left: 128 + 8 * 16 = 256, cut to
  // 255.
  const std::int32_t keycol = k == 0 ? Col::rgb(128, 255, 128) : Col::rgb(flashed(128, 8, k), 255, flashed(128, 8, k));
  countpiece(keytextx, KEYGLYPH, Game::keys, keycol, keycol, Modern::keyflash);

  const std::int32_t g = Modern::gemflash;
  const std::int32_t gemtext = Col::rgb(255, 255, 128);
  // Only the glyph flashes here; the gem count keeps its plain colour, while the key count
  // brightens with its glyph.
  countpiece(gemtextx, GEMGLYPH, Game::cash, g == 0 ? gemtext : Col::rgb(255, 255, flashed(128, 8, g)), gemtext,
             Modern::gemflash);
}
