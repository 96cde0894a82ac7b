#include "gamecontrol/Draw.h"

namespace gamecontrol {

void Draw::drawparticles() {}

}  // namespace gamecontrol
