#pragma once
// The web backend's state: the stage every backend keeps, and the page's picture of it.

#include <cstdint>
#include <vector>

#include "platform/Geometry.h"
#include "platform/Pixels.h"
#include "platform/Stagestate.h"

namespace platform {

struct WebState : StageState {
  bool open = false;
  // The stage as the canvas last showed it, one pixel for one, and the same in the
  // byte order the canvas takes (red, green, blue, opacity).
  Pixels shown;
  std::vector<std::uint32_t> canvasbytes;
  // Where the canvas lies on the page, in page pixels, as last placed.
  Rect placed{-1, -1, -1, -1};
};

WebState& web();

// The page's listeners (keys, focus, size, full screen, mouse), and the events they
// heard, which pollevents hands on (platform/web/Events.cpp).
void listen();
struct Event;
bool nextpageevent(Event& event);

}  // namespace platform
