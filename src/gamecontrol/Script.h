#pragma once
// The dialogue script interpreter. For now the loaded script's lines and the sink
// through which script sources deliver them.

#include <cstdint>
#include <string>

#include "vantor/Lang.h"

namespace gamecontrol {

struct Script {
  // The lines of the loaded script from index 0; only the first scriptlength count.
  static vantor::Growable<std::string> commands;
  static std::int32_t scriptlength;
  // A dialogue script is running; the rules' fade logic waits for it.
  static bool running;

  // Appends one line to the script being loaded.
  static void s(const std::string& line);
  // Stub until the dialogue interpreter exists: it will load the named script from
  // its file or the built-in scripts and start it.
  static void load(const std::string& name);
};

}  // namespace gamecontrol
