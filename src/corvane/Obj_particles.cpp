// The particle pool: every live particle lies below nparticles.

#include "corvane/Obj.h"
#include "corvane/util/Poolslot.h"
#include "objs/Particlelogic.h"
#include "vantor/Debug.h"

namespace corvane {

// Particles are filled in by createparticle, finished by Particlelogic, and handed back to it by
// updateparticles on every pass in which they are live and not delayed.
std::int32_t Obj::nparticles = 0;
std::vector<util::Particleclass> Obj::particles;

void Obj::createparticle(double xp, double yp, const std::string& type, double ax, double ay, double vx,
                         double vy) {
  std::int32_t slot = util::claimslot(particles, nparticles);
  if (slot == -1) {
    vantor::Debug::log("Obj.createparticle: all " + std::to_string(particles.size()) +
                       " particles are live; no " + type + " made");
    return;
  }
  util::Particleclass& p = particles[static_cast<std::size_t>(slot)];
  p.clear();
  p.active = true;
  p.type = type;
  p.xp = xp;
  p.yp = yp;
  p.ax = ax;
  p.ay = ay;
  p.vx = vx;
  p.vy = vy;
  // Comes last, so it can read the type and motion, and its own changes are not overwritten.
  objs::Particlelogic::initparticle(slot);
}

bool Obj::updateparticles() {
  // A particle added above this count during the loop waits for the next pass.
  const std::int32_t count = nparticles;
  for (std::int32_t i = 0; i < count; ++i) {
    util::Particleclass& p = particles[static_cast<std::size_t>(i)];
    if (!p.active) continue;
    // A delay of 2 sits out two passes and updates on the third.
    if (p.statedelay < 1)
      objs::Particlelogic::updateparticle(i);
    else
      --p.statedelay;
  }
  return true;
}

}  // namespace corvane
