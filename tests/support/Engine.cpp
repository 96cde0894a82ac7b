#include "support/Engine.h"

#include "ApplicationMain.h"
#include "DocumentClass.h"

bool bootengine() {
  static const bool booted = [] {
    if (!platform::openwindow(ApplicationMain::settings())) return false;
    static DocumentClass document;
    return document.started();
  }();
  return booted;
}
