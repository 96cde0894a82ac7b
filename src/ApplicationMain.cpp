#include "ApplicationMain.h"

#include <cstdio>
#include <exception>

#include "DefaultAssetLibrary.h"
#include "DocumentClass.h"
#include "platform/Assets.h"
#include "platform/Output.h"
#include "vantor/Core.h"
#include "vantor/Lang.h"
#include "vantor/Stage.h"

ApplicationMain::Config ApplicationMain::config;
std::unique_ptr<ApplicationMain::Preloader> ApplicationMain::preloader;
std::unique_ptr<DocumentClass> ApplicationMain::document;

namespace {

ApplicationMain::Config buildconfig() {
  ApplicationMain::Config c;
  platform::WindowSettings window;
  window.width = 1152;
  window.height = 720;
  window.picture = {384, 240};
  window.resizable = true;
  window.vsync = true;
  window.background = 0;
  window.title = c.name;
  window.framerate = c.fps;
  c.windows = {window};
  return c;
}

}  // namespace

platform::WindowSettings ApplicationMain::settings() {
  // Before main has run, as in tests, the settings are still the shipped ones.
  return config.windows.empty() ? buildconfig().windows.front() : config.windows.front();
}

std::optional<std::string> ApplicationMain::nodatafolder(const std::vector<std::string>& searched) {
  if (platform::assets::firstroot(searched)) return std::nullopt;
  std::string line = "Quandrel cannot start: no data folder in";
  for (std::size_t i = 0; i < searched.size(); ++i) line += (i == 0 ? " " : " or ") + searched[i];
  return line;
}

std::optional<std::string> ApplicationMain::nodatafolder() {
  const auto program = platform::assets::programfolder();
  if (!program.folder)
    return "Quandrel cannot start: no data folder, as its own folder is unknown (" + program.fault + ")";
  return nodatafolder(platform::assets::rootcandidates(*program.folder));
}

int ApplicationMain::main() {
  platform::setupoutput();
  config = buildconfig();
  return create();
}

int ApplicationMain::create() {
  // Without its data the game would open a blank window; say where it looked instead.
  if (auto fault = nodatafolder()) {
    std::fprintf(stderr, "%s\n", fault->c_str());
    return 1;
  }
  // Several copies of the data may be about (installs, source trees): say which one runs.
  vantor::trace("Reading data from " + platform::assets::root());
  if (!platform::openwindow(settings())) return 1;
  platform::holdstartup();
  // The library must be in place before the engine lists the assets at start-up.
  platform::assets::registerlibrary(DefaultAssetLibrary().assets());
  preloader = std::make_unique<Preloader>();
  preloader->oncomplete = init;
  preloader->load();
  int code = platform::run([] { vantor::Core::onEnterFrame(); }, vantor::Stage::dispatch);
  // Nothing at the end may hold the game for ever, whatever the window system does.
  platform::beginend();
  document.reset();
  platform::closewindow();
  return code;
}

void ApplicationMain::init() {
  preloader.reset();
  start();
}

void ApplicationMain::start() {
  std::optional<std::string> failure;
  try {
    document = std::make_unique<DocumentClass>();
  } catch (const std::exception& error) {
    failure = error.what();
    reporterror(*failure);
  }
  platform::Event resize;
  resize.type = platform::EventType::Resize;
  const platform::Size window = platform::windowsize();
  resize.width = window.width;
  resize.height = window.height;
  vantor::Stage::dispatch(resize);
  if (failure) platform::exitprocess(-1);
}

void ApplicationMain::reporterror(const std::string& text) {
  std::fprintf(stderr, "Error : %s\n", text.c_str());
}
