#include "corvane/Help.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <utility>

#include "corvane/Obj.h"
#include "corvane/util/Poolslot.h"
#include "vantor/Random.h"

namespace corvane {

namespace {

// One value per direction (UP, DOWN, LEFT, RIGHT); anything else gives `otherwise`.
struct DirectionTable {
  std::array<std::int32_t, 4> bydirection;
  std::int32_t otherwise;

  std::int32_t operator()(std::int32_t d) const {
    return d >= 0 && d < 4 ? bydirection[static_cast<std::size_t>(d)] : otherwise;
  }
};

constexpr DirectionTable angleof{{90, 270, 180, 0}, 0};
constexpr DirectionTable opposite{{Help::DOWN, Help::UP, Help::RIGHT, Help::LEFT}, Help::UP};
constexpr DirectionTable quarterclockwise{{Help::RIGHT, Help::LEFT, Help::UP, Help::DOWN}, Help::UP};
constexpr DirectionTable quarteranticlockwise{{Help::LEFT, Help::RIGHT, Help::DOWN, Help::UP}, Help::UP};

// The first turn makes any value a direction; after that four turns come full circle.
std::int32_t turn(const DirectionTable& quarter, std::int32_t d, std::int32_t times) {
  d = quarter(d);
  for (std::int32_t more = (times > 1 ? times - 1 : 0) % 4; more > 0; --more) d = quarter(d);
  return d;
}

void sawtooth(std::int32_t& counter, std::int32_t step, std::int32_t limit) {
  counter += step;
  if (counter >= limit) counter = 0;
}

void bounce(std::int32_t& counter, std::int32_t& falling, std::int32_t step, std::int32_t top, std::int32_t bottom) {
  if (falling == 0) {
    counter += step;
    if (counter >= top) falling = 1;
  } else {
    counter -= step;
    if (counter <= bottom) falling = 0;
  }
}

constexpr double twopi = 2 * std::numbers::pi;

}  // namespace

vantor::Growable<double> Help::sine;
vantor::Growable<double> Help::cosine;
std::int32_t Help::longglow = 0;
std::int32_t Help::longglowdir = 0;
std::int32_t Help::glow = 0;
std::int32_t Help::glowdir = 0;
std::int32_t Help::fastglow = 0;
std::int32_t Help::fastglowdir = 0;
std::int32_t Help::slowsine = 0;
std::int32_t Help::tenseconds = 0;
vantor::Growable<std::int32_t> Help::bresx;
vantor::Growable<std::int32_t> Help::bresy;
std::int32_t Help::bressize = 0;

void Help::init() {
  for (int i = 0; i < 360; ++i) {
    sine.set(i, std::sin(i * 6.283 / 360));
    cosine.set(i, std::cos(i * 6.283 / 360));
    bresx.push(0);
    bresy.push(0);
  }
  bressize = glow = glowdir = longglow = longglowdir = fastglow = fastglowdir = slowsine = tenseconds = 0;
}

std::int32_t Help::randomdirection() { return vantor::toint(vantor::Random::systemrandom() * 4); }
std::int32_t Help::convertcardinaltoangle(std::int32_t d) { return angleof(d); }
std::int32_t Help::oppositedirection(std::int32_t d) { return opposite(d); }
std::int32_t Help::clockwise(std::int32_t d, std::int32_t times) { return turn(quarterclockwise, d, times); }
std::int32_t Help::anticlockwise(std::int32_t d, std::int32_t times) { return turn(quarteranticlockwise, d, times); }

std::int32_t Help::RGB(std::int32_t r, std::int32_t g, std::int32_t b) {
  auto bits = [](std::int32_t v) { return static_cast<std::uint32_t>(v); };
  return static_cast<std::int32_t>(bits(r) << 16 | bits(g) << 8 | bits(b));
}

// Raising v by whole ranges is done in one step, so a value far below low costs no
// long loop; 64 bits keep a range wider than 31 bits from wrapping.
std::int32_t Help::wrap(std::int32_t value, std::int32_t low, std::int32_t high) {
  if (high <= low) return low;
  std::int64_t range = std::int64_t{high} - low;
  std::int64_t v = value;
  if (v < low) v += (low - v + range - 1) / range * range;
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(low + v % range));
}

// Whole turns are taken off one at a time; only a magnitude the loops could never
// work through (or an infinity, which becomes NaN) is reduced first.
double Help::fixangle(double a) {
  if (std::fabs(a) >= 1e9) a = std::fmod(a, 360.0);
  while (a < 0) a += 360;
  while (a >= 360) a -= 360;
  return a;
}

