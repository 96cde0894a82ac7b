#pragma once
// Video drivers that draw into memory alone: their display is a made-up one that
// nobody sees, and a window there keeps the size asked for. Tests and tools ask for
// one by name; SDL falls back on one by itself where it reaches no display.

#include <optional>
#include <string>

namespace platform {

// Whether SDL's video runs on such a driver; false before it starts.
bool screenless();
// Whether such a driver is the one asked for by name, before the video starts as
// after.
bool screenlessasked();

// The one line the game stops on when SDL reached no display, naming the display:
// asked for no driver by name, it has fallen back on a screenless one, where the game
// would run where nobody can see it; or the driver asked for, one that shows windows
// on a display, would not start. No value where it runs on a display, or on the
// screenless driver asked for.
std::optional<std::string> nodisplay();

}  // namespace platform
