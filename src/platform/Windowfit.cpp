#include "platform/Windowfit.h"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <tuple>
#include <utility>

namespace platform {

namespace {

// The largest size of width x height's shape within the room. Whole steps of the
// shape in lowest terms keep it exact; a shape whose smallest step does not fit is
// cut in proportion instead.
std::pair<int, int> largestofshape(int width, int height, int roomwidth, int roomheight) {
  const int common = std::gcd(width, height);
  const int stepwidth = width / common, stepheight = height / common;
  const int steps = std::min(roomwidth / stepwidth, roomheight / stepheight);
  if (steps > 0) return {steps * stepwidth, steps * stepheight};
  if (std::int64_t{roomwidth} * height <= std::int64_t{roomheight} * width)
    return {roomwidth, static_cast<int>(std::int64_t{roomwidth} * height / width)};
  return {static_cast<int>(std::int64_t{roomheight} * width / height), roomheight};
}

}  // namespace

Area fitwindow(const Screen& screen, Size wanted, Size smallest, const Frame& frame) {
  const Area& usable = screen.usable;
  const int roomwidth = usable.width - frame.left - frame.right;
  const int roomheight = usable.height - frame.top - frame.bottom;
  Area window{0, 0, wanted.width, wanted.height};
  if (wanted.width > roomwidth || wanted.height > roomheight)
    std::tie(window.width, window.height) = largestofshape(wanted.width, wanted.height, roomwidth, roomheight);
  // Any smaller and the picture would lose rows and columns: shown whole from the
  // display's corner, it is at least all there where the screen does reach.
  if (window.width < smallest.width || window.height < smallest.height)
    return {screen.display.x, screen.display.y, smallest.width, smallest.height};
  window.x = usable.x + frame.left + (roomwidth - window.width) / 2;
  window.y = usable.y + frame.top + (roomheight - window.height) / 2;
  return window;
}

bool liesin(const Area& window, const Frame& frame, const Area& area) {
  return window.x - frame.left >= area.x && window.y - frame.top >= area.y &&
         window.x + window.width + frame.right <= area.x + area.width &&
         window.y + window.height + frame.bottom <= area.y + area.height;
}

}  // namespace platform
