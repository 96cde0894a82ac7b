/*
 * Checks the committed noise table against figures that any faithful copy must reproduce. Helpers
 * reduce the table to a histogram, to differences between neighbours and to correlations at a
 * distance, and the tests compare these with expected values. Single entries, the value range and
 * the checksum are matched exactly, while the statistical figures have tolerances. The checksum
 * alone detects any likely change; the other tests show what kind of property was lost. The table
 * is constant and the helpers keep no state, so the tests can run in any order.
 */
#include "Perlinarray.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <numeric>
#include <set>
#include <type_traits>
#include <utility>
#include <vector>

namespace {

// Printed by tools/noisegen when it wrote the committed table.
constexpr std::uint32_t CHECKSUM = 0x2f9dab55u;

constexpr int W = Perlinarray::WIDTH;
constexpr int H = Perlinarray::HEIGHT;
constexpr int N = W * H;

// The table is stored by column, so x is the first index. The tests that need a single cell go
// through here, which keeps the order of the indices in one place.
int at(int x, int y) { return Perlinarray::perlinnoise[x][y]; }

struct Entry {
  int x, y, value;
};

// The entries every copy of the table must hold: twelve-entry runs from a start
// cell in a direction, and the cells of the extremes.
std::vector<Entry> tellingentries() {
  struct Run {
    int x, y, dx, dy;
    std::array<int, 12> values;
  };
  // Each run is a start cell, a step and twelve values. The run from (0, 228) with step (0, 1),
  // for instance, covers y 228 to 239, the bottom end of the first column.
  const Run runs[] = {
      {0, 0, 0, 1, {144, 145, 146, 147, 148, 148, 149, 150, 149, 147, 148, 149}},
      {0, 228, 0, 1, {137, 137, 136, 134, 131, 129, 127, 127, 127, 128, 128, 128}},
      {1, 0, 0, 1, {140, 142, 143, 144, 145, 147, 149, 149, 148, 147, 147, 147}},
      {383, 0, 0, 1, {116, 112, 109, 108, 104, 99, 95, 92, 90, 91, 91, 92}},
      {383, 228, 0, 1, {128, 128, 126, 124, 123, 122, 120, 120, 119, 120, 122, 123}},
      {0, 0, 1, 0, {144, 140, 139, 138, 135, 134, 133, 132, 132, 132, 132, 132}},
      {0, 239, 1, 0, {128, 129, 130, 131, 132, 132, 135, 137, 137, 139, 141, 142}},
  };
  // The cells of the extremes: three hold the minimum 66 and four the maximum 185.
  std::vector<Entry> entries = {{60, 139, 66}, {61, 139, 66}, {61, 140, 66}, {255, 97, 185},
                                {255, 98, 185}, {256, 98, 185}, {257, 98, 185}};
  for (const Run& run : runs)
    for (int i = 0; i < 12; ++i) entries.push_back({run.x + i * run.dx, run.y + i * run.dy, run.values[i]});
  return entries;
}

// Counts how often each value occurs. The bounds-checked at() throws for a value above 255, and
// for a negative one too, since the cast turns it into a huge index.
std::array<int, 256> histogram() {
  std::array<int, 256> counts{};
  for (const auto& column : Perlinarray::perlinnoise)
    for (int v : column) ++counts.at(static_cast<std::size_t>(v));
  return counts;
}

double percentof(double count) { return 100.0 * count / N; }

// The value at a rank (1-based) in sorted order.
int valueatrank(const std::array<int, 256>& counts, int rank) {
  // Adds up the counts from the lowest value until they reach the rank. With three entries of 66
  // and none below, ranks 1 to 3 give 66 and rank 4 gives the next value present.
  int seen = 0;
  for (int v = 0; v < 256; ++v)
    if ((seen += counts[v]) >= rank) return v;
  return 255;
}

// Pearson correlation of the table with itself shifted by (dx, dy), over the cells whose partner
// is still inside. Neither shift may be negative, because both loops start at 0.
double correlation(int dx, int dy) {
  double sa = 0, sb = 0, saa = 0, sbb = 0, sab = 0, n = 0;
  for (int x = 0; x + dx < W; ++x)
    for (int y = 0; y + dy < H; ++y) {
      const double a = at(x, y), b = at(x + dx, y + dy);
      sa += a, sb += b, saa += a * a, sbb += b * b, sab += a * b, ++n;
    }
  // Covariance divided by the root of the product of the two variances. Each side has its own mean
  // and variance, because the shifted cells are not quite the same set as the unshifted ones.
  return (sab / n - sa / n * sb / n) / std::sqrt((saa / n - sa / n * sa / n) * (sbb / n - sb / n * sb / n));
}

struct Steps {
  int largest = 0;
  double mean = 0, equal = 0, big = 0;  // equal and big: counts of pairs
  int pairs = 0;
};

// Measures the absolute difference between each cell and the one at (dx, dy) from it. dy may be
// negative: for -1, y starts at 1 so that y + dy stays on the table. dx may not.
Steps steps(int dx, int dy) {
  Steps s;
  for (int x = 0; x + dx < W; ++x)
    for (int y = std::max(0, -dy); y < H && y + dy < H; ++y) {
      const int d = std::abs(at(x, y) - at(x + dx, y + dy));
      s.largest = std::max(s.largest, d);
      // mean holds the running sum until the division after the loops.
      s.mean += d;
      s.equal += d == 0;
      s.big += d >= 5;
      ++s.pairs;
    }
  s.mean /= s.pairs;
  return s;
}

}  // namespace

