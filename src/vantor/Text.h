#pragma once
// Text drawing and measuring. Placeholder until fonts exist: measuring answers a
// fixed cell size and drawing draws nothing.

#include <cstdint>
#include <string>

namespace vantor {

struct Text {
  static constexpr int LEFT = -10000;
  static constexpr int CENTER = -15000;
  static constexpr int RIGHT = -20000;

  static void init();
  static void defaultfont();
  static void display(double x, double y, const std::string& text, std::int32_t col = 0xFFFFFF);
  static double width(const std::string& text);
  static double height(const std::string& text = "?");
  static void drawstringinput();
};

}  // namespace vantor
