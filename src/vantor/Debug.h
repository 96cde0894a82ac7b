#pragma once
// The on-screen log: the newest 20 messages, drawn in the top-left corner once
// anything has been logged. The trace output hears of each message once per run: a
// fault met on every frame would otherwise write a line on every frame. It remembers
// at most MAXTRACED messages, so a run that meets ever new ones cannot fill the
// memory; past that it says so once, and new messages reach the screen only.

#include <cstddef>
#include <source_location>
#include <string>
#include <unordered_set>
#include <vector>

#include "vantor/Convert.h"

namespace vantor {

struct Debug {
  static constexpr int MAXLINES = 20;
  static constexpr std::size_t MAXTRACED = 1000;
  static std::vector<std::string> debuglog;
  static bool showtest;
  // What has reached the trace output this run: message texts, the kinds of
  // messages logged with logkind, and once full the line that says so.
  static std::unordered_set<std::string> traced;

  template <class T>
  static void log(const T& value, std::source_location where = std::source_location::current()) {
    const std::string text = Convert::tostring(value);
    logtext(text, "text:" + text, where);
  }
  // As log, but the trace output takes only the first message of the kind, so that
  // messages that differ only in a number are written once.
  template <class T>
  static void logkind(const std::string& kind, const T& value,
                      std::source_location where = std::source_location::current()) {
    logtext(Convert::tostring(value), "kind:" + kind, where);
  }
  static void clearlog();
  template <class T>
  static void test(const T& value) {
    testtext(Convert::tostring(value));
  }
  static void showlog();

 private:
  static void logtext(const std::string& text, const std::string& tracekey, std::source_location where);
  static void testtext(const std::string& text);
};

}  // namespace vantor
