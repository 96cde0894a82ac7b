/*
 * Adding writes at position length, so after a clear the old entries are overwritten from 0
 * upward, and printing stops at that same count.
 */
#include "config/Numlist.h"

namespace config {

namespace {
constexpr int INITIALENTRIES = 30;
}

Numlist::Numlist() {
  for (int i = 0; i < INITIALENTRIES; ++i) list.push("");
}

void Numlist::add(const std::string& s) {
  list.set(length, s);
  ++length;
}

void Numlist::clear() { length = 0; }

std::string Numlist::printout() const {
  std::string text;
  for (std::int32_t i = 0; i < length; ++i) text += (i > 0 ? ", " : "") + list[i];
  return text.empty() ? "nothing" : text;
}

}  // namespace config
