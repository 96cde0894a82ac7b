#pragma once
// Boots the real engine: the window on the headless video driver once per test
// process, then the start-up object, which runs the engine's start-up and the
// game's scene with the whole start-up of the game. The game's modules are then put
// back as a fresh process has them, so that a test builds its own game on a running
// engine; start-up tests start the game again with vantor::Scene::init. Later calls
// in the same test find it running. The on-screen log starts empty.

// False when the window cannot open.
bool bootengine();

namespace testsupport {

// The reset point has put the engine's modules back as they are before start-up;
// the next bootengine starts the engine again on the open window.
void forgetengine();

// Fits the engine's view port to the window as it is now, as the window's resize does:
// for a test that moved it, or opened the window anew.
void fitviewport();

}  // namespace testsupport
