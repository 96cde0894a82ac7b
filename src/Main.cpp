#include "Main.h"

#include "vantor/Col.h"
#include "vantor/Gfx.h"

using vantor::Col;
using vantor::Gfx;

Main::Main() { Gfx::resizescreen(384, 240); }

void Main::update() {
  ++updates;
  Gfx::clearcolor = Col::hsl(updates * 2.0, 0.6, 0.25);
}

void Main::render() {}
