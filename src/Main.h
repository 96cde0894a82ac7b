#pragma once
// The game's scene. For now it only proves the loop runs: the clear colour walks
// round the hue circle, one step per update; the left and right arrows turn it
// faster or back, and space plays a sound.

#include "vantor/Scene.h"

class Main : public vantor::SceneBase {
 public:
  Main();
  void update() override;
  void render() override;
  std::string classname() const override { return "Main"; }

  int updates = 0;
  double hue = 0;
};
