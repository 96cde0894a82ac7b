#include "objs/Particlelogic.h"

#include "corvane/Obj.h"
#include "corvane/util/Poolslot.h"
#include "vantor/Lang.h"
#include "vantor/Random.h"

namespace objs {

using corvane::util::Particleclass;

namespace {

// Null for an index outside the pool, which then changes nothing.
Particleclass* particle(std::int32_t i) { return corvane::util::recordat(corvane::Obj::particles, i); }

void fly(Particleclass& p) {
  p.vx += p.ax;
  p.vy += p.ay;
  p.xp += p.vx;
  p.yp += p.vy;
  if (p.life-- <= 1) p.active = false;
}

// A marker's colour travels in ax, so that the one creation call can carry it.
void hop(Particleclass& p) {
  switch (p.state) {
    case 0:
      p.xp += vantor::Random::systemrandom() * 11 - 5;
      p.state = 1;
      break;
    case 1:
      p.yp -= 3;
      if (p.life-- <= 6) {
        p.state = 2;
        p.statedelay = 2;
      }
      break;
    case 2:
      p.yp += 3;
      if (p.life-- <= 1) p.state = 3;
      break;
    case 3:
      p.state = 4;
      p.statedelay = 20;
      break;
    case 4:
      p.active = false;
      break;
    default:
      break;
  }
}

}  // namespace

void Particlelogic::initparticle(std::int32_t i) {
  if (!particle(i)) return;
  Particleclass& p = *particle(i);
  if (p.type == "pixel") {
    p.life = 45;
  } else if (p.type == "rpgtext") {
    p.colour = vantor::toint(p.ax);
    p.ax = 0;
    p.life = 10;
  }
}

void Particlelogic::updateparticle(std::int32_t i) {
  Particleclass* p = particle(i);
  if (!p) return;
  if (p->type == "rpgtext")
    hop(*p);
  else
    fly(*p);
}

}  // namespace objs
