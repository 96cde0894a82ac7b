#pragma once
// The dialogue script interpreter: plain scripts of one command per line that set
// and test flags, play music and sounds, shake, flash and fade the screen, change
// rooms and show speech in typed text boxes over characters, pausing until the
// player dismisses each box.
//
// A line is split into words at "(", ")" and ","; blanks vanish wherever they
// stand, and a word ended by a separator is lower-cased while the line's last word
// keeps its case. "say", "talk", "speaker" and "call" take the whole text between
// the line's first "(" and last ")" as their one argument. After a "say" line every
// line is text of the speech box until a line that starts with "}".
//
// Lines run one after another in the same update until the script ends, a delay
// is set or a speech box waits for the player.

#include <cstdint>
#include <string>

#include "vantor/Lang.h"

namespace gamecontrol {

struct Script {
  // The lines of the loaded script from index 0; only the first scriptlength count.
  static vantor::Growable<std::string> commands;
  static std::int32_t scriptlength;
  // The line to run next.
  static std::int32_t position;
  // A dialogue script is running; the rules' fade logic and the play input wait for it.
  static bool running;
  // Updates to wait before the next line.
  static std::int32_t scriptdelay;
  // A speech box waits for the player to dismiss it.
  static bool pausescript;
  // The lines being read are the text of a speech box.
  static bool parsetext;
  // The name the last "say" gave.
  static std::string speaker;
  // The words of the current line. Never cleared: a line overwrites only as many
  // slots as it has words, so a line without words runs the previous one again.
  static vantor::Growable<std::string> words;
  static std::int32_t numwords;
  static std::string tempword;
  static std::string currentletter;
  // The player may act; nothing takes it away.
  static bool hascontrol;
  static vantor::Growable<std::string> txt;

  static void init();
  // "hardcoded" loads its one line that does nothing; any other name comes from
  // scripts/<name>.txt, else from the built-in scripts, else only the trace line
  // "Error: Can't find script <name>". Starts the script in every case; one with no
  // lines ends at the next update.
  static void load(const std::string& name);
  // Appends one line to the script being loaded.
  static void s(const std::string& line);
  static void add(const std::string& line);
  static bool loadexternalscript(const std::string& name);
  static void tokenize(const std::string& line);
  // Once per update, before the text boxes and the rules.
  static void runscript();
};

}  // namespace gamecontrol