double Help::seekangle(double current, double target, std::int32_t step) {
  double up = fixangle(target - current);
  double down = fixangle(current - target);
  if (std::fabs(current - target) < step) return target;
  return down < up ? fixangle(current - step) : fixangle(current + step);
}

std::int32_t Help::toangle(double r) { return vantor::toint(r * 360 / -6.283 + 360) % 360; }

double Help::torad(double a) { return std::fmod(a * twopi / -360 + twopi, twopi); }

double Help::getarctan(std::int32_t e1, std::int32_t e2) {
  return std::fmod(getarctan_rad(e1, e2) * 360 / -6.283 + 360, 360);
}

// 0, the angle of two records in one place, when either index lies outside the pool.
double Help::getarctan_rad(std::int32_t e1, std::int32_t e2) {
  const config::Entclass* a = util::recordat(Obj::entities, e1);
  const config::Entclass* b = util::recordat(Obj::entities, e2);
  if (!a || !b) return 0;
  return std::atan2(vantor::wrapsub(a->yp, b->yp), vantor::wrapsub(a->xp, b->xp));
}

double Help::sign(double x1, double y1, double x2, double y2, double x3, double y3) {
  return (x1 - x3) * (y2 - y3) - (x2 - x3) * (y1 - y3);
}

bool Help::PointInTriangle(double px, double py, double x1, double y1, double x2, double y2, double x3, double y3) {
  bool s1 = sign(px, py, x1, y1, x2, y2) < 0;
  bool s2 = sign(px, py, x2, y2, x3, y3) < 0;
  if (s1 != s2) return false;
  return s2 == (sign(px, py, x3, y3, x1, y1) < 0);
}

bool Help::inbox(std::int32_t x, std::int32_t y, std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
  return x >= x1 && x <= x2 && y >= y1 && y <= y2;
}

bool Help::inboxw(std::int32_t x, std::int32_t y, std::int32_t x1, std::int32_t y1, std::int32_t w, std::int32_t h) {
  return inbox(x, y, x1, y1, vantor::wrapadd(x1, w), vantor::wrapadd(y1, h));
}

// Lengths are taken in 64 bits: ends at the extremes of 32-bit integers lie 2^32 apart.
void Help::bresenhamline(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1) {
  struct End {
    std::int64_t minor, major;
  };
  bool steep = std::abs(std::int64_t{y1} - y0) > std::abs(std::int64_t{x1} - x0);
  End start = steep ? End{x0, y0} : End{y0, x0};
  End finish = steep ? End{x1, y1} : End{y1, x1};
  bool fromsecond = finish.major < start.major;
  if (fromsecond) std::swap(start, finish);

  const std::int64_t dM = finish.major - start.major;
  const std::int64_t dm = std::abs(finish.minor - start.minor);
  const std::int64_t step = finish.minor > start.minor ? 1 : -1;
  const std::int64_t cells = std::min<std::int64_t>(dM + 1, BRESENHAMCAP);
  // A capped walk from the second end keeps the cells nearest (x0, y0), the last
  // ones of the walk. The walk's state after the skipped cells comes in one step:
  // each cell lowers the error by dm, each minor step raises it by dM, and it stays
  // in [0, dM). The products need more than 64 bits.
  const std::int64_t skipped = fromsecond ? dM + 1 - cells : 0;
  const __int128 owed = static_cast<__int128>(skipped) * dm - dM / 2;
  const std::int64_t minorsteps = owed > 0 ? static_cast<std::int64_t>((owed + dM - 1) / dM) : 0;
  std::int64_t error = static_cast<std::int64_t>(static_cast<__int128>(minorsteps) * dM - owed);
  std::int64_t m = start.minor + step * minorsteps;
  bressize = 0;
  for (std::int64_t M = start.major + skipped; bressize < cells; ++M) {
    bresx.set(bressize, static_cast<std::int32_t>(steep ? m : M));
    bresy.set(bressize, static_cast<std::int32_t>(steep ? M : m));
    ++bressize;
    error -= dm;
    if (error < 0) {
      m += step;
      error += dM;
    }
  }

  if (!fromsecond) return;
  for (auto* cells : {&bresx, &bresy}) std::reverse(cells->vec().begin(), cells->vec().begin() + bressize);
}

void Help::updateglow() {
  sawtooth(tenseconds, 2, 600);
  sawtooth(slowsine, 2, 64);
  bounce(longglow, longglowdir, 2, 2400, 0);
  bounce(glow, glowdir, 2, 63, 0);
  bounce(fastglow, fastglowdir, 4, 62, 1);
}

}  // namespace corvane
