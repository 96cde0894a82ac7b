#include "Titlefixture.h"

#include "Render.h"
#include "corvane/Help.h"
#include "support/Frame.h"
#include "support/Seams.h"
#include "vantor/Core.h"
#include "vantor/Random.h"

namespace titlefixture {

void draw() {
  testsupport::Fakeclock clock{1234};
  // The engine started on the real clock: the seconds since then are set too.
  vantor::Core::settime(12.25);
  vantor::Random::setseed(4321);
  corvane::Help::glow = 20;
  corvane::Help::slowsine = 0;
  corvane::Help::tenseconds = 0;
  Render::initstars();
  for (int frame = 0; frame < 45; ++frame) Render::titlerender();
  testsupport::frame(Render::titlerender, 0);
}

}  // namespace titlefixture
