#pragma once
// Boots the real engine once per test process: the window on the headless video
// driver, then the start-up object, which runs the engine's start-up and the
// game's scene. Later calls find it running. The on-screen log starts empty.

// False when the window cannot open.
bool bootengine();
