#pragma once
// The on-screen log: the newest 20 messages, drawn in the top-left corner once
// anything has been logged, and each message also written to the trace output.

#include <source_location>
#include <string>
#include <vector>

#include "vantor/Convert.h"

namespace vantor {

struct Debug {
  static constexpr int MAXLINES = 20;
  static std::vector<std::string> debuglog;
  static bool showtest;

  template <class T>
  static void log(const T& value, std::source_location where = std::source_location::current()) {
    logtext(Convert::tostring(value), where);
  }
  static void clearlog();
  template <class T>
  static void test(const T& value) {
    testtext(Convert::tostring(value));
  }
  static void showlog();

 private:
  static void logtext(const std::string& text, std::source_location where);
  static void testtext(const std::string& text);
};

}  // namespace vantor
