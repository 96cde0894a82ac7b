#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "modernversion/Modern.h"
#include "support/Floorworld.h"
#include "support/Golden.h"

namespace {

// Fifty seeds take twelve seconds under the sanitizers; twelve keep the test to three.
constexpr std::int32_t CATALOGSEEDS = 12, FLOORS = 16;
const char* const CATALOG = "floor-catalog";

std::string catalogline(std::int32_t seed, std::int32_t floor, std::uint32_t sum) {
  char text[64];
  std::snprintf(text, sizeof text, "seed %d floor %d %08x", seed, floor, sum);
  return text;
}

// Entry ("seed s floor f") to checksum, from the catalog's text.
std::map<std::string, std::string> entries(std::istream& in) {
  std::map<std::string, std::string> found;
  for (std::string line; std::getline(in, line);)
    if (auto last = line.rfind(' '); last != std::string::npos) found[line.substr(0, last)] = line.substr(last + 1);
  return found;
}

std::string moved(const std::string& actual) {
  std::ifstream goldenfile(std::string(QUANDREL_TEST_DIR) + "/gamecontrol/golden/" + CATALOG + ".txt");
  std::istringstream actualtext(actual);
  const auto golden = entries(goldenfile), now = entries(actualtext);
  std::string names;
  for (const auto& [entry, sum] : now)
    if (auto was = golden.find(entry); was == golden.end() || was->second != sum) names += "\n  " + entry;
  return names;
}

}  // namespace

// Every floor of the first seeds, each from a fresh run, is pinned by a
// checksum of its map and entities; QUANDREL_REGENERATE=1 (make floor-catalog)
// rewrites the catalog when a change is meant.
TEST(Modern, FloorCatalogKeepsEveryFloorOfTheFirstSeeds) {
  floorworld::setup();
  std::string catalog;
  for (std::int32_t seed = 1; seed <= CATALOGSEEDS; ++seed)
    for (std::int32_t floor = 1; floor <= FLOORS; ++floor) {
      floorworld::build(seed, floor);
      catalog += catalogline(seed, floor, floorworld::checksum()) + "\n";
    }
  const testing::AssertionResult same = matchesgoldentext(catalog, "gamecontrol", CATALOG);
  EXPECT_TRUE(same) << "floors that moved:" << moved(catalog);
}
