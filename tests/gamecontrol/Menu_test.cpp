/*
 * Checks the menu boxes from three sides: the option list and colour codes a box opens with, the
 * message the player speaks on going back to the game, and the pixel rows its text covers. Menu,
 * Inventory and Game are driven through static state, so a test sets up a fixture before it
 * touches them. Drawing tests go through createmenu, then showtextbox, and reduce the picture to
 * the set of text rows holding ink. Two reference pictures cover what row sets can't show.
 */
#include "gamecontrol/Menu.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "corvane/Help.h"
#include "corvane/Obj.h"
#include "gamecontrol/Drawfixture.h"
#include "gamecontrol/Game.h"
#include "gamecontrol/Inventory.h"
#include "support/Golden.h"
#include "support/Ink.h"

using drawfixture::drawn;
using drawfixture::Drawnfloor;
using gamecontrol::Game;
using gamecontrol::Inventory;
using gamecontrol::Menu;
using kindfixture::ent;

namespace {

// The item table with First Aid Kit, Tazer (the equipped gadget) and Pistol
// carried, in that order, and fresh menus.
struct Carrying {
  Carrying() {
    Menu::init();
    Inventory::init();
    // Handed over in another order than the one the inventory box lists, so the expected listing
    // can't simply echo the order of giving. The numbers are amounts: the item screen shows x8 for
    // the Tazer and x2 for the First Aid Kit.
    Inventory::giveitem("Tazer", 8);
    Inventory::giveitem("Pistol", 4);
    Inventory::giveitem("First Aid Kit", 2);
    Inventory::setequippedgadget("Tazer", false);
  }
};

// Reads only the first menusize slots, because menuoptions has a fixed 120 and the rest are not
// part of the open box.
std::vector<std::string> options() {
  std::vector<std::string> all;
  for (std::int32_t i = 0; i < Menu::menusize; ++i) all.push_back(Menu::menuoptions[i]);
  return all;
}

std::vector<std::int32_t> colours() {
  std::vector<std::int32_t> all;
  for (std::int32_t i = 0; i < Menu::menusize; ++i) all.push_back(Menu::menucol[i]);
  return all;
}

// The 12-pixel text rows of the screen that hold text. A printed line's ink starts
// 5 pixels into its row and its descenders reach 2 pixels into the next.
std::set<std::int32_t> inkedrows(const platform::Pixels& p) {
  // Skipping the first 3 pixels of a row keeps the descenders of the line above from counting. Row
  // 7, for example, is searched from 87 up to 96. The min keeps a cut-off last row inside the
  // picture.
  std::set<std::int32_t> rows;
  for (std::int32_t row = 0; row * 12 < p.height; ++row)
    if (testsupport::inkin(p, row * 12 + 3, std::min(row * 12 + 12, p.height)).any()) rows.insert(row);
  return rows;
}

// The open box's text over black, on the running engine in the game's font.
struct Shownbox : Drawnfloor, Carrying {
  // Bases are built in the order listed, so Drawnfloor is ready before Carrying resets the menus
  // and fills the inventory.
  Shownbox() : Drawnfloor(floorfixture::open(4, 4)) { corvane::Help::slowsine = 0; }
  platform::Pixels show(const std::string& name) {
    // Opening a box puts the selection back to 0, so show can only draw the first option selected.
    // Tests that need another one set currentmenu after createmenu and draw directly.
    Menu::createmenu(name);
    return drawn(Menu::showtextbox);
  }
};

}  // namespace

TEST(Menu, InitGivesRoomForOneHundredAndTwentyOptions) {
  Menu::init();
  EXPECT_EQ(Menu::menuoptions.length(), 120);
  EXPECT_EQ(Menu::menucol.length(), 120);
  EXPECT_EQ(Menu::menusize, 0);
  EXPECT_EQ(Menu::showscript, "none");
}

