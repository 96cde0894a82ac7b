#include "gamecontrol/Use.h"

namespace gamecontrol {

bool Use::doorknockcheck = false;
std::int32_t Use::tx = 0;
std::int32_t Use::ty = 0;
std::int32_t Use::tdir = 0;
std::int32_t Use::temp = 0;
std::int32_t Use::tx2 = 0;
std::int32_t Use::ty2 = 0;

void Use::interactwith(std::int32_t, std::int32_t) {}

void Use::interactwithblock(std::int32_t, std::int32_t, std::int32_t, std::int32_t) {}

void Use::doitemaction(std::int32_t) {}

void Use::usegadget(std::int32_t, std::int32_t) {}

}  // namespace gamecontrol
