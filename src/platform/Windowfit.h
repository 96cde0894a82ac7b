#pragma once
// Where the game's window opens: its size and corner on the display, worked out from
// what the display and the window manager say, free of any window system.

#include "platform/Geometry.h"

namespace platform {

// A rectangle in the display's pixels.
struct Area {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool operator==(const Area&) const = default;
};

// A display, and the part of it that windows may take, panels and docks left out.
struct Screen {
  Area display;
  Area usable;
};

// The frame a window manager draws around a window, in pixels on each side.
struct Frame {
  int top = 0;
  int left = 0;
  int bottom = 0;
  int right = 0;
  bool operator==(const Frame&) const = default;
};

// The window, framed, within the screen's usable area: the size wanted where that
// fits, else the largest size of the same shape that does, so that the picture fills
// it as it would have filled the size wanted; its frame centred. Never smaller than
// the smallest size (positive: the picture the window shows, pixel for pixel), which
// opens at the display's corner where the usable area is too small for it, or is
// reported empty.
Area fitwindow(const Screen& screen, Size wanted, Size smallest, const Frame& frame);

// Whether the window, framed, lies wholly within the area.
bool liesin(const Area& window, const Frame& frame, const Area& area);

}  // namespace platform
