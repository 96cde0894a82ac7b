#pragma once
// What an action reports: the lines it adds to the on-screen log, or the text it
// writes to the trace output. Both swallow the trace output.

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "vantor/Debug.h"

namespace testsupport {

inline std::size_t loglines(const std::function<void()>& action) {
  vantor::Debug::clearlog();
  testing::internal::CaptureStdout();
  action();
  testing::internal::GetCapturedStdout();
  return vantor::Debug::debuglog.size();
}

inline std::string traceof(const std::function<void()>& action) {
  testing::internal::CaptureStdout();
  action();
  return testing::internal::GetCapturedStdout();
}

// Captured trace output, a line each.
inline std::vector<std::string> tracelines(const std::string& output) {
  std::vector<std::string> split;
  std::istringstream in(output);
  for (std::string line; std::getline(in, line);) split.push_back(line);
  return split;
}

}  // namespace testsupport
