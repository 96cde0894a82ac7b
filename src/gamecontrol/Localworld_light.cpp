// Light, sight and lasers: every active entity's pattern over the light and laser
// layers, the player's view over the fog, and who sees the player.

#include <cmath>
#include <cstdlib>
#include <string_view>
#include <unordered_map>

#include "corvane/Ent.h"
#include "corvane/Help.h"
#include "corvane/Obj.h"
#include "corvane/World.h"
#include "gamecontrol/Game.h"
#include "gamecontrol/Localworld.h"
#include "modernversion/Modern.h"

namespace gamecontrol {

using corvane::ent;
using corvane::Ent_generic;
using corvane::Help;
using corvane::Obj;
using corvane::World;

namespace {

using Mark = void (*)(std::int32_t x, std::int32_t y, std::int32_t ent);
using Beam = void (*)(std::int32_t x, std::int32_t y, std::int32_t dir, std::int32_t ent, std::int32_t length,
                      std::int32_t spread, bool anticlockwiseside, bool clockwiseside);
using Straight = void (*)(std::int32_t x, std::int32_t y, std::int32_t dir, std::int32_t ent, std::int32_t length);
using Ray = void (*)(std::int32_t x, std::int32_t y, std::int32_t power, std::int32_t ent, double angle);

// The player sees 5 cells each way, short of the square's corners: a diamond of
// the cells fewer than 9 steps away.
constexpr std::int32_t CLOSESIGHT = 5;
constexpr std::int32_t CLOSESTEPS = 9;
// The rays are one degree apart, running from 18 degrees below the camera's direction to 17 above
// it.
constexpr std::int32_t CAMERARAYS = 36;
constexpr std::int32_t BOMBBOTREACH = 3;
// A sentinel's direction counts steps of this many degrees.
constexpr double SENTINELSTEP = 7.5;

// The one place where light or laser meets the player. It compares against the cell stored by
// updatelighting, and the (-1, -1) of a missing player can't match, because cells off the map have
// already returned. A negative ent marks the cell and alerts nobody.
void mark(vantor::Growable<std::int32_t>& layer, std::int32_t x, std::int32_t y, std::int32_t ent) {
  if (!World::inmap(x, y)) return;
  layer.set(World::cellindex(x, y), 1);
  if (ent >= 0 && x == Localworld::playerx && y == Localworld::playery) {
    Localworld::alertedtoplayer(ent);
    Localworld::hasplayerinsight(ent);
  }
}

// Beams run on one column and one row past the map, marking nothing there.
bool inbeambox(std::int32_t x, std::int32_t y) {
  return x >= 0 && x <= World::mapwidth && y >= 0 && y <= World::mapheight;
}

void beam(Mark marker, std::int32_t x, std::int32_t y, std::int32_t dir, std::int32_t ent, std::int32_t length,
          std::int32_t spread, bool anticlockwiseside, bool clockwiseside) {
  const std::int32_t cw = Help::clockwise(dir), acw = Help::anticlockwise(dir);
  for (; length > 0 && inbeambox(x, y); --length) {
    // Read before the marker runs, so that a reaction to the player can't change whether the beam
    // stops here. The solid cell itself is still marked, which lights the face of a wall, but the
    // cells beside it are not.
    bool solid = World::collide(x, y);
    marker(x, y, ent);
    if (solid) return;
    const std::int32_t cwx = x + Localworld::xstep(cw), cwy = y + Localworld::ystep(cw);
    const std::int32_t acwx = x + Localworld::xstep(acw), acwy = y + Localworld::ystep(acw);
    if (clockwiseside) marker(cwx, cwy, ent);
    if (anticlockwiseside) marker(acwx, acwy, ent);
    // Only zero or not matters; the sign passed by torch has no effect. With 0 both sides stay on
    // for the whole length, even past solid side cells. Otherwise a side ends after its first
    // solid cell, which has been marked by then.
    if (spread != 0) {
      clockwiseside = clockwiseside && !World::collide(cwx, cwy);
      anticlockwiseside = anticlockwiseside && !World::collide(acwx, acwy);
    }
    x += Localworld::xstep(dir);
    y += Localworld::ystep(dir);
  }
}

void ray(Mark marker, std::int32_t x, std::int32_t y, std::int32_t power, std::int32_t ent, double angle) {
  const double theta = Help::torad(angle);
  // The line is aimed at twice the power and only its first half is walked. Rounding the far end
  // to a whole cell then bends the ray less than it would at the true length.
  Help::bresenhamline(x, y, vantor::toint(x + 2.0 * power * std::cos(theta)),
                      vantor::toint(y + 2.0 * power * std::sin(theta)));
  const std::int32_t cells = Help::bressize / 2;
  // The line sits in Help's shared arrays, so nothing the marker sets off may draw another line
  // before this walk ends.
  for (std::int32_t k = 0; k < cells; ++k) {
    const std::int32_t cx = Help::bresx[k], cy = Help::bresy[k];
    bool solid = World::collide(cx, cy);
    marker(cx, cy, ent);
    if (solid) return;
  }
}

// The cone of a torch six cells long: the centre beam from the cell ahead, and a
// widening beam on each side whose first diagonal cell is open.
void torch(std::int32_t i, Beam cast) {
  const config::Entclass& e = ent(i);
  const std::int32_t s = e.dir, cw = Help::clockwise(s), acw = Help::anticlockwise(s);
  const std::int32_t ax = e.xp + Localworld::xstep(s), ay = e.yp + Localworld::ystep(s);
  const std::int32_t length = modernversion::Modern::TORCHRANGE;
  // With both sides on and no spread, the centre beam is three cells wide along its whole length.
  cast(ax, ay, s, i, length, 0, true, true);
  // A solid cell straight ahead was marked by the centre beam, and it blocks the side beams as
  // well.
  if (World::collide(ax, ay)) return;
  for (std::int32_t side : {cw, acw}) {
    // Facing right from (0, 0), the centre beam starts at (1, 0). The cells tested here are (1, 1)
    // and (1, -1), and the side beams start one further on, at (2, 1) and (2, -1), each marking
    // the rows beside it too.
    const std::int32_t sx = ax + Localworld::xstep(side), sy = ay + Localworld::ystep(side);
    if (World::collide(sx, sy)) continue;
    cast(sx + Localworld::xstep(s), sy + Localworld::ystep(s), s, i, length, side == cw ? 1 : -1, true, true);
  }
}

// Starts on the cell in front, so the entity's own cell is left unmarked by the beam.
void ahead(std::int32_t i, Straight cast) {
  const config::Entclass& e = ent(i);
  cast(e.xp + Localworld::xstep(e.dir), e.yp + Localworld::ystep(e.dir), e.dir, i, modernversion::Modern::TORCHRANGE);
}

// Every cell of the square of the reach around the entity whose offset passes the
// test, row by row from the top, each row from the left.
template <class Keep>
void square(std::int32_t i, std::int32_t reach, Mark marker, Keep keep) {
  // Walls are not consulted: the shape passes through them. Reach 0 is the entity's own cell, and
  // a negative reach marks nothing.
  const config::Entclass& e = ent(i);
  for (std::int32_t dy = -reach; dy <= reach; ++dy)
    for (std::int32_t dx = -reach; dx <= reach; ++dx)
      if (keep(dx, dy)) marker(e.xp + dx, e.yp + dy, i);
}

void square(std::int32_t i, std::int32_t reach, Mark marker) {
  square(i, reach, marker, [](std::int32_t, std::int32_t) { return true; });
}

void camera(std::int32_t i, Ray cast) {
  const config::Entclass& e = ent(i);
  // A camera facing 90 casts at 72 to 107 degrees, 36 rays in all. Neighbouring rays share cells
  // near the camera, which is harmless because a mark only sets the cell to 1.
  for (std::int32_t k = -CAMERARAYS / 2; k < CAMERARAYS / 2; ++k) cast(e.xp, e.yp, e.camerapower, i, e.cameradir + k);
}

// The 3 x 3 block around a sentinel, then its four arms.
void sentinel(std::int32_t i, Mark marker, Ray cast) {
  square(i, 1, marker);
  const config::Entclass& e = ent(i);
  // Direction 2 puts the arms at 15, 105, 195 and 285 degrees. Twelve steps make a quarter turn,
  // after which the arms cover the same angles again.
  for (std::int32_t quarter = 0; quarter < 4; ++quarter)
    cast(e.xp, e.yp, e.camerapower, i, SENTINELSTEP * e.cameradir + 90 * quarter);
}

// Writes the layer directly instead of through mark, and so skips the comparison with the player's
// cell.
void lightonly(std::int32_t x, std::int32_t y, std::int32_t) {
  if (World::inmap(x, y)) World::lighting.set(World::cellindex(x, y), 1);
}

// Adapts fogpoint to the Mark signature; the entity is dropped, so sight drawn this way alerts
// nobody.
void fogonly(std::int32_t x, std::int32_t y, std::int32_t) { Localworld::fogpoint(x, y); }

using Pattern = void (*)(std::int32_t i);

// The keys must match the entities' lightsource text letter for letter, odd spellings included.
// They view string literals, which outlive the table, and the table is built once, on the first
// call.
const std::unordered_map<std::string_view, Pattern>& patterns() {
  using L = Localworld;
  static const std::unordered_map<std::string_view, Pattern> table = {
      {"close",
       [](std::int32_t i) {
         // Offset (5, 3) is 8 steps away and gets seen; (5, 4) is 9 and doesn't. Walls don't block
         // this view.
         square(i, CLOSESIGHT, fogonly,
                [](std::int32_t dx, std::int32_t dy) { return std::abs(dx) + std::abs(dy) < CLOSESTEPS; });
       }},
      {"directional", [](std::int32_t i) { torch(i, L::directionallight); }},
      {"laserdirectional", [](std::int32_t i) { torch(i, L::directionallaser); }},
      {"directional_narrow", [](std::int32_t i) { ahead(i, L::mirtdirectionallight); }},
      {"laser_narrow", [](std::int32_t i) { ahead(i, L::mirtdirectionallaser); }},
      {"laser_bubble",
       [](std::int32_t i) {
         // The beam and the square may mark the same cells; the player caught by both still sets
         // off one reaction, thanks to once.
         ahead(i, L::mirtdirectionallaser);
         square(i, ent(i).para, L::laserpoint);
       }},
      {"camera", [](std::int32_t i) { camera(i, L::raytrace); }},
      {"lasercamera", [](std::int32_t i) { camera(i, L::laserraytrace); }},
      {"sentinal", [](std::int32_t i) { sentinel(i, L::lightpoint, L::raytrace); }},
      {"lasersentinal", [](std::int32_t i) { sentinel(i, L::laserpoint, L::laserraytrace); }},
      {"laserbeside", [](std::int32_t i) { square(i, 1, L::laserpoint); }},
      {"dogbubble", [](std::int32_t i) { square(i, ent(i).para, L::lightpoint); }},
      {"bubble",
       [](std::int32_t i) {
         const std::int32_t p = ent(i).para;
         // For p = 3 the limit is 5 steps: offsets (3, 1) and (2, 2) are lit, (3, 2) is not. For p
         // = 1 only the entity's own cell is left, and for 0 nothing.
         square(i, p, L::lightpoint,
                [p](std::int32_t dx, std::int32_t dy) { return std::abs(dx) + std::abs(dy) < 2 * p - 1; });
       }},
      // A bombbot's glow shows on the floor but sees nobody, through walls.
      {"bombbot",
       [](std::int32_t i) {
         // A round glow: offset (2, 2) is about 2.83 away and lit, (3, 1) is about 3.16 and dark.
         square(i, BOMBBOTREACH, lightonly,
                [](std::int32_t dx, std::int32_t dy) { return std::sqrt(dx * dx + dy * dy) <= BOMBBOTREACH; });
       }},
  };
  return table;
}

// Runs the kind's reaction to the player once until the player's next move.
void once(std::int32_t i, bool (Ent_generic::*done)(std::int32_t), void (Ent_generic::*react)(std::int32_t),
          void (Ent_generic::*remember)(std::int32_t)) {
  // The memory is kept through the object for the entity's rule, reached by member pointers so
  // that alerts and sightings share this code.
  Ent_generic& kind = Obj::kind(ent(i).rule);
  const bool already = (kind.*done)(i);
  // While the player is cloaked or time is stopped, nothing is remembered either, so the reaction
  // is still available once that ends.
  if (Game::cloaked > 0 || Game::timestop > 0 || already) return;
  (kind.*react)(i);
  (kind.*remember)(i);
}

void fill(vantor::Growable<std::int32_t>& layer, std::int32_t value) {
  Localworld::eachcell([&](std::int32_t x, std::int32_t y) { layer.set(World::cellindex(x, y), value); });
}

}  // namespace

// Light and laser are rebuilt from nothing, while fog is left as it was, so cells once seen stay
// seen. The player's cell has to be stored before any pattern runs, because mark compares against
// it; a stale one would alert entities to where the player used to be.
void Localworld::updatelighting() {
  clearlighting();
  clearlaser();
  const std::int32_t player = Obj::getplayer();
  playerx = player < 0 ? -1 : ent(player).xp;
  playery = player < 0 ? -1 : ent(player).yp;
  // Taken before the loop, so an entity added by an alert casts its pattern at the next update,
  // not in this one.
  const std::int32_t n = Obj::nentity;
  for (std::int32_t i = 0; i < n; ++i) {
    if (!ent(i).active) continue;
    auto pattern = patterns().find(ent(i).lightsource);
    // An entity whose lightsource is not in the table simply casts nothing.
    if (pattern != patterns().end()) pattern->second(i);
  }
}

void Localworld::lightpoint(std::int32_t x, std::int32_t y, std::int32_t e) { mark(World::lighting, x, y, e); }
void Localworld::laserpoint(std::int32_t x, std::int32_t y, std::int32_t e) { mark(World::laser, x, y, e); }

void Localworld::fogpoint(std::int32_t x, std::int32_t y) {
  if (World::inmap(x, y)) World::fog.set(World::cellindex(x, y), 1);
}

void Localworld::highlightpoint(std::int32_t x, std::int32_t y) {
  if (World::inmap(x, y)) World::highlight.set(World::cellindex(x, y), 1);
  // Outside the test on purpose of the flash as a whole: a cell off the map marks nothing but
  // still restarts the countdown.
  Game::highlightcooldown = HIGHLIGHTTIME;
}

void Localworld::directionallight(std::int32_t x, std::int32_t y, std::int32_t dir, std::int32_t e, std::int32_t length,
                                  std::int32_t spread, bool anticlockwiseside, bool clockwiseside) {
  beam(lightpoint, x, y, dir, e, length, spread, anticlockwiseside, clockwiseside);
}

void Localworld::directionallaser(std::int32_t x, std::int32_t y, std::int32_t dir, std::int32_t e, std::int32_t length,
                                  std::int32_t spread, bool anticlockwiseside, bool clockwiseside) {
  beam(laserpoint, x, y, dir, e, length, spread, anticlockwiseside, clockwiseside);
}

// A straight beam is a torch beam with no sides.
void Localworld::mirtdirectionallight(std::int32_t x, std::int32_t y, std::int32_t dir, std::int32_t e,
                                      std::int32_t length) {
  beam(lightpoint, x, y, dir, e, length, 0, false, false);
}

void Localworld::mirtdirectionallaser(std::int32_t x, std::int32_t y, std::int32_t dir, std::int32_t e,
                                      std::int32_t length) {
  beam(laserpoint, x, y, dir, e, length, 0, false, false);
}

void Localworld::raytrace(std::int32_t x, std::int32_t y, std::int32_t power, std::int32_t e, double angle) {
  ray(lightpoint, x, y, power, e, angle);
}

void Localworld::laserraytrace(std::int32_t x, std::int32_t y, std::int32_t power, std::int32_t e, double angle) {
  ray(laserpoint, x, y, power, e, angle);
}

void Localworld::alertedtoplayer(std::int32_t e) {
  once(e, &Ent_generic::getalerted_thisframe, &Ent_generic::alert, &Ent_generic::setalerted_thisframe);
}

void Localworld::hasplayerinsight(std::int32_t e) {
  // Sightings are remembered apart from alerts, so the alert that mark raises just before doesn't
  // use up the sighting.
  once(e, &Ent_generic::getinsights_thisframe, &Ent_generic::insight, &Ent_generic::setinsights_thisframe);
}

void Localworld::clearlighting() { fill(World::lighting, 0); }
void Localworld::clearlaser() { fill(World::laser, 0); }
void Localworld::clearhighlight() { fill(World::highlight, 0); }
void Localworld::setroomfog(std::int32_t seen) { fill(World::fog, seen); }

}  // namespace gamecontrol
