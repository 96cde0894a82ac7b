#include "support/Golden.h"

#include <cstdlib>
#include <cstring>

#include "platform/ImageFile.h"

testing::AssertionResult matchesgolden(const platform::Pixels& actual, const std::string& dir,
                                       const std::string& name) {
  const std::string base = std::string(QUANDREL_TEST_DIR) + "/" + dir + "/golden/" + name;
  const char* regenerate = std::getenv("QUANDREL_REGENERATE");
  if (regenerate && std::strcmp(regenerate, "1") == 0) {
    if (!platform::writepng(actual, base + ".png")) return testing::AssertionFailure() << "cannot write " << base;
    return testing::AssertionSuccess();
  }
  auto golden = platform::readimagefile(base + ".png");
  std::string problem;
  if (!golden) {
    problem = "no golden picture " + base + ".png (QUANDREL_REGENERATE=1 writes it)";
  } else if (golden->width != actual.width || golden->height != actual.height) {
    problem = "size " + std::to_string(actual.width) + "x" + std::to_string(actual.height) + " differs from the golden's " +
              std::to_string(golden->width) + "x" + std::to_string(golden->height);
  } else {
    int differing = 0, first = -1;
    for (std::size_t i = 0; i < actual.argb.size(); ++i)
      if (actual.argb[i] != golden->argb[i]) {
        if (first < 0) first = static_cast<int>(i);
        ++differing;
      }
    if (differing > 0)
      problem = std::to_string(differing) + " pixels differ from " + base + ".png, the first at (" +
                std::to_string(first % actual.width) + ", " + std::to_string(first / actual.width) + ")";
  }
  if (problem.empty()) return testing::AssertionSuccess();
  platform::writepng(actual, base + "-actual.png");
  return testing::AssertionFailure() << problem << "; wrote " << base << "-actual.png";
}
