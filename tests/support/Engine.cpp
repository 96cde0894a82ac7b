#include "support/Engine.h"

#include "ApplicationMain.h"
#include "DocumentClass.h"
#include "vantor/Debug.h"
#include "vantor/Gfx.h"

bool bootengine() {
  static const bool booted = [] {
    if (!platform::openwindow(ApplicationMain::settings())) return false;
    // A test that set up the screen before any window existed left a buffer
    // that cannot hold a picture; the real start-up makes it again.
    if (vantor::Gfx::backbuffer && !vantor::Gfx::backbuffer->texture()) vantor::Gfx::gfxinit = false;
    static DocumentClass document;
    // The game's scene logs the pictures a test's asset library lacks; the on-screen
    // log would then show over every picture a test draws.
    vantor::Debug::clearlog();
    return document.started();
  }();
  return booted;
}
