#pragma once
// The game's scene. For now it draws a test card of shapes: a frame round the
// whole logical screen and marks at its corners and centre, so that sharp scaling
// and centring with bars can be seen at any window size, a turning hexagon, and a
// line of text in the default face and one in the game's bitmap font.
// Over it go tiles of the game's two tilesets: a row of floors in their own colours
// with sprites tinted by the hue, and the player turning in the centre. The
// background walks round the hue circle, one step per update; the left and right
// arrows turn it faster or back, and space plays a sound.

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