TEST(Menu, CreateMenuOpensTheNamedBoxOnItsFirstOption) {
  struct Case {
    std::string name;
    std::vector<std::string> options;
    std::vector<std::int32_t> colours;
  };
  const Case cases[] = {
      {"drink_question", {"Drink", "Don't drink"}, {0, 0}},
      {"destroyletter", {"Yes", "No"}, {0, 0}},
      {"gameoptions", {"Open inventory", "back"}, {0, 0}},
      {"inventory", {"First Aid Kit", "Tazer (equipped)", "Pistol", "back"}, {0, 2, 0, 0}},
      {"pellam", {""}, {0}},
      {"pellamletter", {""}, {0}},
  };
  Carrying carrying;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Leftovers from an earlier box. Slot 119 lies beyond the options of every case, so it shows
    // that the whole colour array is cleared and not just the slots in use.
    Menu::currentmenu = 3;
    for (std::int32_t i : {1, 5, 119}) Menu::menucol.set(i, 1);
    Menu::createmenu(c.name);
    EXPECT_EQ(Menu::showscript, c.name);
    EXPECT_EQ(options(), c.options);
    EXPECT_EQ(colours(), c.colours);
    EXPECT_EQ(Menu::currentmenu, 0);
    EXPECT_EQ(Menu::menucol[119], 0) << "every code cleared";
  }
  Inventory::setequippedgadget("none", false);
  Menu::createmenu("inventory");
  EXPECT_EQ(options()[1], "Tazer") << "nothing equipped, nothing marked";

  Inventory::currentletter = "x";
  Menu::currentmenu = 2;
  Inventory::reloadinventory();
  // Unlike createmenu, a reload of the list keeps the player's selection.
  EXPECT_EQ(Menu::currentmenu, 2);
}

TEST(Menu, BackToGameHasThePlayerAnnounceTheChangedEquipment) {
  struct Case {
    bool weapon, gadget;
    std::string says;
  };
  const Case cases[] = {
      {true, true, " Equipped Pistol and Tazer! "},
      {true, false, " Equipped Pistol! "},
      {false, true, " Equipped Tazer! "},
      {false, false, ""},
  };
  kindfixture::Freshpool pool;
  Carrying carrying;
  Inventory::setequippedweapon("Pistol", false);
  const std::int32_t player = corvane::Obj::createentity(1, 1, "player");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.says);
    // Emptied each round, so that the last case, which expects silence, can't see the Tazer text
    // of the case before it.
    ent(player).message = "";
    Menu::textmode = 1;
    Inventory::changedequippedweapon = c.weapon;
    Inventory::changedequippedgadget = c.gadget;
    // Set in every case although no expected text mentions armour: the flag is cleared without
    // being announced.
    Inventory::changedequippedarmor = true;
    Menu::backtogame();
    EXPECT_EQ(Menu::textmode, 0);
    EXPECT_FALSE(Inventory::changedequippedweapon);
    EXPECT_FALSE(Inventory::changedequippedgadget);
    EXPECT_FALSE(Inventory::changedequippedarmor);
    EXPECT_EQ(ent(player).message, c.says);
    if (c.says.empty()) continue;
    EXPECT_EQ(ent(player).messagecol, "player");
    EXPECT_EQ(ent(player).messagedelay, 120);
  }
  ent(player).active = false;
  Inventory::changedequippedgadget = true;
  Menu::backtogame();
  EXPECT_FALSE(Inventory::changedequippedgadget) << "without a player nobody speaks";
}

TEST(Menu, TextsStandOnTheirRows) {
  struct Case {
    std::string name;
    std::set<std::int32_t> rows;
  };
  const Case cases[] = {
      {"pellam", {7, 9, 10, 11}},
      {"pawnshop2", {9, 10}},
      {"storeroomletter", {9, 11}},
      {"drink_yes2", {8, 9, 11}},
      {"npctest", {8, 9, 10}},
      {"error", {7}},
      {"nosuchbox", {}},
      // Three description lines, the middle one empty.
      {"readnow", {7, 10, 12}},
  };
  Shownbox box;
  ASSERT_TRUE(box.booted);
  // The readnow box takes its text from the item that carries this letter, so this must be set
  // before the box is drawn.
  Inventory::currentletter = "pellamletter";
  for (const Case& c : cases) EXPECT_EQ(inkedrows(box.show(c.name)), c.rows) << c.name;
  Inventory::currentletter = "noletter";
  EXPECT_EQ(inkedrows(box.show("readnow")), std::set<std::int32_t>{}) << "a letter no item carries";
}

