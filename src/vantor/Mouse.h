#pragma once
// Mouse state. Placeholder until the mouse is read.

namespace vantor {

struct Mouse {
  static void init();
  static void update(int x, int y, bool first);
};

}  // namespace vantor
