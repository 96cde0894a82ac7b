#pragma once
// Keyboard state. Placeholder until the keyboard is read.

namespace vantor {

struct Input {
  static void init();
  static void update();
};

}  // namespace vantor
