#pragma once
// What an action reports: the lines it adds to the on-screen log, or the text it
// writes to the trace output. Both swallow the trace output.

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <string>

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

}  // namespace testsupport
