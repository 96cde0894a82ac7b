#include "Main.h"

#include "vantor/Col.h"
#include "vantor/Gfx.h"
#include "vantor/Input.h"
#include "vantor/Music.h"

using vantor::Col;
using vantor::Gfx;
using vantor::Input;
using vantor::Key;
using vantor::Music;

Main::Main() { Gfx::resizescreen(384, 240); }

void Main::update() {
  ++updates;
  if (Input::pressed(Key::LEFT)) hue -= 4;
  if (Input::pressed(Key::RIGHT)) hue += 4;
  if (Input::justpressed(Key::SPACE)) Music::playsound("start");
  Gfx::clearcolor = Col::hsl(updates * 2.0 + hue, 0.6, 0.25);
}

void Main::render() {}
