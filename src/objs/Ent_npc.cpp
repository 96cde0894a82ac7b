/*
 * Sets up a character that stands in one cell with a fixed glyph and a colour drawn from three,
 * and draws it only on a seen cell, with no question mark elsewhere.
 */
#include "objs/Ent_npc.h"

#include "corvane/Ent.h"
#include "corvane/Rand.h"
#include "gamecontrol/Draw.h"
#include "gamecontrol/Localworld.h"
#include "modernversion/Modern.h"

namespace objs {

namespace {

constexpr std::int32_t CHARACTERGLYPH = 2;
constexpr std::int32_t CHARACTERPARA = 5;

}  // namespace

Ent_npc::Ent_npc() : Ent_still("npc") {}

void Ent_npc::create(std::int32_t i, double, double, const std::string& para1, const std::string&, const std::string&) {
  config::Entclass& e = corvane::ent(i);
  e.rule = "npc";
  e.tileset = "terminal";
  e.name = para1;
  e.tile = CHARACTERGLYPH;
  e.lightsource = "none";
  e.para = CHARACTERPARA;
  e.col = corvane::Rand::ppickint(0xFF8080, 0xFFFF80, 0xC4C4FF);
  // This colour is shared, not kept per record, so the character created last decides it.
  modernversion::Modern::shopkeepcol = e.col;
  setupcollision(i);
}

void Ent_npc::drawentity(std::int32_t i) {
  const config::Entclass& e = corvane::ent(i);
  if (gamecontrol::Localworld::fogat(e.xp, e.yp) == 1) gamecontrol::Draw::draw_default(i);
}

}  // namespace objs
