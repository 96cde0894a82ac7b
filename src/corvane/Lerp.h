#pragma once
// Named frame timers and eased values. A timer counts updates up to its duration,
// then leaves the running set for a list of finished names that justfinished
// takes it from exactly once.

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "vantor/Lang.h"

namespace corvane {

struct Lerp {
  static vantor::Growable<std::int32_t> lerptimer;
  static vantor::Growable<std::int32_t> lerptimermax;
  static std::unordered_map<std::string, std::int32_t> timerindex;
  static std::int32_t numlerptimer;
  static vantor::Growable<std::string> completelist;
  static std::int32_t numcompletelist;

  static void init();
  static void start(const std::string& name, std::int32_t frames);
  static void update();
  static std::int32_t to(const std::string& name, std::string_view mode, double start, double end);
  static std::int32_t from(const std::string& name, std::string_view mode, double a, double b);
  static double to_float(const std::string& name, std::string_view mode, double start, double end);
  static double from_float(const std::string& name, std::string_view mode, double a, double b);
  // A mode that names no curve, or a time outside 0..duration, gives the start
  // value. A duration of 0 at time 0 gives the end value: the animation is over.
  static double to_value(std::string_view mode, double start, double end, double time, double duration);
  static double from_value(std::string_view mode, double a, double b, double time, double duration);
  static bool finished(const std::string& name);
  static bool justfinished(const std::string& name);
  static bool incompletelist(const std::string& name);
  static void addtocomplete(const std::string& name);
  static void removefromcomplete(const std::string& name);

 private:
  static std::int32_t slotof(const std::string& name);
};

}  // namespace corvane
