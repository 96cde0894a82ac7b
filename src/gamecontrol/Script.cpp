#include "gamecontrol/Script.h"

namespace gamecontrol {

vantor::Growable<std::string> Script::commands;
std::int32_t Script::scriptlength = 0;
bool Script::running = false;

void Script::s(const std::string& line) {
  commands.set(scriptlength, line);
  ++scriptlength;
}

void Script::load(const std::string&) {}

}  // namespace gamecontrol
