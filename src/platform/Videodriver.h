#pragma once
// The video drivers SDL tries as the game starts its video.

namespace platform {

// Starts SDL's video with its timer and events: on the driver SDL_VIDEODRIVER asks for
// or, asked for none, on the first of SDL's own that runs here, in SDL's order. Its
// Wayland driver is then tried only where a Wayland display could be: elsewhere the
// Wayland library gives up with a line of its own on the error output, ahead of the
// game's. False where no driver starts.
bool startvideo();

}  // namespace platform
