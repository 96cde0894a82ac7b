#pragma once
// The game's scene. For now it shows the play field on a small floor built here:
// the player walks a round of the rooms on a timer, one turn at a time through the
// rules' turn engine, exploring as it goes, while the camera follows it and the map
// scrolls by its slide.

#include <cstddef>

#include "vantor/Scene.h"

class Main : public vantor::SceneBase {
 public:
  Main();
  void update() override;
  void render() override;
  std::string classname() const override { return "Main"; }

  int updates = 0;
  std::size_t step = 0;

 private:
  void start();
  bool started = false;
};
