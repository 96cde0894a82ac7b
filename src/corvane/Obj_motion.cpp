// Pixel motion for entities that move by velocity inside a room: a box of
// (xp + cx, yp + cy) sized w x h, tested against solid blocks and solid map cells.

#include <algorithm>
#include <cstdlib>

#include "corvane/Obj.h"
#include "corvane/World.h"
#include "corvane/util/Poolslot.h"

namespace corvane {

std::int32_t Obj::tempx = 0;
std::int32_t Obj::tempy = 0;
std::int32_t Obj::tempw = 0;
std::int32_t Obj::temph = 0;
std::int32_t Obj::tpx1 = 0;
std::int32_t Obj::tpy1 = 0;
util::Rectangle Obj::temprect;
util::Rectangle Obj::temprect2;

namespace {

// Null for an index outside the pool: every operation then does nothing and
// answers false.
config::Entclass* ent(std::int32_t i) { return util::recordat(Obj::entities, i); }

// The map cell of a pixel coordinate, truncated toward zero twice: -5 gives 0.
std::int32_t cellof(double v) { return vantor::toint(v) / World::TILESIZE; }

void setscratch(util::Rectangle& rect, std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h) {
  Obj::tempx = x;
  Obj::tempy = y;
  Obj::tempw = w;
  Obj::temph = h;
  rect = {double(x), double(y), double(w), double(h)};
}

// The entity's box with its top-left corner moved to (x + cx, y + cy).
void boxat(const config::Entclass& e, std::int32_t x, std::int32_t y) {
  Obj::rectset(vantor::wrapadd(x, e.cx), vantor::wrapadd(y, e.cy), e.w, e.h);
}

bool solidrow(std::int32_t row) { return World::collide(Obj::tempx, row) || World::collide(Obj::tempw, row); }

// A blocked move is shortened by one unit toward zero and tried again; a speed of
// one unit or less stops.
template <class Retry>
bool shortenuntilfree(std::int32_t& speed, const Retry& retryat) {
  while (Obj::checkwall()) {
    if (speed >= -1 && speed <= 1) {
      speed = 0;
      return false;
    }
    speed += speed > 0 ? -1 : 1;
    retryat();
  }
  return true;
}

void slowtozero(std::int32_t& speed, std::int32_t rate) {
  if (speed > 0) speed = vantor::wrapsub(speed, rate);
  if (speed < 0) speed = vantor::wrapadd(speed, rate);
}

}  // namespace

void Obj::rectset(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h) { setscratch(temprect, x, y, w, h); }

void Obj::rect2set(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h) { setscratch(temprect2, x, y, w, h); }

bool Obj::entitycollide(std::int32_t a, std::int32_t b) {
  const config::Entclass* ea = ent(a);
  const config::Entclass* eb = ent(b);
  if (!ea || !eb) return false;
  rectset(vantor::wrapadd(ea->xp, ea->cx), vantor::wrapadd(ea->yp, ea->cy), ea->w, ea->h);
  rect2set(vantor::wrapadd(eb->xp, eb->cx), vantor::wrapadd(eb->yp, eb->cy), eb->w, eb->h);
  return temprect.intersects(temprect2);
}

bool Obj::checkwall() {
  if (checkblocks()) return true;
  const util::Rectangle r = temprect;
  tempx = cellof(r.x);
  tempy = cellof(r.y);
  tempw = cellof(r.x + r.width - 1);
  temph = cellof(r.y + r.height - 1);
  if (solidrow(tempy) || solidrow(temph)) return true;
  // Tall boxes also probe their sides 6, 12 and 18 pixels down.
  static constexpr struct {
    double minheight, offset;
  } siderows[] = {{12, 6}, {18, 12}, {24, 18}};
  for (const auto& side : siderows) {
    if (r.height < side.minheight) break;
    tpy1 = cellof(r.y + side.offset);
    if (solidrow(tpy1)) return true;
  }
  if (r.width >= 12) {
    tpx1 = cellof(r.x + 6);
    if (World::collide(tpx1, tempy) || World::collide(tpx1, temph)) return true;
  }
  return false;
}

bool Obj::testwallsx(std::int32_t i, std::int32_t x, std::int32_t y) {
  config::Entclass* e = ent(i);
  if (!e) return false;
  boxat(*e, x, y);
  return shortenuntilfree(e->vx, [&] {
    e->newxp = vantor::wrapadd(e->xp, e->vx);
    boxat(*e, e->newxp, e->yp);
  });
}

bool Obj::testwallsy(std::int32_t i, std::int32_t x, std::int32_t y) {
  config::Entclass* e = ent(i);
  if (!e) return false;
  boxat(*e, x, y);
  return shortenuntilfree(e->vy, [&] {
    e->newyp = vantor::wrapadd(e->yp, e->vy);
    boxat(*e, e->xp, e->newyp);
  });
}

bool Obj::entitycollidefloor(std::int32_t i) {
  const config::Entclass* e = ent(i);
  if (!e) return false;
  boxat(*e, e->xp, vantor::wrapadd(e->yp, 1));
  return checkwall();
}

void Obj::updateentitylogic(std::int32_t i) {
  if (!ent(i)) return;
  config::Entclass& e = *ent(i);
  e.oldxp = e.xp;
  e.oldyp = e.yp;
  e.vx = vantor::wrapadd(e.vx, e.ax);
  e.vy = vantor::wrapadd(e.vy, e.ay);
  e.ax = 0;
  if (e.jumping) {
    e.ay = e.ay < -1 ? e.ay + 1 : 0;
    if (e.jumpframe <= 1) e.jumping = false;
    e.jumpframe = vantor::wrapsub(e.jumpframe, 1);
  } else if (e.gravity) {
    e.ay = 3;
  }
  e.newxp = vantor::wrapadd(e.xp, e.vx);
  e.newyp = vantor::wrapadd(e.yp, e.vy);
}

void Obj::entitymapcollision(std::int32_t i) {
  if (!ent(i)) return;
  config::Entclass& e = *ent(i);
  auto blockedby = [&](std::int32_t wall) {
    if (e.onwall > 0) e.state = e.onwall;
    if (wall > 0) e.state = wall;
  };
  if (testwallsx(i, e.newxp, e.yp))
    e.xp = e.newxp;
  else
    blockedby(e.onxwall);
  if (testwallsy(i, e.xp, e.newyp)) {
    e.yp = e.newyp;
  } else {
    blockedby(e.onywall);
    e.jumpframe = 0;
  }
  e.onground = entitycollidefloor(i) ? 2 : vantor::wrapsub(e.onground, 1);
}

void Obj::applyfriction(std::int32_t i, std::int32_t xrate, std::int32_t yrate) {
  if (!ent(i)) return;
  config::Entclass& e = *ent(i);
  slowtozero(e.vx, xrate);
  slowtozero(e.vy, yrate);
  e.vy = std::clamp(e.vy, -4, 4);
  e.vx = std::clamp(e.vx, -4, 4);
  if (xrate >= std::abs(e.vx)) e.vx = 0;
  if (yrate >= std::abs(e.vy)) e.vy = 0;
}

void Obj::stopmovement(std::int32_t i) {
  if (config::Entclass* e = ent(i)) e->vx = e->vy = e->ax = e->ay = 0;
}

}  // namespace corvane