TEST(Perlinarray, IsColumnsOfEntriesIndexedXThenY) {
  // The reference to const in the element type shows that the table cannot be written through this
  // index.
  static_assert(std::is_same_v<decltype(Perlinarray::perlinnoise[0][0]), const std::int32_t&>);
  ASSERT_EQ(Perlinarray::perlinnoise.size(), 384u);
  for (const auto& column : Perlinarray::perlinnoise) ASSERT_EQ(column.size(), 240u);
  // Distinguishes [x][y] from [y][x]: the first row and the first column differ.
  EXPECT_EQ(at(1, 0), 140);
  EXPECT_EQ(at(0, 1), 145);
  EXPECT_EQ(at(383, 239), 123);
}

TEST(Perlinarray, HoldsTheTellingEntries) {
  const auto entries = tellingentries();
  std::set<std::pair<int, int>> cells;
  for (const Entry& e : entries) {
    cells.insert({e.x, e.y});
    EXPECT_EQ(at(e.x, e.y), e.value) << "at (" << e.x << ", " << e.y << ")";
  }
  // There are 7 extremes and 7 runs of 12, so 91 entries, but (0, 0), (1, 0) and (0, 239) each lie
  // on two runs, which leaves 88 cells.
  EXPECT_EQ(cells.size(), 88u);
  // The jumps a wrapping reader meets at the corner.
  EXPECT_EQ(at(0, 0) - at(383, 0), 28);
  EXPECT_EQ(at(0, 0) - at(0, 239), 16);
}

TEST(Perlinarray, CoversExactlyTheRangeWithExtremesOnlyWhereListed) {
  const auto counts = histogram();
  for (int v = 0; v < 256; ++v) {
    if (v < 66 || v > 185) EXPECT_EQ(counts[v], 0) << v;
    else EXPECT_GT(counts[v], 0) << v;
  }
  // These counts equal the number of extreme cells in tellingentries(), so no other cell can hold
  // an extreme.
  EXPECT_EQ(counts[66], 3);
  EXPECT_EQ(counts[185], 4);
}

TEST(Perlinarray, NeighboursStayWithinTheStepLimits) {
  EXPECT_LE(steps(1, 0).largest, 6);
  EXPECT_LE(steps(0, 1).largest, 7);
  // Tighter than the 6 + 7 = 13 that the two straight limits would already allow.
  EXPECT_LE(steps(1, 1).largest, 10);
  EXPECT_LE(steps(1, -1).largest, 10);
}

TEST(Perlinarray, MatchesTheCommittedChecksum) {
  // FNV-1a with 32-bit wrap-around, taking one whole entry per round. Entries are hashed column by
  // column, so the same values in row order would give another result.
  std::uint32_t hash = 2166136261u;
  for (const auto& column : Perlinarray::perlinnoise)
    for (std::int32_t v : column) hash = (hash ^ static_cast<std::uint32_t>(v)) * 16777619u;
  EXPECT_EQ(hash, CHECKSUM);
}

