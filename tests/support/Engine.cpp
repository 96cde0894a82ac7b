#include "support/Engine.h"

#include "ApplicationMain.h"
#include "DocumentClass.h"
#include "vantor/Debug.h"

namespace {

bool running = false;

}  // namespace

bool bootengine() {
  static const bool windowopen = platform::openwindow(ApplicationMain::settings());
  if (!windowopen) return false;
  if (!running) {
    DocumentClass document;
    running = document.started();
    // The game's scene logs the pictures a test's asset library lacks; the on-screen
    // log would then show over every picture a test draws.
    vantor::Debug::clearlog();
  }
  return running;
}

namespace testsupport {

void forgetengine() { running = false; }

}  // namespace testsupport
