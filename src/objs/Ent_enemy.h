#pragma once
// The enemy kind: one behaviour object for guards, dogs, cameras, sentinels, trip
// wires, firemen, robots, bombbots, terminators, rooks and drones. What an enemy is
// lies in its record's type; every operation looks that up in its own table, and a
// type a table lacks gets nothing from that operation.

#include <cstdint>
#include <string>

#include "corvane/Ent_generic.h"

namespace objs {

class Ent_enemy : public corvane::Ent_generic {
 public:
  Ent_enemy();

  // para1 is the enemy type; a para2 of "preplaced" keeps a camera where it was put.
  void create(std::int32_t i, double x, double y, const std::string& para1, const std::string& para2,
              const std::string& para3) override;
  // The enemy's beam is on the player: lasers hurt.
  void insight(std::int32_t i) override;
  // The enemy lost the player: a one-turn stun, then its own line.
  void dealert(std::int32_t i) override;
  void alert(std::int32_t i) override;
  void stun(std::int32_t i, std::int32_t turns) override;
  void kill(std::int32_t i) override;
  void setupcollision(std::int32_t i) override;
  // The turn update: countdowns, recoveries, sweeps, sniffing, fuses and fires.
  void update(std::int32_t i) override;
  // Every update: the glyph and colour of the enemy's type and state.
  void animate(std::int32_t i) override;
  // The glyph, or a question mark on a cell the player cannot see.
  void drawentity(std::int32_t i) override;
  void drawinit(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d) override;
  bool getinsights_thisframe(std::int32_t i) override;
  void setinsights_thisframe(std::int32_t i) override;
  bool getalerted_thisframe(std::int32_t i) override;
  void setalerted_thisframe(std::int32_t i) override;
};

}  // namespace objs
