#include "ApplicationMain.h"

#include "DefaultAssetLibrary.h"
#include "DocumentClass.h"
#include "platform/Assets.h"
#include "vantor/Core.h"
#include "vantor/Stage.h"

platform::WindowSettings ApplicationMain::settings() {
  platform::WindowSettings s;
  s.width = 1152;
  s.height = 720;
  s.resizable = true;
  s.vsync = true;
  s.background = 0;
  s.title = "Quandrel";
  s.framerate = 30;
  return s;
}

int ApplicationMain::main() {
  if (!platform::openwindow(settings())) return 1;
  // The library must be in place before the engine lists the assets at start-up.
  DefaultAssetLibrary library;
  platform::assets::registerlibrary(library.assets());
  DocumentClass document;
  int code = platform::run([] { vantor::Core::onEnterFrame(); }, vantor::Stage::dispatch);
  platform::closewindow();
  return code;
}
