#include "Main.h"

#include "vantor/Col.h"
#include "vantor/Gfx.h"
#include "vantor/Input.h"
#include "vantor/Music.h"
#include "vantor/Text.h"

using vantor::Col;
using vantor::Gfx;
using vantor::Input;
using vantor::Key;
using vantor::Music;
using vantor::Text;

namespace {

// Sprites of the glyph tileset: the player, guards, a dog, a gem, a key, stairs, a
// sentinel, a robot and others.
constexpr int SPRITES[] = {80, 64, 96, 112, 71, 72, 73, 74, 115, 36, 12, 44, 99, 236, 252, 163};
constexpr int FLOORS = 224;  // six floor colours, every second tile
constexpr int PLAYER = 80;

}  // namespace

Main::Main() {
  Gfx::resizescreen(384, 240);
  Gfx::loadtiles("terminal", 12, 12);
  Gfx::loadtiles("colorterminal", 12, 12);
}

void Main::update() {
  ++updates;
  if (Input::pressed(Key::LEFT)) hue -= 4;
  if (Input::pressed(Key::RIGHT)) hue += 4;
  if (Input::justpressed(Key::SPACE)) Music::playsound("start");
  Gfx::clearcolor = Col::hsl(updates * 2.0 + hue, 0.6, 0.25);
}

void Main::render() {
  const double w = Gfx::screenwidth, h = Gfx::screenheight;
  const double cx = Gfx::screenwidthmid, cy = Gfx::screenheightmid;
  // A row of 12 x 12 tiles along the top: every edge should stay crisp.
  for (int i = 0; i < Gfx::screenwidth / 12; ++i) Gfx::fillbox(i * 12, 0, 12, 12, i % 2 ? Col::DARKBLUE : Col::BLUE);
  Gfx::drawbox(0, 0, w, h, Col::WHITE);
  // Corner marks and diagonals meeting at the centre.
  Gfx::filltri(1, h - 1, 25, h - 1, 1, h - 25, Col::ORANGE);
  Gfx::filltri(w - 1, h - 1, w - 25, h - 1, w - 1, h - 25, Col::ORANGE);
  Gfx::drawline(0.5, 12.5, w - 0.5, h - 0.5, Col::GREY, 0.5);
  Gfx::drawline(w - 0.5, 12.5, 0.5, h - 0.5, Col::GREY, 0.5);
  Gfx::fillcircle(cx, cy, 40, Col::DARKGREEN);
  Gfx::drawcircle(cx, cy, 40, Col::LIGHTGREEN);
  Gfx::fillhexagon(cx, cy, 24, updates * 0.05, Col::YELLOW, 0.8);
  Gfx::drawhexagon(cx, cy, 30, -updates * 0.05, Col::RED);
  for (int x = 0; x < Gfx::screenwidth; x += 2) Gfx::setpixel(x, h - 2, Col::WHITE);
  // A line in the default face and one in the game's bitmap font, both centred.
  Text::setfont("Verdana", 16);
  Text::display(Text::CENTER, 18, "Quandrel", Col::WHITE);
  Text::set_font("fffhomepage");
  Text::display(Text::CENTER, h - 58, "Press SPACE for a sound, LEFT and RIGHT to turn the colours", Col::YELLOW);
  // Without the tilesets (their pictures missing) the log says why, once.
  if (!Gfx::tilesetindex.contains("terminal") || !Gfx::tilesetindex.contains("colorterminal")) return;
  const double row = h - 40;
  for (int i = 0; i < 16; ++i) {
    Gfx::drawtile(i * 24, row, "colorterminal", FLOORS + 2 * (i % 6));
    Gfx::imagecolor(Col::hsl(updates * 2.0 + hue + i * 22.5, 0.8, 0.7));
    Gfx::drawtile(i * 24 + 12, row, "terminal", SPRITES[i]);
    Gfx::imagecolor();
  }
  Gfx::rotation(updates * 6);
  Gfx::drawtile(Gfx::CENTER, Gfx::CENTER, "terminal", PLAYER);
  Gfx::rotation(0);
}
