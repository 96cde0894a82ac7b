#include "Histogram.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <stdexcept>
#include <string>

#include "Grid.h"
#include "Linear.h"
#include "Targets.h"

namespace noisegen {

namespace {

struct Block {
  int from, to, count;
};

// The colour classes, the one holding the flame level cut in two there.
std::vector<Block> blocks() {
  std::vector<Block> list;
  for (std::size_t i = 0; i < std::size(CLASSSHARES); ++i) {
    const int colourclass = FIRSTCLASS + static_cast<int>(i);
    list.push_back({std::max(LOWEST, colourclass * 20), std::min(HIGHEST, colourclass * 20 + 19),
                    static_cast<int>(std::lround(CLASSSHARES[i] / 100 * CELLS))});
  }
  int total = 0, above = 0;
  for (const Block& block : list) {
    total += block.count;
    if (block.from > FLAMELEVEL) above += block.count;
  }
  if (total != CELLS) throw std::logic_error("the colour class shares do not add up to the table");
  auto cut = std::find_if(list.begin(), list.end(),
                          [](const Block& b) { return b.from <= FLAMELEVEL && FLAMELEVEL < b.to; });
  const Block upper{FLAMELEVEL + 1, cut->to, ABOVEFLAME - above};
  cut->to = FLAMELEVEL;
  cut->count -= upper.count;
  list.insert(cut + 1, upper);
  return list;
}

// How far inside its value's entries a percentile's rank is placed when the smooth
// curve alone misses it.
constexpr int RANKMARGIN = 50;

struct Fixed {
  int value, count;
};

std::vector<Fixed> fixedcounts() {
  std::vector<Fixed> list{{LOWEST, 0}, {HIGHEST, 0}, {MODE, MODECOUNT}};
  for (const Pin& pin : pins())
    for (Fixed& fixed : list)
      if (fixed.value == pin.value && pin.value != MODE) ++fixed.count;
  return list;
}

// Smoothest real counts meeting the block sums, the fixed counts, mean and deviation:
// least squared second differences under those equalities, by Lagrange multipliers.
std::vector<double> smoothcounts(const std::vector<Block>& sums, const std::vector<Fixed>& fixed,
                                 const std::vector<Block>& extra) {
  const double centre = (LOWEST + HIGHEST) / 2.0, scale = VALUES / 2.0;
  std::vector<std::vector<double>> rows;
  std::vector<double> rhs;
  auto row = [&](auto coefficient, double target) {
    std::vector<double> r(VALUES);
    for (int i = 0; i < VALUES; ++i) r[i] = coefficient(LOWEST + i);
    rows.push_back(r);
    rhs.push_back(target);
  };
  for (const Block& b : sums) row([&](int v) { return v >= b.from && v <= b.to ? 1.0 : 0.0; }, b.count);
  for (const Fixed& f : fixed) row([&](int v) { return v == f.value ? 1.0 : 0.0; }, f.count);
  for (const Block& b : extra) row([&](int v) { return v >= b.from && v <= b.to ? 1.0 : 0.0; }, b.count);
  // The most frequent value sits at the top of the curve, and the run of most
  // frequent values stands above the values on either side: in both cases the two
  // values just outside are held level.
  auto level = [&](int low, int high) { row([=](int v) { return v == low ? 1.0 : v == high ? -1.0 : 0.0; }, 0); };
  level(MODE - 1, MODE + 1);
  level(FREQUENTFROM - 1, FREQUENTTO + 1);
  const double offset = (MEAN - centre) / scale;
  row([&](int v) { return (v - centre) / scale; }, CELLS * offset);
  row([&](int v) { return std::pow((v - centre) / scale, 2); },
      CELLS * (std::pow(DEVIATION / scale, 2) + offset * offset));

  const std::size_t n = VALUES + rows.size();
  std::vector<double> kkt(n * n, 0.0), b(n, 0.0);
  for (int d = 1; d + 1 < VALUES; ++d) {
    const int idx[3] = {d - 1, d, d + 1};
    const double w[3] = {1, -2, 1};
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) kkt[idx[i] * n + idx[j]] += 2 * w[i] * w[j];
  }
  for (std::size_t r = 0; r < rows.size(); ++r) {
    for (int i = 0; i < VALUES; ++i) {
      kkt[(VALUES + r) * n + i] = rows[r][i];
      kkt[i * n + VALUES + r] = rows[r][i];
    }
    b[VALUES + r] = rhs[r];
  }
  auto solution = solve(kkt, b);
  solution.resize(VALUES);
  return solution;
}

}  // namespace

std::vector<int> targetcounts() {
  const auto sums = blocks();
  const auto fixed = fixedcounts();
  // A percentile whose rank falls outside its value's entries gets a bound placing
  // the rank just inside; repeat until every rank is placed.
  std::vector<Block> extra;
  auto real = smoothcounts(sums, fixed, extra);
  for (bool placed = false; !placed;) {
    placed = true;
    for (const Percentile& p : PERCENTILES) {
      const int rank = static_cast<int>(std::ceil(p.percent / 100.0 * CELLS));
      double below = 0;
      for (int v = LOWEST; v < p.value; ++v) below += real[v - LOWEST];
      if (below >= rank - RANKMARGIN / 2) extra.push_back({LOWEST, p.value - 1, rank - RANKMARGIN});
      else if (below + real[p.value - LOWEST] < rank + RANKMARGIN / 2) extra.push_back({LOWEST, p.value, rank + RANKMARGIN});
      else continue;
      placed = false;
    }
    if (!placed) real = smoothcounts(sums, fixed, extra);
  }
  std::vector<int> counts(VALUES);
  auto isfixed = [&](int v) {
    return std::any_of(fixed.begin(), fixed.end(), [v](const Fixed& f) { return f.value == v; });
  };
  // Whole counts: round down, then hand each block's remainder to its largest fractions.
  for (const Block& block : sums) {
    std::vector<int> free;
    int left = block.count;
    for (int v = block.from; v <= block.to; ++v) {
      const int i = v - LOWEST;
      counts[i] = isfixed(v) ? static_cast<int>(std::lround(real[i])) : static_cast<int>(std::floor(real[i]));
      left -= counts[i];
      if (!isfixed(v)) free.push_back(i);
    }
    std::stable_sort(free.begin(), free.end(), [&](int a, int c) {
      return real[a] - std::floor(real[a]) > real[c] - std::floor(real[c]);
    });
    for (std::size_t k = 0; left > 0; ++k, --left) ++counts[free.at(k % free.size())];
  }
  for (int v = LOWEST; v <= HIGHEST; ++v)
    if (counts[v - LOWEST] < 1) throw std::runtime_error("the value distribution leaves out " + std::to_string(v));
  return counts;
}

}  // namespace noisegen
