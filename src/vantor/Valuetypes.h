#pragma once
// Plain value types that code above the engine works with: the platform's own, named
// here so that the game reaches them through the engine and never includes the
// platform.

#include "platform/Geometry.h"
#include "platform/Pixels.h"

namespace vantor {

using platform::Pixels;
using platform::Point;

}  // namespace vantor
