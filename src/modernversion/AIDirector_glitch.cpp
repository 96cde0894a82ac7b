#include <cstdlib>

#include "config/Entclass.h"
#include "corvane/Ent.h"
#include "corvane/Obj.h"
#include "corvane/World.h"
#include "modernversion/AIDirector.h"
#include "vantor/Random.h"

namespace modernversion {

namespace {

using corvane::Obj;
using corvane::World;
using vantor::Random;

// Swapping tiles right beside the player could wall it in or pull the floor from under it.
constexpr std::int32_t PLAYERMARGIN = 3;
// Screens this far out or farther glitch; each ring beyond adds this many swaps.
constexpr std::int32_t OUTSIDEGLITCHRING = 5;
constexpr std::int32_t SWAPSPERRING = 4;

// The draws name any slot up to the pool's count, which may be one past the pool.
config::Entclass* activeentity(std::int32_t i) {
  if (i < 0 || i >= Obj::nentity || i >= static_cast<std::int32_t>(Obj::entities.size())) return nullptr;
  config::Entclass& e = Obj::entities[static_cast<std::size_t>(i)];
  return e.active ? &e : nullptr;
}

bool nearplayer(const config::Entclass& player, std::int32_t x, std::int32_t y) {
  return std::abs(x - player.xp) <= PLAYERMARGIN && std::abs(y - player.yp) <= PLAYERMARGIN;
}

const config::Entclass* player() {
  const std::int32_t i = Obj::getplayer();
  return i < 0 ? nullptr : &corvane::ent(i);
}

}  // namespace

void AIDirector::glitch() {
  // Bands of one roll from 0 to 100: nothing, an entity swap, a column shift, a tile swap.
  t1 = Random::_int(0, 100);
  if (t1 < 50) return;
  if (t1 < 65)
    swaptwononplayerentities();
  else if (t1 < 68)
    shiftcolumn(Random::_int(0, World::mapwidth - 1));
  else
    swaptwoblocks();
}

void AIDirector::glitchoutside(std::int32_t n) {
  if (n < OUTSIDEGLITCHRING) return;
  for (std::int32_t k = 0; k < SWAPSPERRING * (n - OUTSIDEGLITCHRING); ++k) swaptwoblocks();
}

void AIDirector::swaptwononplayerentities() {
  t1 = Random::_int(0, Obj::nentity);
  t2 = Random::_int(0, Obj::nentity);
  config::Entclass* a = activeentity(t1);
  config::Entclass* b = activeentity(t2);
  if (!a || !b || t1 == t2 || a->rule == "player" || b->rule == "player") return;
  tempx = a->xp;
  tempy = a->yp;
  a->xp = b->xp;
  a->yp = b->yp;
  b->xp = tempx;
  b->yp = tempy;
}

void AIDirector::swaptwoblocks() {
  tempx = Random::_int(0, World::mapwidth - 1);
  tempy = Random::_int(0, World::mapheight - 1);
  tempx2 = Random::_int(0, World::mapwidth - 1);
  tempy2 = Random::_int(0, World::mapheight - 1);
  const config::Entclass* p = player();
  if (!p || nearplayer(*p, tempx, tempy) || nearplayer(*p, tempx2, tempy2)) return;
  t2 = World::at(tempx, tempy);
  World::placetile(tempx, tempy, World::at(tempx2, tempy2));
  World::placetile(tempx2, tempy2, t2);
}

void AIDirector::shiftcolumn(std::int32_t column) {
  const config::Entclass* p = player();
  if (!p || p->xp == column) return;
  const std::int32_t height = World::mapheight;
  t2 = World::at(column, 0);
  for (std::int32_t y = 0; y < height - 1; ++y) World::placetile(column, y, World::at(column, y + 1));
  World::placetile(column, height - 1, t2);
  const std::int32_t n = Obj::nentity;
  for (std::int32_t i = 0; i < n; ++i) {
    config::Entclass* e = activeentity(i);
    if (e && e->xp == column) e->yp = e->yp == 0 ? height - 1 : e->yp - 1;
  }
}

}  // namespace modernversion
