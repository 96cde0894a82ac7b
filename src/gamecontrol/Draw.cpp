#include "gamecontrol/Draw.h"

#include <algorithm>

#include "Perlinarray.h"

namespace gamecontrol {

std::int32_t Draw::screentilewidth = 32;
std::int32_t Draw::screentileheight = 20;
std::int32_t Draw::screenshake = 0;
std::int32_t Draw::flashlight = 0;
std::int32_t Draw::fademode = Draw::FADED_IN;
std::string Draw::fadeaction;

std::int32_t Draw::addcolours(std::int32_t a, std::int32_t b) {
  std::int32_t sum = 0;
  for (int shift : {16, 8, 0}) sum |= std::min(((a >> shift) & 0xFF) + ((b >> shift) & 0xFF), 255) << shift;
  return sum;
}

std::int32_t Draw::getperlin(std::int32_t x, std::int32_t y) {
  std::int32_t column = x % Perlinarray::WIDTH, row = y % Perlinarray::HEIGHT;
  if (column < 0 || row < 0) return 0;
  return Perlinarray::perlinnoise[static_cast<std::size_t>(column)][static_cast<std::size_t>(row)];
}

void Draw::draw_default(std::int32_t) {}
void Draw::draw_default_player(std::int32_t) {}
void Draw::draw_default_items(std::int32_t) {}
void Draw::draw_unknown(std::int32_t) {}
void Draw::draw_unknown_dangerous(std::int32_t) {}
void Draw::draw_defaultinit(std::int32_t, std::int32_t, std::int32_t, std::int32_t) {}
void Draw::drawparticles() {}

}  // namespace gamecontrol
