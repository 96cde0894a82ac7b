#pragma once
// What the drawing and the window's picture share on every backend: where drawing goes,
// the screen the window shows and how it is fitted, and whether the picture needs
// showing again. Each backend keeps one, with its own handles beside it.

#include <cstdint>

#include "platform/Geometry.h"

namespace platform {

class Texture;

struct StageState {
  std::uint32_t background = 0;
  const Texture* target = nullptr;  // null: drawing goes nowhere
  const Texture* screen = nullptr;
  int stagewidth = 0;
  int stageheight = 0;
  Rect viewport;
  // Something was drawn, or the stage or the window changed, since the last present.
  bool picturechanged = true;
  // The screen has been drawn into: until then the window would show it blank.
  bool screendrawn = false;
};

StageState& stage();

}  // namespace platform