TEST(Perlinarray, DistributionFollowsTheDescribedFigures) {
  const auto counts = histogram();
  double sum = 0, squares = 0;
  for (int v = 0; v < 256; ++v) sum += double(counts[v]) * v, squares += double(counts[v]) * v * v;
  const double mean = sum / N;
  EXPECT_NEAR(mean, 124.04, 1);
  EXPECT_NEAR(std::sqrt(squares / N - mean * mean), 19.58, 1);

  // Pairs of percentile and value, looked up by nearest rank: 1 % of 92160 entries is 921.6,
  // rounded up to rank 922.
  const std::pair<int, int> percentiles[] = {{1, 82}, {5, 95}, {25, 110}, {50, 122}, {75, 137}, {95, 159}, {99, 171}};
  for (auto [p, value] : percentiles)
    EXPECT_NEAR(valueatrank(counts, static_cast<int>(std::ceil(p / 100.0 * N))), value, 1) << p << "th percentile";

  const auto mode = std::max_element(counts.begin(), counts.end());
  EXPECT_EQ(mode - counts.begin(), 114);
  EXPECT_NEAR(*mode, 2063, 100);
  // The half-open range covers the values 112 to 120. The rarest of these nine must still be more
  // frequent than any value outside them.
  const int leastoffrequent = *std::min_element(counts.begin() + 112, counts.begin() + 121);
  EXPECT_GT(leastoffrequent, *std::max_element(counts.begin(), counts.begin() + 112));
  EXPECT_GT(leastoffrequent, *std::max_element(counts.begin() + 121, counts.end()));

  int above = 0;
  for (int v = 151; v < 256; ++v) above += counts[v];
  EXPECT_NEAR(percentof(above), 10.49, 1);

  // Class c holds the values from 20c to 20c + 19, so class 3 is 60 to 79 and class 9 is 180 to
  // 199. Classes 3 to 9 cover the whole range of 66 to 185.
  const double classshares[] = {0.75, 8.54, 35.46, 33.32, 17.02, 4.71, 0.20};
  for (int c = 3; c <= 9; ++c) {
    int inclass = 0;
    for (int v = c * 20; v < c * 20 + 20; ++v) inclass += counts[v];
    EXPECT_NEAR(percentof(inclass), classshares[c - 3], 1) << "colour class " << c;
  }
}

TEST(Perlinarray, IsSmoothWithBroadBlobs) {
  const Steps x = steps(1, 0), y = steps(0, 1);
  EXPECT_NEAR(x.mean, 1.28, 0.1);
  EXPECT_NEAR(y.mean, 1.36, 0.1);
  // Both directions are pooled: 383 * 240 pairs along x and 384 * 239 along y.
  const double pairs = x.pairs + y.pairs;
  EXPECT_NEAR(100 * (x.equal + y.equal) / pairs, 25, 5);
  EXPECT_LT(100 * (x.big + y.big) / pairs, 1);

  const std::pair<int, double> lags[] = {{4, 0.96}, {8, 0.88}, {16, 0.68}, {24, 0.50}, {32, 0.35}};
  for (auto [lag, r] : lags) {
    EXPECT_NEAR(correlation(lag, 0), r, 0.05) << "along x at lag " << lag;
    EXPECT_NEAR(correlation(0, lag), r, 0.05) << "along y at lag " << lag;
  }
}

TEST(Perlinarray, DoesNotContinueAcrossItsEdgesNorRepeat) {
  // Compares opposite edges as if the table wrapped round. Mean jumps of about 20 and 29, against
  // about 1.3 between true neighbours, show that it does not tile.
  double xjump = 0, yjump = 0;
  int xlargest = 0, ylargest = 0;
  for (int y = 0; y < H; ++y) {
    const int d = std::abs(at(383, y) - at(0, y));
    xjump += d, xlargest = std::max(xlargest, d);
  }
  for (int x = 0; x < W; ++x) {
    const int d = std::abs(at(x, 239) - at(x, 0));
    yjump += d, ylargest = std::max(ylargest, d);
  }
  EXPECT_NEAR(xjump / H, 19.9, 3);
  EXPECT_NEAR(xlargest, 59, 10);
  EXPECT_NEAR(yjump / W, 29.3, 3);
  EXPECT_NEAR(ylargest, 79, 10);

  std::vector<double> columnmeans, rowmeans;
  // A set keeps equal vectors once, so it reaches the full 384 or 240 only when no two columns or
  // rows are the same.
  std::set<std::vector<int>> columns, rows;
  for (int x = 0; x < W; ++x) {
    const auto& column = Perlinarray::perlinnoise[x];
    columnmeans.push_back(std::accumulate(column.begin(), column.end(), 0.0) / H);
    columns.insert(std::vector<int>(column.begin(), column.end()));
  }
  for (int y = 0; y < H; ++y) {
    std::vector<int> row;
    for (int x = 0; x < W; ++x) row.push_back(at(x, y));
    rowmeans.push_back(std::accumulate(row.begin(), row.end(), 0.0) / W);
    rows.insert(row);
  }
  EXPECT_NEAR(*std::min_element(columnmeans.begin(), columnmeans.end()), 111.6, 3);
  EXPECT_NEAR(*std::max_element(columnmeans.begin(), columnmeans.end()), 141.9, 3);
  EXPECT_NEAR(*std::min_element(rowmeans.begin(), rowmeans.end()), 107.4, 3);
  EXPECT_NEAR(*std::max_element(rowmeans.begin(), rowmeans.end()), 137.6, 3);
  EXPECT_EQ(columns.size(), 384u) << "two columns are equal";
  EXPECT_EQ(rows.size(), 240u) << "two rows are equal";
}
