/*
 * Checks a picture or a text against its stored golden file. Both public functions go through
 * compare, which takes the reader and writer for the kind of value and picks the firstdifference
 * overload by its type. An empty string from firstdifference means a match; other text becomes the
 * failure message.
 */
#include "support/Golden.h"

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <sstream>

#include "platform/ImageFile.h"

namespace {

std::string goldenbase(const std::string& dir, const std::string& name) {
  return std::string(QUANDREL_TEST_DIR) + "/" + dir + "/golden/" + name;
}

// Only the exact value "1" regenerates; unset, empty or "true" still compares.
bool regenerating() {
  const char* regenerate = std::getenv("QUANDREL_REGENERATE");
  return regenerate && std::strcmp(regenerate, "1") == 0;
}

std::string firstdifference(const platform::Pixels& actual, const platform::Pixels& golden,
                            const std::string& file) {
  // Equal sizes are settled first, as the loop below uses one index for both pictures.
  if (golden.width != actual.width || golden.height != actual.height)
    return "size " + std::to_string(actual.width) + "x" + std::to_string(actual.height) + " differs from the golden's " +
           std::to_string(golden.width) + "x" + std::to_string(golden.height);
  int differing = 0, first = -1;
  for (std::size_t i = 0; i < actual.argb.size(); ++i)
    if (actual.argb[i] != golden.argb[i]) {
      if (first < 0) first = static_cast<int>(i);
      ++differing;
    }
  if (differing == 0) return "";
  // The index runs row by row, so in a picture 10 wide index 23 is the pixel (3, 2).
  return std::to_string(differing) + " pixels differ from " + file + ", the first at (" +
         std::to_string(first % actual.width) + ", " + std::to_string(first / actual.width) + ")";
}

std::string firstdifference(const std::string& actual, const std::string& golden, const std::string& file) {
  std::istringstream a(actual), g(golden);
  std::string aline, gline;
  for (int line = 1;; ++line) {
    // Both texts advance on every turn, so the line number holds for both. getline drops the line
    // end, so "a" and "a" with a final newline count as equal.
    const bool amore = static_cast<bool>(std::getline(a, aline)), gmore = static_cast<bool>(std::getline(g, gline));
    if (!amore && !gmore) return "";
    if (amore != gmore || aline != gline)
      return "line " + std::to_string(line) + " differs from " + file + ": \"" + (amore ? aline : "<end>") +
             "\" where the golden has \"" + (gmore ? gline : "<end>") + "\"";
  }
}

// Nullopt means the file could not be opened; an empty file gives an empty string. Binary mode
// keeps line ends as they are stored.
std::optional<std::string> readtext(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

bool writetext(const std::string& text, const std::string& file) {
  std::ofstream out(file, std::ios::binary);
  return static_cast<bool>(out << text);
}

// Regenerates, or compares and leaves <name>-actual beside a golden that differs.
template <class Value, class Read, class Write>
testing::AssertionResult compare(const Value& actual, const std::string& dir, const std::string& name,
                                 const std::string& extension, Read read, Write write) {
  const std::string base = goldenbase(dir, name), file = base + extension;
  if (regenerating()) {
    if (!write(actual, file)) return testing::AssertionFailure() << "cannot write " << file;
    return testing::AssertionSuccess();
  }
  auto golden = read(file);
  // A golden that cannot be read counts as a difference, so the actual value is still written out
  // for a new test.
  const std::string problem = golden ? firstdifference(actual, *golden, file)
                                     : "no golden " + file + " (QUANDREL_REGENERATE=1 writes it)";
  if (problem.empty()) return testing::AssertionSuccess();
  write(actual, base + "-actual" + extension);
  return testing::AssertionFailure() << problem << "; wrote " << base << "-actual" << extension;
}

}  // namespace

testing::AssertionResult matchesgolden(const platform::Pixels& actual, const std::string& dir,
                                       const std::string& name) {
  return compare(actual, dir, name, ".png", platform::readimagefile, platform::writepng);
}

testing::AssertionResult matchesgoldentext(const std::string& actual, const std::string& dir,
                                           const std::string& name) {
  return compare(actual, dir, name, ".txt", readtext, writetext);
}
