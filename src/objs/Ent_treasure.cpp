/*
 * Fills a record with the same glyph, colour and life of 1 whatever arguments come in, and leaves
 * box and drawing to the shared base.
 */
#include "objs/Ent_treasure.h"

#include "corvane/Ent.h"

namespace objs {

namespace {

constexpr std::int32_t GEMGLYPH = 36;  // "$"
constexpr std::int32_t GEMCOLOUR = 0xFFFF60;

}  // namespace

Ent_treasure::Ent_treasure() : Ent_still("treasure") {}

void Ent_treasure::create(std::int32_t i, double, double, const std::string&, const std::string&, const std::string&) {
  config::Entclass& e = corvane::ent(i);
  e.rule = "treasure";
  e.tileset = "terminal";
  e.life = 1;
  e.tile = GEMGLYPH;
  e.col = GEMCOLOUR;
  setupcollision(i);
}

// On an unseen cell the gem's place still shows, but not what it is.
void Ent_treasure::drawentity(std::int32_t i) { drawseenorunknown(i); }

}  // namespace objs
