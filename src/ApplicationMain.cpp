#include "ApplicationMain.h"

#include <cstdio>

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

std::optional<std::string> ApplicationMain::nodatafolder(const std::vector<std::string>& searched) {
  if (platform::assets::firstroot(searched)) return std::nullopt;
  std::string line = "Quandrel cannot start: no data folder in";
  for (std::size_t i = 0; i < searched.size(); ++i) line += (i == 0 ? " " : " or ") + searched[i];
  return line;
}

int ApplicationMain::main() {
  // Without its data the game would open a blank window; say where it looked instead.
  if (auto fault = nodatafolder(platform::assets::rootcandidates())) {
    std::fprintf(stderr, "%s\n", fault->c_str());
    return 1;
  }
  if (!platform::openwindow(settings())) return 1;
  // The library must be in place before the engine lists the assets at start-up.
  DefaultAssetLibrary library;
  platform::assets::registerlibrary(library.assets());
  DocumentClass document;
  int code = platform::run([] { vantor::Core::onEnterFrame(); }, vantor::Stage::dispatch);
  platform::closewindow();
  return code;
}
