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
    return {std::max(1, roomwidth), std::max<int>(1, std::int64_t{roomwidth} * height / width)};
  return {std::max<int>(1, std::int64_t{roomheight} * width / height), std::max(1, roomheight)};
}

}  // namespace

Area fitwindow(const Area& usable, int width, int height, const Frame& frame) {
  const int roomwidth = usable.width - frame.left - frame.right;
  const int roomheight = usable.height - frame.top - frame.bottom;
  Area window{0, 0, width, height};
  if (width > roomwidth || height > roomheight)
    std::tie(window.width, window.height) = largestofshape(width, height, roomwidth, roomheight);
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
