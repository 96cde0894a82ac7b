#include "gamecontrol/Draw.h"

namespace gamecontrol {

std::int32_t Draw::screentilewidth = 32;
std::int32_t Draw::screentileheight = 20;

void Draw::drawparticles() {}

}  // namespace gamecontrol
