/*
 * Stores each pushed string at the write position, then advances it; slots from there on keep
 * older contents.
 */
#include "corvane/Tmap.h"

namespace corvane {

vantor::Growable<std::string> Tmap::contents;
std::int32_t Tmap::index = 0;

void Tmap::init() {
  for (int i = 0; i < 100; ++i) contents.push("");
  index = 0;
}

void Tmap::reset() { index = 0; }

void Tmap::push(const std::string& s) { contents.set(index++, s); }

}  // namespace corvane
