#pragma once
// Drawing tests run one frame of the real loop's render: the frame's bundle is open
// on the drawing target while the given drawing runs, as it is for the game's scene.

#include <cstdint>
#include <functional>

#include "platform/Pixels.h"

namespace testsupport {

// Clears the target to the colour (Col::TRANSPARENT keeps the last picture), runs
// the drawing in place of the scene's render and closes the frame.
void frame(std::function<void()> draw, std::int32_t clearcolor = 0);
// The screen buffer's picture.
platform::Pixels picture();

}  // namespace testsupport