TEST(Menu, LettersTypeThemselvesOutWithoutShifting) {
  struct Case {
    // One character falls due for every 3 units: 2 gives none, 3 gives one, 105 gives 35. At 144
    // the 48 characters are the 34 and the 14 blanks, so only 147 brings ink to row 6.
    std::int32_t lettertime;
    std::set<std::int32_t> rows;
    bool firstwhole;
  };
  // 34 characters on the first line, 14 blanks on the second: at 105, 35 characters
  // are due, the first line whole and one blank.
  const Case cases[] = {
      {0, {}, false}, {2, {}, false}, {3, {4}, false}, {105, {4}, true}, {144, {4}, true}, {147, {4, 6}, true},
  };
  Shownbox box;
  ASSERT_TRUE(box.booted);
  // 102 / 3 = 34 characters, exactly the first line, which serves as the reference for both edges.
  // Pixels 48 to 60 are text row 4.
  Game::lettertime = 102;
  const testsupport::Ink whole = testsupport::inkin(box.show("pellamletter"), 48, 60);
  for (const Case& c : cases) {
    SCOPED_TRACE("lettertime " + std::to_string(c.lettertime));
    Game::lettertime = c.lettertime;
    const platform::Pixels p = box.show("pellamletter");
    EXPECT_EQ(inkedrows(p), c.rows);
    if (c.rows.empty()) continue;
    const testsupport::Ink first = testsupport::inkin(p, 48, 60);
    // The left edge has to match even with a single character out, so a line takes its place by
    // its full width and not by the part typed so far.
    EXPECT_EQ(first.left, whole.left);
    EXPECT_EQ(first.right == whole.right, c.firstwhole);
  }
  Game::lettertime = 10000;
  EXPECT_EQ(inkedrows(box.show("alpha_startup")), (std::set<std::int32_t>{7, 9, 10, 11, 13, 14}));
  EXPECT_EQ(inkedrows(box.show("alpha_secret")), (std::set<std::int32_t>{7, 9, 10, 12}));
}

TEST(Menu, TheItemScreenDescribesTheSelectedEntryByItsType) {
  Shownbox box;
  ASSERT_TRUE(box.booted);
  Menu::createmenu("inventory");
  struct Case {
    std::int32_t selected;
    std::set<std::int32_t> rows;
  };
  const Case cases[] = {
      {0, {1, 6, 8}},        // First Aid Kit: ITEM, one line, x2
      {1, {0, 1, 5, 6, 8}},  // Tazer: GADGET and the hint, NON LETHAL, two lines, CHARGE: x8
      {3, {}},               // back
  };
  for (const Case& c : cases) {
    // Moves the selection without reopening the box, as createmenu would reset it to 0.
    Menu::currentmenu = c.selected;
    EXPECT_EQ(inkedrows(drawn(Menu::showtextbox)), c.rows) << "option " << c.selected;
  }
}

TEST(Menu, GoldenHalfTypedLetterAndItemScreen) {
  Shownbox box;
  ASSERT_TRUE(box.booted);
  Game::lettertime = 600;
  EXPECT_TRUE(matchesgolden(box.show("pellamletter"), "gamecontrol", "menu-pellamletter"));
  Menu::createmenu("inventory");
  // Entry 2 is the Pistol, the one entry the row test above leaves out.
  Menu::currentmenu = 2;
  EXPECT_TRUE(matchesgolden(drawn(Menu::showtextbox), "gamecontrol", "menu-itemscreen"));
}
