/*
 * Draws random numbers and fills bitmaps with smooth grey noise. The integer, real and yes-or-no
 * draws go through prandom, which asks drawsource if one is set and otherwise steps the seeded
 * generator, so results depend on the order of calls. The noise keeps separate state: initperlin
 * sets offsets and octave weights and must run before perlinfill, which adds up noise over the
 * octaves for each pixel. Filling a bitmap therefore does not disturb the sequence of draws.
 */
#include "corvane/Rand.h"

#include <cmath>
#include <cstdlib>

namespace corvane {

namespace {

// The improved-noise permutation, repeated so that a cell hash plus one never
// needs wrapping.
vantor::Growable<std::int32_t> permutationtable() {
  static constexpr std::int32_t permutation[256] = {
      151, 160, 137, 91,  90,  15,  131, 13,  201, 95,  96,  53,  194, 233, 7,   225, 140, 36,  103, 30,  69,  142,
      8,   99,  37,  240, 21,  10,  23,  190, 6,   148, 247, 120, 234, 75,  0,   26,  197, 62,  94,  252, 219, 203,
      117, 35,  11,  32,  57,  177, 33,  88,  237, 149, 56,  87,  174, 20,  125, 136, 171, 168, 68,  175, 74,  165,
      71,  134, 139, 48,  27,  166, 77,  146, 158, 231, 83,  111, 229, 122, 60,  211, 133, 230, 220, 105, 92,  41,
      55,  46,  245, 40,  244, 102, 143, 54,  65,  25,  63,  161, 1,   216, 80,  73,  209, 76,  132, 187, 208, 89,
      18,  169, 200, 196, 135, 130, 116, 188, 159, 86,  164, 100, 109, 198, 173, 186, 3,   64,  52,  217, 226, 250,
      124, 123, 5,   202, 38,  147, 118, 126, 255, 82,  85,  212, 207, 206, 59,  227, 47,  16,  58,  17,  182, 189,
      28,  42,  223, 183, 170, 213, 119, 248, 152, 2,   44,  154, 163, 70,  221, 153, 101, 155, 167, 43,  172, 9,
      129, 22,  39,  253, 19,  98,  108, 110, 79,  113, 224, 232, 178, 185, 112, 104, 218, 246, 97,  228, 251, 34,
      242, 193, 238, 210, 144, 12,  191, 179, 162, 241, 81,  51,  145, 235, 249, 14,  239, 107, 49,  192, 214, 31,
      181, 199, 106, 157, 184, 84,  204, 176, 115, 121, 50,  45,  127, 4,   150, 254, 138, 236, 205, 93,  222, 114,
      67,  29,  24,  72,  243, 141, 128, 195, 78,  66,  215, 61,  156, 180,
  };
  vantor::Growable<std::int32_t> table;
  // A table value and a cell index are each at most 255, so the highest lookup is 255 + 255 + 1 =
  // 511, the last of the 512 entries.
  for (int copy = 0; copy < 2; ++copy)
    for (auto value : permutation) table.push(value);
  return table;
}

// For t from 0 to 1 this rises from 0 to 1 with no slope at either end, so neighbouring cells join
// without a crease; 0.5 gives 0.5.
double fade(double t) { return t * t * t * (t * (t * 6 - 15) + 10); }

double lerp(double t, double p, double q) { return (q - p) * t + p; }

// The low four bits of the hash choose two coordinates and their signs: 0 gives x + y, 13 gives z
// - y.
double grad(std::int32_t h, double x, double y, double z) {
  std::int32_t h4 = h & 15;
  double a = h4 < 8 ? x : y;
  double b = h4 < 4 ? y : (h4 == 12 || h4 == 14) ? x : z;
  return ((h4 & 1) ? -a : a) + ((h4 & 2) ? -b : b);
}

// The fraction keeps the sign of the coordinate and the cell is the whole part
// toward zero, not the floor: negative coordinates mirror rather than continue.
struct Cell {
  std::int32_t index;
  double fraction;
};

// 2.25 gives cell 2 and fraction 0.25; -2.25 gives cell 254 and -0.25. Cell 257 becomes 1, so the
// pattern repeats every 256 cells.
Cell cellof(double c) {
  double fraction = std::fmod(c, 1.0);
  return {vantor::toint(c - fraction) & 255, fraction};
}

// Expects 0 to 255, as nothing is masked and a larger level would spill into the next channel. 128
// gives 0xFF808080.
std::uint32_t grey(std::int32_t level) {
  auto g = static_cast<std::uint32_t>(level);
  return 0xFF000000u | g << 16 | g << 8 | g;
}

}  // namespace

std::int32_t Rand::temp = 0;
std::int32_t Rand::seed = 0;
vantor::Growable<std::int32_t> Rand::P = permutationtable();
std::int32_t Rand::perlinoctaves = 0;
vantor::Growable<double> Rand::aOctFreq;
vantor::Growable<double> Rand::aOctPers;
double Rand::fPersMax = 0;
double Rand::iXoffset = 0;
double Rand::iYoffset = 0;
double Rand::iZoffset = 0;
double Rand::baseFactor = 0;
std::function<double()> Rand::drawsource;

// While a source is set, seed does not advance. A source has to answer from 0 up to but not
// including 1, or pint and pbelow leave their ranges.
double Rand::prandom() { return drawsource ? drawsource() : seededdraw(); }

double Rand::seededdraw() {
  // The product wraps before the remainder is taken, so seed can turn negative; only the result
  // drops the sign. Seed 1 becomes 16807, while seed 0 stays 0 and draws 0 each time, so a nonzero
  // seed must be set first.
  seed = vantor::wrapmul(seed, 16807) % 2147483647;
  return std::fabs(seed / 2147483647.0);
}

// The remainder comes first because abs cannot represent the lowest integer's opposite; that input
// gives -1, then 1.
void Rand::setseed(std::int32_t n) { seed = std::abs(n % 2147483647); }

bool Rand::pbool() { return prandom() < 0.5; }
bool Rand::poccasional() { return prandom() < 0.2; }
bool Rand::prare() { return prandom() < 0.05; }
bool Rand::psuperrare() { return prandom() < 0.02; }

std::int32_t Rand::pint(std::int32_t a, std::int32_t b) {
  // Both ends can be drawn: for 1 to 6 the count is 6, and a draw of 0.5 gives 1 + 3 = 4.
  std::int32_t count = vantor::wrapadd(vantor::wrapsub(b, a), 1);
  return vantor::wrapadd(a, vantor::toint(std::floor(static_cast<double>(count) * prandom())));
}

double Rand::pfloat(double a, double b) { return a + prandom() * (b - a); }

std::int32_t Rand::pbelow(std::int32_t n) { return vantor::toint(std::floor(static_cast<double>(n) * prandom())); }

// n must be at least 1 for the result to be a usable index.
std::size_t Rand::drawindex(int n) { return static_cast<std::size_t>(pbelow(n)); }

void Rand::initperlin(std::int32_t seed, std::int32_t octaves, double falloff) {
  // Set before octFreqPers, which reads it. The seed parameter hides the generator's seed, which
  // stays unchanged.
  perlinoctaves = octaves;
  baseFactor = 1.0 / 64;
  seedOffset(seed);
  octFreqPers(falloff);
}

// Computed on reals, so unlike the generator's step nothing wraps.
void Rand::seedOffset(std::int32_t seed) {
  double v = seed * 16807.0;
  for (double* offset : {&iXoffset, &iYoffset, &iZoffset}) {
    *offset = vantor::toint(std::fmod(v, 2147483647.0));
    // Each offset seeds the next: seed 1 gives 16807, then 282475249, then 1622650073.
    v = *offset * 16807.0;
  }
}

void Rand::octFreqPers(double falloff) {
  // Emptied so that a second setup does not append to the first.
  aOctFreq = {};
  aOctPers = {};
  double weights = 0;
  for (std::int32_t i = 0; i < perlinoctaves; ++i) {
    aOctFreq.push(std::pow(2.0, i));
    aOctPers.push(std::pow(falloff, static_cast<double>(i)));
    weights += aOctPers[i];
  }
  // Three octaves at falloff 0.5 weigh 1, 0.5 and 0.25, so the sum is later scaled by 1 / 1.75.
  fPersMax = 1 / weights;
}

void Rand::perlinfill(vantor::Pixels& bitmap, double x, double y, double z) {
  if (bitmap.height <= 0) return;
  // At a baseFactor of 1/64, one noise cell spans 64 pixels in the first octave and 32 in the
  // second.
  double bx = x * baseFactor + iXoffset;
  double ny = y * baseFactor + iYoffset;
  double nz = z * baseFactor + iZoffset;
  for (int row = 0; row < bitmap.height; ++row, ny += baseFactor) {
    double nx = bx;
    for (int column = 0; column < bitmap.width; ++column, nx += baseFactor) {
      double sum = 0;
      for (std::int32_t k = 0; k < perlinoctaves; ++k) {
        double f = aOctFreq[k];
        sum += aOctPers[k] * noise(nx * f, ny * f, nz * f);
      }
      auto index = static_cast<std::size_t>(row) * static_cast<std::size_t>(bitmap.width) + column;
      // A scaled sum of 0 gives level 128, and -0.5 gives 64. The index test covers a pixel array
      // shorter than width times height.
      if (index < bitmap.argb.size()) bitmap.argb[index] = grey(vantor::toint((sum * fPersMax + 1) * 128));
    }
  }
}

double Rand::noise(double x, double y, double z) {
  auto [X, xf] = cellof(x);
  auto [Y, yf] = cellof(y);
  auto [Z, zf] = cellof(z);
  double u = fade(xf), v = fade(yf), w = fade(zf);
  // Hashes for the corners of the cell: A and B differ by one step in x, the second letter by one
  // in y, and the + 1 in the lookups below by one in z.
  std::int32_t A = P[X] + Y, AA = P[A] + Z, AB = P[A + 1] + Z;
  std::int32_t B = P[X + 1] + Y, BA = P[B] + Z, BB = P[B + 1] + Z;
  // Each gradient takes the offset from its own corner, hence the - 1 terms; the blend runs along
  // x, then y, then z. At whole coordinates the result is 0.
  return lerp(w,
              lerp(v, lerp(u, grad(P[AA], xf, yf, zf), grad(P[BA], xf - 1, yf, zf)),
                   lerp(u, grad(P[AB], xf, yf - 1, zf), grad(P[BB], xf - 1, yf - 1, zf))),
              lerp(v, lerp(u, grad(P[AA + 1], xf, yf, zf - 1), grad(P[BA + 1], xf - 1, yf, zf - 1)),
                   lerp(u, grad(P[AB + 1], xf, yf - 1, zf - 1), grad(P[BB + 1], xf - 1, yf - 1, zf - 1))));
}

}  // namespace corvane
