/*
 * Interprets a loaded script line by line. load rewinds the cursor, and s then fills the command
 * slots from the start; on each update runscript has tokenize split the current line into the
 * shared word slots and either adds it to the text box or runs the handler named by its first
 * word. Handlers return nothing: they steer the loop through position, scriptdelay, pausescript
 * and parsetext, which it checks again for every line. init has to come first, as it creates the
 * slots that lines and words are written into.
 */
#include "gamecontrol/Script.h"

#include <algorithm>
#include <array>
#include <functional>
#include <string_view>
#include <unordered_map>

#include "config/Scriptcache.h"
#include "corvane/Ent.h"
#include "corvane/Fileaccess.h"
#include "corvane/Flag.h"
#include "corvane/Help.h"
#include "corvane/Obj.h"
#include "corvane/Textbox.h"
#include "gamecontrol/Draw.h"
#include "vantor/Music.h"
#include "vantor/S.h"

namespace gamecontrol {

using corvane::Flag;
using corvane::Help;
using corvane::Obj;
using corvane::Textbox;

vantor::Growable<std::string> Script::commands;
std::int32_t Script::scriptlength = 0;
std::int32_t Script::position = 0;
bool Script::running = false;
std::int32_t Script::scriptdelay = 0;
bool Script::pausescript = false;
bool Script::parsetext = false;
std::string Script::speaker;
vantor::Growable<std::string> Script::words;
std::int32_t Script::numwords = 0;
std::string Script::tempword;
std::string Script::currentletter;
bool Script::hascontrol = true;
vantor::Growable<std::string> Script::txt;

namespace {

constexpr std::int32_t COMMANDLINES = 500;
constexpr std::int32_t WORDSLOTS = 100;

// Commands whose one argument is the whole bracket text, unsplit.
constexpr std::array<std::string_view, 4> BRACKETCOMMANDS = {"say", "talk", "speaker", "call"};

// Slots outlast their line, so a handler that reads more arguments than the line gave gets what
// earlier lines left there.
std::string word(std::int32_t n) { return Script::words[n]; }

// Text that does not parse as a number counts as 0.
std::int32_t number(std::int32_t n) { return vantor::parseint(word(n)).value_or(0); }

// The say line's speaker, or -1 when no entity bears the name.
std::int32_t speakerentity() { return Obj::getnpc(Script::speaker); }

// Opens the box and switches to text mode, so the lines that follow go into it until tokenize
// meets the closing brace. A speaker without an entity gets an empty first argument in place of
// its stringpara.
void say() {
  Script::speaker = word(1);
  const std::int32_t who = speakerentity();
  Textbox::createtextbox(who >= 0 ? corvane::ent(who).stringpara : "", 0, 0, Textbox::col);
  Script::parsetext = true;
}

void endsay() {
  // A box for a speaker no entity bears stays where it was made.
  if (!Script::speaker.empty())
    if (const std::int32_t who = speakerentity(); who >= 0) Textbox::textboxposition(who);
  Textbox::starttextbox();
  Script::parsetext = false;
  // Ends the loop in runscript after this line; position still moves on, so the script resumes
  // with the line after the box.
  Script::pausescript = true;
}

// Keys are lower case because tokenize lowers a command word that a separator ends. A command
// written without brackets keeps its case and has to be typed in lower case to be found.
const std::unordered_map<std::string, std::function<void()>>& commandtable() {
  static const std::unordered_map<std::string, std::function<void()>> table = {
      {"if",
       [] {
         if (!Flag::istrue(word(1))) return;
         Script::load(word(2));
         // The loop's step then lands on the new script's first line.
         Script::position -= 1;
       }},
      {"endif",
       [] {
         // In a script of 12 lines position becomes 12 and the loop steps it to 13, which is why
         // the end test there is >= and not ==.
         if (Flag::istrue(word(1))) Script::position = Script::scriptlength;
       }},
      {"settrue", [] { Flag::settrue(word(1)); }},
      {"setfalse", [] { Flag::setfalse(word(1)); }},
      {"fadeout",
       [] {
         Draw::fademode = Draw::FADE_OUT;
         if (!word(1).empty()) Draw::fadeaction = word(1);
       }},
      {"fadein", [] { Draw::fademode = Draw::FADE_IN; }},
      {"music", [] { vantor::Music::playsong(word(1)); }},
      {"sound", [] { vantor::Music::playsound(word(1)); }},
      {"delay", [] { Script::scriptdelay = number(1); }},
      {"flash", [] { Draw::flashlight = number(1); }},
      {"shake", [] { Draw::screenshake = number(1); }},
      {"changemap",
       [] {
         // The room does not change here: the destination is stored first, and the change is left
         // to the action named for the fade-out.
         Obj::activedoordest = word(1);
         Obj::doortox = number(2);
         Obj::doortoy = number(3);
         Draw::fademode = Draw::FADE_OUT;
         Draw::fadeaction = "changeroom";
       }},
      {"wait",
       [] {
         if (word(1) != "fade") return;
         if (Draw::fademode > Draw::FADED_OUT) {
           Script::scriptdelay = 2;
           // The loop's step lands on this same line again, so the wait repeats itself. The delay
           // of 2 drops to 1 at the end of this update and to 0 in the next, so the fade is looked
           // at every second update.
           Script::position -= 1;
         } else {
           Script::scriptdelay = 0;
         }
       }},
      {"say", say},
      {"endsay", endsay},
      {"textboxstyle", [] { Textbox::col = number(1); }},
  };
  return table;
}

// A first word without a handler does nothing, and the script goes on with the next line.
void runcommand() {
  const auto& table = commandtable();
  if (auto found = table.find(word(0)); found != table.end()) found->second();
}

bool runnable() { return Script::running && Script::scriptdelay < 1 && !Script::pausescript; }

}  // namespace

void Script::init() {
  speaker = "";
  parsetext = false;
  pausescript = false;
  for (std::int32_t k = 0; k < COMMANDLINES; ++k) commands.push("");
  for (std::int32_t k = 0; k < WORDSLOTS; ++k) {
    words.push("");
    txt.push("");
  }
  position = scriptlength = scriptdelay = 0;
  running = false;
  hascontrol = true;
}

void Script::load(const std::string& name) {
  // Both must be 0 before lines come in, as s writes at scriptlength. A script loaded by "if" thus
  // overwrites the running one from slot 0, and longer leftovers lie beyond the new length.
  position = 0;
  scriptlength = 0;
  parsetext = false;
  if (name == "hardcoded")
    s("talk(enter hardcoded scripts here, not in the generated script file!)");
  else if (!loadexternalscript(name) && !config::Scriptcache::localloadscript(name))
    vantor::trace("Error: Can't find script " + name);
  running = true;
}

void Script::s(const std::string& line) {
  commands.set(scriptlength, line);
  ++scriptlength;
}

void Script::add(const std::string& line) { s(line); }

bool Script::loadexternalscript(const std::string& name) { return corvane::Fileaccess::loadscriptfile(name); }

// "changemap(Tower, 3,4)" gives the four words "changemap", "tower", "3" and "4"; the closing
// bracket ends the last one, so nothing is left over for the tail.
void Script::tokenize(const std::string& line) {
  numwords = 0;
  tempword = "";
  if (parsetext) {
    words.set(0, line);
  } else {
    for (char c : line) {
      currentletter = std::string(1, c);
      if (c == '(' || c == ')' || c == ',') {
        if (numwords == 0 &&
            std::find(BRACKETCOMMANDS.begin(), BRACKETCOMMANDS.end(), tempword) != BRACKETCOMMANDS.end()) {
          // numwords is still 0 here, so the tail stores the command in slot 0 and the count ends
          // at 1 although slot 1 is filled. The comparison sees the word before lower-casing:
          // "Say(" is split at its commas like other lines.
          words.set(1, Help::getbrackets(line));
          break;
        }
        words.set(numwords, vantor::S::lowercase(tempword));
        ++numwords;
        tempword = "";
      } else if (c != ' ') {
        tempword += c;
      }
    }
    // The last word keeps its case; after a bracket text this is the command word again.
    if (!tempword.empty()) {
      words.set(numwords, tempword);
      ++numwords;
    }
  }
  // Clearing parsetext here makes runscript run "endsay" as a command instead of adding the line
  // as text. In text mode the line is stored untrimmed, so a blank before the brace leaves it
  // text.
  if (!word(0).empty() && word(0).front() == '}') {
    words.set(0, "endsay");
    parsetext = false;
  }
}

void Script::runscript() {
  while (runnable()) {
    if (position >= scriptlength) {
      running = false;
      break;
    }
    tokenize(commands[position]);
    if (parsetext)
      Textbox::addline(Help::trimspaces(word(0)));
    else
      runcommand();
    // Comes after the handler, so one that sets position has to aim one line short of its target.
    ++position;
  }
  // The update that sets a delay already counts: after "delay(3)" the next line runs three updates
  // later.
  if (scriptdelay > 0) --scriptdelay;
}

}  // namespace gamecontrol
