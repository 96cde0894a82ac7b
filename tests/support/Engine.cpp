#include "support/Engine.h"

#include "ApplicationMain.h"
#include "DocumentClass.h"
#include "vantor/Debug.h"
#include "platform/Platform.h"
#include "support/Reset.h"
#include "vantor/Gfx.h"

namespace {

bool running = false;

}  // namespace

bool bootengine() {
  static const bool windowopen = platform::openwindow(ApplicationMain::settings());
  if (!windowopen) return false;
  if (!running) {
    // A fixture that set up the screen before the window existed left a buffer that
    // cannot hold a picture; the real start-up makes it again.
    if (vantor::Gfx::backbuffer && !vantor::Gfx::backbuffer->texture()) vantor::Gfx::gfxinit = false;
    DocumentClass document;
    running = document.started();
    testsupport::resetgamemodules();
    // The game's scene logs the pictures a test's asset library lacks; the on-screen
    // log would then show over every picture a test draws.
    vantor::Debug::clearlog();
  }
  return running;
}

namespace testsupport {

void forgetengine() { running = false; }

void fitviewport() {
  const auto [width, height] = platform::windowsize();
  vantor::Gfx::updategraphicsmode(width, height);
}

}  // namespace testsupport
