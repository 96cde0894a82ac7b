#pragma once
// The video drivers SDL tries as the game starts its video.

namespace platform {

// Starts SDL's video with its timer and events: on the first driver SDL_VIDEODRIVER
// asks for that runs here or, asked for none, on the first of SDL's own, in SDL's
// order. Wayland's driver, asked for or not, is tried only where a Wayland display
// could be: elsewhere the Wayland library gives up with a line of its own on the error
// output, ahead of the game's. False where no driver starts, and without trying any
// where Wayland's alone is asked for and cannot be.
bool startvideo();

}  // namespace platform
