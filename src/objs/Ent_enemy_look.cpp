// The enemy kind's look: every update the glyph and colour of the type and state,
// drawn as a question mark on a cell the player cannot see.

#include <cmath>
#include <string>
#include <unordered_map>

#include "corvane/Help.h"
#include "corvane/Rand.h"
#include "gamecontrol/Draw.h"
#include "gamecontrol/Game.h"
#include "gamecontrol/Localworld.h"
#include "objs/Ent_enemy.h"
#include "objs/Enemycommon.h"
#include "vantor/Lang.h"

namespace objs {

using corvane::Help;
using gamecontrol::Game;
using namespace enemy;

namespace {

constexpr std::int32_t MARK = 33;
constexpr std::int32_t DIGITZERO = 48;
constexpr std::int32_t DAZEDGLYPHS = 122;

// Red and yellow by turns of ten updates.
void blink(config::Entclass& e) {
  if (--e.jumpframe <= 0) e.jumpframe = BLINK;
  e.col = e.jumpframe % 20 > 9 ? YELLOW : RED;
}

// "!" for 15 updates of every 30, the own glyph between.
void mark(config::Entclass& e, std::int32_t own) { e.tile = Help::tenseconds % 60 < 30 ? MARK : own; }

void own(config::Entclass& e, std::int32_t glyph) { e.tile = glyph; }

// Half of every 16 updates the own glyph, the other half the turns left, or a
// random glyph while ten or more are left; all in grey.
void dazed(config::Entclass& e, std::int32_t glyph) {
  if (Help::slowsine % 32 >= 16)
    e.tile = glyph;
  else if (e.life >= 10)
    e.tile = DAZEDGLYPHS + corvane::Rand::pbelow(10) + 1;
  else
    e.tile = DIGITZERO + e.life;
  e.col = GREY;
}

void rookdazed(config::Entclass& e, std::int32_t) { dazed(e, ROOKGLYPH); }

void dogsniffs(config::Entclass& e, std::int32_t glyph) {
  const bool sniffing = Help::tenseconds % 60 < 15;
  e.tile = sniffing ? glyph + 1 : glyph;
  e.col = sniffing ? GREY : WHITE;
}

// The running dog's two strides, mirrored by its horizontal facing.
void dogruns(config::Entclass& e, std::int32_t) {
  const bool left = e.dogdir == Help::LEFT;
  const std::int32_t running = Help::slowsine % 16 < 8 ? (left ? 120 : 119) : (left ? 118 : 117);
  mark(e, running);
}

void bombbotidles(config::Entclass& e, std::int32_t) {
  e.tile = Help::tenseconds % 120 < 60 ? BOMBBOTGLYPH + 1 : BOMBBOTGLYPH;
  e.col = GREY;
}

// The fuse's count shows for 45 updates of every 60 once it burns.
void bombbotfuse(config::Entclass& e, std::int32_t) {
  if (Help::tenseconds % 60 < 45 && e.life < FUSE)
    e.tile = static_cast<unsigned char>(std::to_string(e.life).front());
  else
    e.tile = 220 + e.dir;
}

using Show = void (*)(config::Entclass&, std::int32_t);
using Ownglyph = std::int32_t (*)(const config::Entclass&);

struct Look {
  Ownglyph glyph;
  // Rooks and firemen blink in every state, the rest only when alerted.
  bool blinksalways;
  Show normal, alerted, stunned;
};

template <std::int32_t G>
std::int32_t fixed(const config::Entclass&) {
  return G;
}
template <std::int32_t G>
std::int32_t plusdir(const config::Entclass& e) {
  return G + e.dir;
}
std::int32_t cameraglyph(const config::Entclass& e) { return CAMERAGLYPH + Game::cameraframe(e.cameradir); }
std::int32_t rookglyph(const config::Entclass&) { return Help::slowsine % 32 > 15 ? ROOKGLYPH : ROOKGLYPH - 1; }
std::int32_t noglyph(const config::Entclass& e) { return e.tile; }

const std::unordered_map<std::string, Look>& looks() {
  static const std::unordered_map<std::string, Look> table{
      {"rook", {rookglyph, true, own, own, rookdazed}},
      {"fireman", {fixed<FIREMANGLYPH>, true, own, mark, dazed}},
      {"guard", {plusdir<GUARDGLYPH>, false, own, mark, dazed}},
      {"laserguard", {plusdir<GUARDGLYPH>, false, own, mark, dazed}},
      {"dog", {fixed<DOGGLYPH>, false, dogsniffs, dogruns, dazed}},
      {"robot", {plusdir<ROBOTGLYPH>, false, own, mark, dazed}},
      {"bombbot", {noglyph, false, bombbotidles, bombbotfuse, bombbotidles}},
      {"sentinal", {fixed<SENTINALGLYPH>, false, own, mark, dazed}},
      {"lasersentinal", {fixed<SENTINALGLYPH>, false, own, mark, dazed}},
      {"camera", {cameraglyph, false, own, mark, dazed}},
      {"lasercamera", {cameraglyph, false, own, mark, dazed}},
      {"terminator", {plusdir<TERMINATORGLYPH>, false, own, mark, dazed}},
      {"drone_light", {fixed<DRONEGLYPH>, false, own, mark, dazed}},
      {"drone_laser", {fixed<DRONEGLYPH>, false, own, mark, dazed}},
      {"tripwire_up", {fixed<TRIPWIREGLYPH>, false, own, mark, dazed}},
      {"tripwire_down", {fixed<TRIPWIREGLYPH + 1>, false, own, mark, dazed}},
      {"tripwire_left", {fixed<TRIPWIREGLYPH + 2>, false, own, mark, dazed}},
      {"tripwire_right", {fixed<TRIPWIREGLYPH + 3>, false, own, mark, dazed}},
  };
  return table;
}

// A dog seeking a guard or chasing the player looks alerted.
bool looksalerted(const config::Entclass& e) {
  if (e.type == "dog") return e.state != Game::NORMAL && e.state != Game::STUNNED;
  return e.state == Game::ALERTED;
}

}  // namespace

void Ent_enemy::animate(std::int32_t i) {
  config::Entclass& e = ent(i);
  if (e.shakecount > 0) --e.shakecount;
  if (Game::timestop > 0) return;
  auto found = looks().find(e.type);
  if (found != looks().end()) {
    const Look& look = found->second;
    const bool alerted = looksalerted(e);
    if (look.blinksalways || alerted) blink(e);
    const Show show = alerted ? look.alerted : e.state == Game::STUNNED ? look.stunned : look.normal;
    show(e, look.glyph(e));
  }
  e.drawframe = e.tile;
}

void Ent_enemy::drawentity(std::int32_t i) {
  const config::Entclass& e = ent(i);
  if (gamecontrol::Localworld::fogat(e.xp, e.yp) == 1)
    gamecontrol::Draw::draw_default(i);
  else if (e.type == "robot" || e.type == "terminator")
    gamecontrol::Draw::draw_unknown_dangerous(i);
  else
    gamecontrol::Draw::draw_unknown(i);
}

}  // namespace objs
