#pragma once
// The application: its settings, the start-up in four steps (main, create, init,
// start), the event loop, and the report of an error nothing else handles.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Platform.h"

class DocumentClass;

struct ApplicationMain {
  // The application's settings, and its one window's.
  struct Config {
    std::string build = "5";
    std::string company = "Nimbrel";
    std::string file = "quandrel";
    int fps = 30;
    std::string name = "Quandrel";
    std::string orientation = "landscape";
    std::string packageName = "com.nimbrel.kestry";
    std::string version = "1.0.0";
    std::vector<platform::WindowSettings> windows;
  };
  // Loads the libraries marked for loading before start-up, then completes. The
  // game's library marks none, so loading completes at once.
  struct Preloader {
    std::function<void()> oncomplete;
    // The completion may drop the preloader, so it runs from a copy.
    void load() const {
      if (auto complete = oncomplete) complete();
    }
  };

  static Config config;
  // Set by create, cleared by init once it has completed.
  static std::unique_ptr<Preloader> preloader;
  static std::unique_ptr<DocumentClass> document;

  // The window record of config.
  static platform::WindowSettings settings();
  // The one line the game stops on when none of the searched folders holds a data
  // folder; no value when one does, however incomplete its files are.
  static std::optional<std::string> nodatafolder(const std::vector<std::string>& searched);
  // The same for this program, which searches from its own folder; when the system
  // cannot name that folder, the line says what failed.
  static std::optional<std::string> nodatafolder();
  // Sets up the output as the log, builds config and runs the game; the process exit
  // code: 1, before any window, without a data folder, else the event loop's.
  static int main();
  // Opens the window, registers the game's asset library, preloads and runs the
  // event loop until the window closes.
  static int create();
  // The preloader has completed.
  static void init();
  // Creates the document class, which starts the engine and the game's scene, then
  // tells the stage its size. An error while creating it is reported, and once the
  // stage has its size the process ends with status -1: the game has no scene.
  static void start();
  // "Error : " and the text on standard error.
  static void reporterror(const std::string& text);
};
