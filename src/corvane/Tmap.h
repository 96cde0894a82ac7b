#pragma once
// A buffer of strings filled in order from a write position and read back by index.
// It has no upper limit: a push past the end grows it.

#include <cstdint>
#include <string>

#include "vantor/Lang.h"

namespace corvane {

struct Tmap {
  static vantor::Growable<std::string> contents;
  // The number of strings pushed since the last reset or init.
  static std::int32_t index;

  // Appends 100 empty strings, so a second call makes room for 100 more.
  static void init();
  // Keeps the strings; pushes overwrite them from the start.
  static void reset();
  static void push(const std::string& s);
};

}  // namespace corvane
