#pragma once
// The game's only scene. Its constructor fixes the order in which every module of
// the game starts, ending with the first initialisation (Init).

#include "vantor/Scene.h"

class Main : public vantor::SceneBase {
 public:
  Main();
  void update() override;
  void render() override;
  std::string classname() const override { return "Main"; }

  // The quit overlay and the full-screen key are enabled.
  bool standalonemode = true;
  // The quit overlay is open.
  bool gamemenu = false;
  // A screen shake is under way and the view port's resting place is saved.
  bool screenshakestart = false;
  double realviewportx = 0;
  double realviewporty = 0;
};
