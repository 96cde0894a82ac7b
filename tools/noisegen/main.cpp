// Makes the game's compiled-in noise table: a seeded smooth field, bent through the
// telling entries, turned into whole values with the wanted distribution and held
// within the step limits. Prints how close every figure came; writes the table only
// when every property the table must have holds.
//
//   noisegen [--seed N] [OUTPUT]

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "Field.h"
#include "Histogram.h"
#include "Report.h"
#include "Steps.h"
#include "Values.h"

using namespace noisegen;

namespace {

// The only seed among 1..3000 whose table met every figure of the report.
constexpr std::uint64_t DEFAULTSEED = 233;

// Fine grain and blobs of a few sizes, a little finer along y than along x, on a
// gentle slope from top to bottom: the rows' levels differ more than the columns',
// and the first and last rows lie further apart than two unrelated entries. Tuned so
// that the smoothness and scale figures come out close on average over seeds.
const FieldShape SHAPE{{{2, 1.88, 0.02}, {4, 3.76, 0.043}, {8, 7.52, 0.30}, {16, 16, 0.377}, {32, 32, 0.10}}, 0.16};

Grid<int> make(std::uint64_t seed) {
  const auto counts = targetcounts();
  auto field = smoothfield(SHAPE, seed);
  anchor(field, SHAPE, anchorlevels(field, counts));
  auto table = rankvalues(field, counts);
  limitsteps(table);
  return table;
}

// One brace-enclosed line per column, to be included inside the table's initialiser.
// Written beside the target and moved over it, so a failed write leaves the old table.
void write(const Grid<int>& table, std::uint64_t seed, const std::string& path) {
  const std::string partial = path + ".partial";
  std::ofstream out(partial);
  out << "// Made by tools/noisegen with seed " << seed << " (make noise); not edited by hand.\n";
  for (int x = 0; x < WIDTH; ++x) {
    out << '{';
    for (int y = 0; y < HEIGHT; ++y) out << table.at(x, y) << (y + 1 < HEIGHT ? "," : "");
    out << "},\n";
  }
  out.close();
  if (!out) throw std::runtime_error("cannot write " + partial);
  std::filesystem::rename(partial, path);
}

}  // namespace

int main(int argc, char** argv) {
  std::uint64_t seed = DEFAULTSEED;
  std::string output;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--seed" && i + 1 < argc && std::isdigit(static_cast<unsigned char>(argv[i + 1][0])))
      seed = std::strtoull(argv[++i], nullptr, 10);
    else if (output.empty() && arg.rfind("--", 0) != 0) output = arg;
    else {
      std::fprintf(stderr, "usage: noisegen [--seed N] [OUTPUT]\n");
      return 2;
    }
  }
  try {
    const auto table = make(seed);
    const auto figures = measure(table);
    std::printf("seed %llu\n%schecksum 0x%08x\n", static_cast<unsigned long long>(seed), describe(figures).c_str(),
                checksum(table));
    if (std::any_of(figures.begin(), figures.end(), [](const Figure& f) { return f.bound && !f.met(); })) {
      std::fprintf(stderr, "noisegen: the table breaks a property it must have; nothing written\n");
      return 1;
    }
    if (!output.empty()) write(table, seed, output);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "noisegen: %s\n", e.what());
    return 1;
  }
  return 0;
}
