#pragma once

#include <cstdlib>

namespace testsupport {

// The whole number an environment variable gives, or the fallback where it is not set.
inline int fromenvironment(const char* name, int fallback) {
  const char* text = std::getenv(name);
  return text ? std::atoi(text) : fallback;
}

}  // namespace testsupport
