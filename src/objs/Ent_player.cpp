/*
 * Builds the player's record from the run's state and works out its look again at every update.
 * The colour is settled in two passes, health first and status effects over it, and then the frame
 * is put together from facing and stride. Drawing goes by the run's health, not the record's copy,
 * and swaps the character for a fixed glyph once that reaches 0.
 */
#include "objs/Ent_player.h"

#include "corvane/Ent.h"
#include "corvane/Help.h"
#include "corvane/Obj.h"
#include "corvane/World.h"
#include "gamecontrol/Draw.h"
#include "gamecontrol/Game.h"
#include "vantor/Col.h"
#include "vantor/Gfx.h"
#include "vantor/Random.h"

namespace objs {

using corvane::ent;
using corvane::Help;
using gamecontrol::Game;
using vantor::Col;

namespace {

constexpr std::int32_t YELLOW = 0xFFEA03;
constexpr std::int32_t STANDING = 64;
constexpr std::int32_t FRAMESPERDIRECTION = 16;
constexpr std::int32_t CLOAKEDFRAME = 8;
constexpr std::int32_t DEADGLYPH = '#';
constexpr std::int32_t WALKINGDELAY = 4;

// Hurt, the glyph flashes between two colours, faster the closer to death.
struct Healthcolours {
  std::int32_t health, period, bright, dim;
};
// The first half of each period is bright, the second dim. At health 1 the period is 16, so a
// slowsine of 5 gives the bright colour and 12 the dim one.
constexpr Healthcolours HURT[] = {{2, 32, 0xFFF144, 0xD1F1F5}, {1, 16, 0xFF4444, 0xFF1111}};

void colourbyhealth(config::Entclass& e) {
  if (e.health == 3) e.col = YELLOW;
  for (const Healthcolours& hurt : HURT)
    if (e.health == hurt.health) e.col = Help::slowsine % hurt.period < hurt.period / 2 ? hurt.bright : hurt.dim;
}

// Each active effect replaces the colour before it: ice, then box, then stopped time.
void colourbystatus(config::Entclass& e) {
  if (Game::icecube > 0) {
    const double flicker = vantor::Random::systemrandom();
    // Only the blue part flickers: with glow at 30 and a flicker of 0.5 it is 255 - 30 = 225.
    e.col = Col::rgb(64, 64, 255 - vantor::toint(2 * Help::glow * flicker));
  }
  if (Game::cloaked > 0) e.col = Col::rgb(Help::glow + 164, Help::glow + 164, Help::glow + 164);
  if (Game::timestop > 0) e.col = Help::slowsine % 16 < 8 ? Col::rgb(32, 32, 255) : Col::rgb(255, 255, 255);
}

}  // namespace

Ent_player::Ent_player() { name = "player"; }

void Ent_player::create(std::int32_t i, double, double, const std::string&, const std::string&, const std::string&) {
  config::Entclass& e = ent(i);
  e.rule = "player";
  e.tileset = "terminal";
  setupcollision(i);
  e.tile = STANDING;
  e.col = YELLOW;
  // Facing and health are copied from the run, so a newly created record carries on with both.
  e.dir = Game::playerdir;
  e.lightsource = "close";
  e.health = Game::health;
  e.checkcollision = true;
}

void Ent_player::setupcollision(std::int32_t i) { boxonecell(i); }

void Ent_player::update(std::int32_t) {}

void Ent_player::animate(std::int32_t i) {
  config::Entclass& e = ent(i);
  if (e.shakecount > 0) --e.shakecount;
  colourbyhealth(e);
  colourbystatus(e);
  if (--e.framedelay <= 0) {
    e.framedelay = WALKINGDELAY;
    e.walkingframe = 1 - e.walkingframe;
  }
  // Each direction has its own block of 16 glyphs. Facing 2 stands at 64 + 32 = 96 and, while
  // animated lasts, walks with 97 and 98, swapped every 4 updates.
  e.drawframe = e.tile + FRAMESPERDIRECTION * e.dir;
  if (e.animated > 0) {
    --e.animated;
    e.drawframe += 1 + e.walkingframe;
  }
  // This comes last because the cloaked frame replaces facing and stride alike.
  if (Game::cloaked > 0) e.drawframe = CLOAKEDFRAME;
}

void Ent_player::drawentity(std::int32_t i) {
  if (Game::health > 0) {
    gamecontrol::Draw::draw_default_player(i);
    return;
  }
  // The dead player: a yellow "#" on a plain box, without slide or shake.
  const config::Entclass& e = ent(i);
  const double px = (e.xp - corvane::World::camerax) * corvane::World::TILESIZE;
  const double py = (e.yp - corvane::World::cameray) * corvane::World::TILESIZE;
  vantor::Gfx::fillbox(px, py, corvane::World::TILESIZE, corvane::World::TILESIZE, Game::backgroundcolour);
  vantor::Gfx::imagecolor(YELLOW);
  vantor::Gfx::drawtile(px, py, e.tileset, DEADGLYPH);
  vantor::Gfx::imagecolor();
}

void Ent_player::drawinit(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d) {
  gamecontrol::Draw::draw_defaultinit(a, b, c, d);
}

void Ent_player::collision(std::int32_t i, std::int32_t j) {
  if (ent(j).rule == "enemy") corvane::Obj::entitycollide(i, j);
}

}  // namespace objs
