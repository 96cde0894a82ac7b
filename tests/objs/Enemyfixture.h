#pragma once
// A small floor drawn as text ('.' floor, '#' wall) over fresh pools, with a kind
// standing in for the player and the enemy kind registered as start-up does it.

#include <cstdint>
#include <string>

#include "corvane/Gridfixture.h"
#include "corvane/Kindfixture.h"
#include "corvane/Rand.h"
#include "corvane/Worldfixture.h"
#include "objs/Ent_enemy.h"

namespace enemyfixture {

using kindfixture::ent;

inline const gridfixture::Rows OPENROOM{
    "##########",
    "#........#",
    "#........#",
    "#........#",
    "#........#",
    "#........#",
    "##########",
};

struct Floor : worldfixture::Freshworld {
  explicit Floor(const gridfixture::Rows& rows = OPENROOM)
      : playerkind(kindfixture::registerkind<kindfixture::Recordingkind>("player")),
        enemykind(kindfixture::registerkind<objs::Ent_enemy>()) {
    gridfixture::loadmap(rows);
    corvane::Rand::setseed(1234);
  }

  std::int32_t enemy(std::int32_t x, std::int32_t y, const std::string& type, const std::string& flag = "") {
    return corvane::Obj::createentity(x, y, "enemy", type, flag);
  }
  std::int32_t player(std::int32_t x, std::int32_t y) { return corvane::Obj::createentity(x, y, "player"); }

  // The turn updates the pool gives an enemy.
  void updates(std::int32_t i, int n) {
    for (int k = 0; k < n; ++k) corvane::Obj::updateentities(i);
  }

  kindfixture::Recordingkind& playerkind;
  objs::Ent_enemy& enemykind;
};

}  // namespace enemyfixture
