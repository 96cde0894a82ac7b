#pragma once
// The game's scene. Every update: the quit overlay and the full-screen key, then the
// input and the logic of the current game state with the other modules' per-update
// services, ending with the screen shake. Every drawn frame: the state's screen, the
// screen fade and, on top, the quit overlay. The overlay pauses nothing.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/Geometry.h"
#include "vantor/Scene.h"

class Main : public vantor::SceneBase {
 public:
  // Starts every module of the game in its fixed order, ending with the first
  // initialisation (Init).
  Main();
  void update() override;
  void render() override;
  std::string classname() const override { return "Main"; }

  void doinput();
  void dologic();
  void dorender();

  // The quit overlay and the full-screen key are enabled; nothing clears it.
  bool standalonemode = true;
  // The quit overlay is open.
  bool gamemenu = false;
  // A shake is under way and the view port's resting place is saved.
  bool screenshakestart = false;
  double realviewportx = 0;
  double realviewporty = 0;

  // The services of one update in their order, each with its name.
  using Step = std::pair<std::string, std::function<void(Main&)>>;
  static std::vector<Step> logicsteps;

 private:
  void drawquitoverlay();
  void screenshake();

  // The view port as the last shake step left it: found elsewhere, the window
  // changed and the fitting moved it.
  platform::Rect shakenport{};
};
