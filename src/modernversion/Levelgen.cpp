#include "modernversion/Levelgen.h"

namespace modernversion {

void Levelgen::createroom() {}
void Levelgen::firebox(std::int32_t, std::int32_t, std::int32_t, std::int32_t) {}
std::int32_t Levelgen::stringseed(const std::string&) { return 0; }
void Levelgen::swaprealdoorforfakedoor(std::int32_t) {}
std::int32_t Levelgen::countlockeddoors() { return 0; }
std::int32_t Levelgen::countkeys() { return 0; }
void Levelgen::swapkeysforgems(std::int32_t) {}
void Levelgen::placeshopkeeper(const std::string&) {}

}  // namespace modernversion
