#pragma once
// Conversions between values and text under the game's number rules.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "vantor/Lang.h"

namespace vantor {

struct Convert {
  static std::string tostring(std::int32_t value) { return std::to_string(value); }
  static std::string tostring(std::int64_t value) { return std::to_string(value); }
  static std::string tostring(double value) { return floattostring(value); }
  static std::string tostring(bool value) { return value ? "true" : "false"; }
  static std::string tostring(std::string_view value) { return std::string(value); }
  static std::string tostring(const char* value) { return value ? std::string(value) : "null"; }
  static std::string tostring(std::nullptr_t) { return "null"; }
  template <class T>
  static std::string tostring(const std::optional<T>& value) {
    return value ? tostring(*value) : "null";
  }

  // The value's text parsed as an integer; 0 when it holds none.
  template <class T>
  static std::int32_t toint(const T& value) {
    return parseint(tostring(value)).value_or(0);
  }

  // The value's text parsed as a real; NaN when it holds none.
  template <class T>
  static double tofloat(const T& value) {
    return parsefloat(tostring(value));
  }
};

}  // namespace vantor
