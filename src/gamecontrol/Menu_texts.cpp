// The texts of the boxes that replace the play view: fixed dialogue texts, letters
// that type themselves out, the letter notice and the item screen.

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "corvane/Help.h"
#include "gamecontrol/Draw.h"
#include "gamecontrol/Game.h"
#include "gamecontrol/Inventory.h"
#include "gamecontrol/Menu.h"
#include "gamecontrol/Menuitem.h"
#include "vantor/Col.h"
#include "vantor/Gfx.h"
#include "vantor/Text.h"

namespace gamecontrol {

using vantor::Col;
using vantor::Gfx;

namespace {

// Rows are given one by one so that a text can leave gaps: "pellam" uses 7, 9, 10 and 11, which
// keeps row 8 empty.
struct Textline {
  std::int32_t row;
  const char* text;
};

// Texts centred in white on their rows.
const std::vector<std::pair<std::string, std::vector<Textline>>>& fixedtexts() {
  static const std::vector<std::pair<std::string, std::vector<Textline>>> texts = {
      {"pellam",
       {{7, "Hey, I'm Pellam. Welcome to my world!"},
        {9, "There's not much out there right now."},
        {10, "You should probably just stick exploring"},
        {11, "the tower here."}}},
      {"pawnshop",
       {{7, "Welcome to my shop!"},
        {9, "If you come across anything useful out"},
        {10, "there, let me take a look at it. I might be"},
        {11, "able to give you a few quid for it."}}},
      {"pawnshop2", {{9, "Well, not really... Once you go up those"}, {10, "steps, there's no way back down. Hah!"}}},
      {"storeroomletter", {{9, "Wow, did you really just rob the storeroom?"}, {11, "Tut tut!"}}},
      {"drink_question", {{7, "Would you like to drink the"}, {8, "water from the fountain?"}}},
      {"drink_yes1",
       {{8, "You drink from the fountain."},
        {9, "Suddenly, every muscle in your"},
        {10, "body tightens. You feel like"},
        {11, "a teenager again."}}},
      {"drink_yes2",
       {{8, "Each time you drink from the"}, {9, "fountain, the effects diminish."}, {11, "Death is inevitable."}}},
      {"drink_no", {{9, "You step away from the fountain."}}},
      {"npctest",
       {{8, "I wish I'd never drank from"}, {9, "that damn fountain. I'm ready."}, {10, "Let me die in peace. "}}},
      {"destroyletter", {{7, "Destroy the letter?"}}},
      {"error", {{7, "ERROR! ERROR! ABORT! ABORT!"}}},
  };
  return texts;
}

constexpr std::int32_t WHITE = 0xFFFFFF;
constexpr std::int32_t GREY = 0x888888;

void centred(std::int32_t row, const std::string& text, std::int32_t col = WHITE) {
  Draw::terminalprint(Gfx::CENTER, row, text, col);
}

// A letter typed out by typeletter: line i is drawn on row firstrow + i, blank lines included.
struct Letter {
  std::vector<std::string> lines;
  std::int32_t firstrow;
  // Indexes into lines, counted from 0 with blank lines included, so a line inserted above them
  // shifts which text turns grey. In PELLAMLETTER 6 and 7 are the two bracketed lines.
  std::set<std::size_t> grey;
};

// Blank lines in a letter are real spaces because typeletter counts them: 14 blanks hold the
// typing back for 14 characters before the next paragraph, while an empty string causes no pause.
std::string blanks(std::size_t n) { return std::string(n, ' '); }

const Letter PELLAMLETTER{
    {"Hey! Thanks for playing the alpha!", blanks(14), "That's it for now. I'm aiming for 16 floors with a",
     "boss level in the final version, but right now I", "just have these 12 floors.", blanks(14),
     "(You can keep playing, but the 12th floor layout will", "just keep repeating. See how far you can get!)",
     blanks(14), "Please let me know what you think on my blog - I'm",
     "gonna release a final version just before the new year!", blanks(42) + "- Pellam"},
    4,
    {6, 7}};

const Letter ALPHASECRET{{"Hah! You left the map. Nice.", blanks(14), "If you do that in the final version, something",
                          "cool will happen. It's a secret. Don't tell anyone!", blanks(14),
                          "(for now, let's just take you to the next floor...)"},
                         7,
                         {5}};

const Letter ALPHASTARTUP{
    {"Hello! Thanks for playing the alpha of my new game!", blanks(21),
     "This is only a small taste of a game I hope to finish", "before the end of the year. If you run into any",
     "problems or have any suggestions, let me know!", "", "Send your thoughts and bug reports my way at",
     "feedback@quandrel.example"},
    7,
    {5, 6}};

// The letter's first int(lettertime / letterreadspeed) characters, blanks counted,
// each line centred by its whole width so that it stays put while it types.
void typeletter(const Letter& letter) {
  // With 40 characters due, PELLAMLETTER shows its first line of 34 whole and 6 of the 14 blanks
  // below it; shown then reaches 48 and the loop ends. The cast keeps the division from being done
  // in integers.
  const std::int32_t due = vantor::toint(static_cast<double>(Game::lettertime) / Game::letterreadspeed);
  std::int32_t shown = 0;
  for (std::size_t i = 0; i < letter.lines.size() && shown < due; ++i) {
    const std::string& whole = letter.lines[i];
    const auto length = static_cast<std::int32_t>(whole.size());
    const std::string part = length <= due - shown ? whole : whole.substr(0, static_cast<std::size_t>(due - shown));
    // Adds the full length even when the line was cut; a cut line is the last one drawn, since
    // shown then exceeds due.
    shown += length;
    Draw::letterterminalprint(Gfx::screenwidthmid - vantor::toint(vantor::Text::width(whole) * 0.5),
                              letter.firstrow + static_cast<std::int32_t>(i), part,
                              letter.grey.contains(i) ? GREY : WHITE);
  }
}

// The description of the letter being read, under "It's a letter.".
void readnow() {
  const std::int32_t item = Inventory::getitemlistnumfromletter(Inventory::currentletter);
  // Without this return a letter missing from the table would still get its heading, as record
  // accepts a negative number.
  if (item < 0) return;
  const Itemclass& letter = menuitem::record(item);
  const std::int32_t d = letter.descriptionsize;
  // The description ends on row 12 whatever its length, and the heading sits three rows above its
  // first line: with d = 3 the heading is on row 7 and the text on rows 10 to 12.
  centred(10 - d, "It's a letter.");
  for (std::int32_t i = 0; i < d; ++i) centred(13 - d + i, letter.description[static_cast<std::size_t>(i)]);
}

constexpr std::int32_t LABEL = 0x606060;  // 96, 96, 96
constexpr std::int32_t COUNT = 0xA4A4FF;  // 164, 164, 255
constexpr std::int32_t HINT = 0xAADDAA;

void lethality(const Itemclass& item) {
  if (!item.lethal) {
    Draw::rterminalprint(31, 1, "NON LETHAL", Col::rgb(96, 96, 255));
    return;
  }
  // Switches between a dull and a bright red by the remainder of slowsine: 40 % 32 is 8, so dull;
  // 52 % 32 is 20, so bright.
  Draw::rterminalprint(31, 1, "LETHAL",
                       corvane::Help::slowsine % 32 < 16 ? Col::rgb(128, 96, 96) : Col::rgb(255, 96, 96));
}

// The item screen's labels by item type; letters and maps have none.
void labels(const Itemclass& item, std::int32_t count) {
  // Weapons show no count; gadgets put theirs after multiname, and useables and treasures share
  // one case that shows the bare number.
  switch (item.type) {
    case Inventory::WEAPON:
      Draw::rterminalprint(31, 0, "WEAPON", LABEL);
      lethality(item);
      Draw::terminalprint(1, 0, "WALK INTO ENEMY TO USE WHEN EQUIPPED", HINT);
      break;
    case Inventory::GADGET:
      Draw::rterminalprint(31, 0, "GADGET", LABEL);
      lethality(item);
      Draw::rterminalprint(29, 8, item.multiname + ": x" + std::to_string(count), COUNT);
      Draw::terminalprint(1, 0, "PRESS SPACE TO USE WHEN EQUIPPED", HINT);
      break;
    case Inventory::USEABLE:
    case Inventory::TREASURE:
      Draw::rterminalprint(29, 1, "ITEM", LABEL);
      Draw::rterminalprint(29, 8, "x" + std::to_string(count), COUNT);
      break;
    default:
      break;
  }
}

// The selected entry's description ending on row 6 and its labels; nothing while
// "back" is selected.
void itemscreen() {
  // inventoryoptions adds "back" last, so index menusize - 1 is not a slot. With nothing carried
  // menusize is 1 and this returns at once, before any slot is read.
  if (Menu::currentmenu >= Menu::menusize - 1) return;
  const Itemclass& item = menuitem::inslot(Menu::currentmenu);
  const std::int32_t d = item.descriptionsize;
  // Counted up from the bottom row, so a longer text starts higher: d = 2 fills rows 5 and 6.
  for (std::int32_t i = 0; i < d; ++i) centred(7 - d + i, item.description[static_cast<std::size_t>(i)]);
  labels(item, Inventory::inventory_count[Menu::currentmenu]);
}

const std::vector<std::pair<std::string, std::function<void()>>>& drawnboxes() {
  static const std::vector<std::pair<std::string, std::function<void()>>> boxes = {
      {"pellamletter", [] { typeletter(PELLAMLETTER); }},
      {"alpha_secret", [] { typeletter(ALPHASECRET); }},
      {"alpha_startup", [] { typeletter(ALPHASTARTUP); }},
      {"readnow", readnow},
      {"inventory", itemscreen},
  };
  return boxes;
}

}  // namespace

// Looks showscript up in the fixed texts first and in the drawn boxes second, stopping at the
// first match, so a name present in both would show its fixed text. "gameoptions" is in neither:
// its menu has options but no text.
void Menu::showtextbox() {
  for (const auto& [name, lines] : fixedtexts())
    if (name == showscript) {
      for (const Textline& line : lines) centred(line.row, line.text);
      return;
    }
  for (const auto& [name, draw] : drawnboxes())
    if (name == showscript) {
      draw();
      return;
    }
}

}  // namespace gamecontrol
