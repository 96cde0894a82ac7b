#pragma once
// A fresh world on the game's screen, set up as floor builds need it, for run
// control and the outside screens; and the map and live entities read back.

#include <cstdint>
#include <string>
#include <vector>

#include "corvane/Kindfixture.h"
#include "corvane/Obj.h"
#include "corvane/World.h"
#include "corvane/Worldfixture.h"
#include "support/Floorworld.h"

namespace runfixture {

struct Runworld : worldfixture::Freshworld {
  Runworld() { floorworld::setup(); }
};

// The active entities as "rule name-or-type x,y", in pool order.
inline std::vector<std::string> live() {
  std::vector<std::string> out;
  for (std::int32_t i = 0; i < corvane::Obj::nentity; ++i) {
    const config::Entclass& e = kindfixture::ent(i);
    if (!e.active) continue;
    out.push_back(e.rule + " " + (e.rule == "item" ? e.name : e.type) + " " + std::to_string(e.xp) + "," +
                  std::to_string(e.yp));
  }
  return out;
}

inline std::int32_t countlive(const std::string& rule) {
  std::int32_t n = 0;
  for (std::int32_t i = 0; i < corvane::Obj::nentity; ++i)
    n += kindfixture::ent(i).active && kindfixture::ent(i).rule == rule ? 1 : 0;
  return n;
}

// The tile kinds of the map, row by row.
inline std::vector<std::vector<std::int32_t>> tiles() {
  std::vector<std::vector<std::int32_t>> rows;
  for (std::int32_t y = 0; y < corvane::World::mapheight; ++y) {
    rows.emplace_back();
    for (std::int32_t x = 0; x < corvane::World::mapwidth; ++x) rows.back().push_back(corvane::World::at(x, y));
  }
  return rows;
}

}  // namespace runfixture
