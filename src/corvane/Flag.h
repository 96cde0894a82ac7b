#pragma once
// Named true/false flags for the dialogue scripts. A name gets a slot the first
// time it is set and keeps it; a name never set reads false.

#include <cstdint>
#include <string>
#include <unordered_map>

#include "vantor/Lang.h"

namespace corvane {

struct Flag {
  static vantor::Growable<std::int32_t> flags;
  static std::unordered_map<std::string, std::int32_t> flagindex;
  static std::int32_t numflag;

  static void init();
  static void resetflags();
  static bool istrue(const std::string& name);
  static bool isfalse(const std::string& name) { return !istrue(name); }
  static void settrue(const std::string& name) { store(name, 1); }
  static void setfalse(const std::string& name) { store(name, 0); }

 private:
  static void store(const std::string& name, std::int32_t value);
};

}  // namespace corvane
