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

  // Most characters the keyboard's typed-text buffer accepts.
  static std::int32_t inputmaxlength;
  // The text entry is drawn while this is above 0.
  static std::int32_t input_show;

  static void init();
  static void defaultfont();
  static void display(double x, double y, const std::string& text, std::int32_t col = 0xFFFFFF);
  static double width(const std::string& text);
  static double height(const std::string& text = "?");
  static void drawstringinput();
};

}  // namespace vantor
