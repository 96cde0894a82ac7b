#pragma once
// Points the platform's asset library at a folder and fills it with entries for one
// scope; afterwards the library is empty and the root what it was.

#include <string>
#include <vector>

#include "platform/Assets.h"

namespace testsupport {

inline const std::string FIXTUREROOT = QUANDREL_TEST_DIR "/fixtures/assets";

class ScopedAssets {
 public:
  explicit ScopedAssets(const std::string& folder, std::vector<platform::assets::Entry> entries = {})
      : previousroot(platform::assets::root()) {
    platform::assets::setroot(folder);
    platform::assets::registerlibrary(std::move(entries));
  }
  ~ScopedAssets() {
    platform::assets::registerlibrary({});
    platform::assets::setroot(previousroot);
  }
  ScopedAssets(const ScopedAssets&) = delete;
  ScopedAssets& operator=(const ScopedAssets&) = delete;

 private:
  std::string previousroot;
};

}  // namespace testsupport
