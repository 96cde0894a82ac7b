#pragma once
// Where the game's window opens: its size and corner on the display, worked out from
// what the display and the window manager say, free of any window system.

namespace platform {

// A rectangle in the display's pixels.
struct Area {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool operator==(const Area&) const = default;
};

// The frame a window manager draws around a window, in pixels on each side.
struct Frame {
  int top = 0;
  int left = 0;
  int bottom = 0;
  int right = 0;
  bool operator==(const Frame&) const = default;
};

// The window, framed, within the display's usable area: width x height where that
// fits, else the largest size of the same shape that does, so that the picture
// fills it as it would have filled the size asked for; its frame centred.
Area fitwindow(const Area& usable, int width, int height, const Frame& frame);

// Whether the window, framed, lies wholly within the area.
bool liesin(const Area& window, const Frame& frame, const Area& area);

}  // namespace platform
