// The player's side of the run director: pick-ups into slots and the drop entry,
// closing the drop pop-up, using items from slots, key prices, reward screens and
// the inventory bar.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Logic.h"
#include "gamecontrol/Game.h"
#include "gamecontrol/Inventory.h"
#include "gamecontrol/Itemfloor.h"
#include "gamecontrol/Localworld.h"
#include "modernversion/AIDirector.h"
#include "modernversion/Itemstats.h"
#include "modernversion/Modern.h"
#include "support/Engine.h"
#include "support/Frame.h"
#include "support/Gamefont.h"
#include "support/Golden.h"
#include "vantor/Debug.h"
#include "vantor/Gfx.h"
#include "vantor/Music.h"

using gamecontrol::Inventory;
using modernversion::AIDirector;
using modernversion::Itemstats;
using modernversion::Modern;

namespace {

// Three usable slots and the drop entry, holding the given names with their counts.
struct Slots {
  std::vector<std::string> sounds;
  explicit Slots(std::vector<std::string> names = {"", "", "", ""}, std::vector<std::int32_t> counts = {0, 0, 0, 0}) {
    Itemstats::init();
    Modern::inventoryslots = 3;
    Modern::inventory.clear();
    Modern::inventory_num.clear();
    for (std::size_t i = 0; i < names.size(); ++i) {
      Modern::inventory.push(names[i]);
      Modern::inventory_num.push(counts[i]);
    }
    vantor::Music::onplaysound = [this](const std::string& name) { sounds.push_back(name); };
  }
};

std::vector<std::string> names() { return Modern::inventory.vec(); }
std::vector<std::int32_t> counts() { return Modern::inventory_num.vec(); }

void pickup(const std::string& name) { Modern::pickupitembyitemclass(Itemstats::get(name)); }

// The rules' pop-up logic, update by update, until the window has closed.
void closepopup() {
  Modern::popupstate = 2;
  for (int update = 0; update < 100 && Modern::popupwindow; ++update) Logic::dopopuplogic();
  ASSERT_FALSE(Modern::popupwindow);
}

}  // namespace

TEST(Modern, PickUpsFillTheFreeSlotsInOrderAndTheFirstBecomesSelected) {
  Slots slots;
  Modern::currentslot = 2;
  Modern::menuselection = 1;
  pickup("bomb");
  EXPECT_EQ(names(), (std::vector<std::string>{"Bomb", "", "", ""}));
  EXPECT_EQ(Modern::inventory_num[0], 1);  // four canisters, but not a multi-shot item
  EXPECT_EQ(Modern::currentslot, 0);
  EXPECT_TRUE(Modern::popupwindow);
  EXPECT_EQ(Modern::popupmode, "newitem");
  EXPECT_EQ(Modern::popupitem, &Itemstats::get("bomb"));
  EXPECT_EQ(Modern::currentitem, &Itemstats::get("bomb"));
  EXPECT_EQ(Modern::popupstate, 0);
  EXPECT_EQ(Modern::popuplerp, 0);
  EXPECT_EQ(Modern::menuselection, 0);

  Modern::currentslot = 2;
  pickup("pistol");
  EXPECT_EQ(names(), (std::vector<std::string>{"Bomb", "Pistol", "", ""}));
  EXPECT_EQ(Modern::inventory_num[1], 4);  // a multi-shot item comes with its typical count
  EXPECT_EQ(Modern::currentslot, 2);
  config::Entclass photograph;
  photograph.name = "PHOTOGRAPH";  // an item entity, named in any case
  Modern::pickupitem(photograph);
  EXPECT_EQ(Modern::inventory[2], "Photograph");
  EXPECT_EQ(slots.sounds, (std::vector<std::string>{"collectitem", "collectitem"}));  // treasure: no sound
  EXPECT_EQ(Modern::slotsfree(), 0);
}

TEST(Modern, AFullInventoryHoldsThePickUpInTheDropEntryUntilThePopUpCloses) {
  struct Case {
    std::int32_t chosen;
    std::vector<std::string> after;
    std::vector<std::int32_t> countsafter;
  };
  const Case cases[] = {
      {1, {"Bomb", "Skateboard", "Drill", ""}, {2, 3, 1, 3}},
      {3, {"Bomb", "Pistol", "Drill", ""}, {2, 4, 1, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chosen);
    Slots slots({"Bomb", "Pistol", "Drill", ""}, {2, 4, 1, 0});
    Modern::currentslot = 2;
    pickup("skateboard");
    EXPECT_EQ(Modern::inventory[3], "Skateboard");
    EXPECT_EQ(Modern::oldcurrentslot, 2);
    EXPECT_EQ(Modern::popupmode, "newitem_drop");
    EXPECT_EQ(Modern::slotsfree(), 0);  // the drop entry never counts
    Modern::currentslot = c.chosen;
    closepopup();
    EXPECT_EQ(names(), c.after);
    EXPECT_EQ(counts(), c.countsafter);
    EXPECT_EQ(Modern::currentslot, 2);
  }
}

TEST(Modern, APickUpOnARewardScreenUsesItsRewardUp) {
  struct Case {
    std::int32_t x, y;
    std::string* emptied;
  };
  for (const Case& c :
       {Case{49, 49, &Modern::itemtopleft}, Case{51, 49, &Modern::itemtopright}, Case{49, 51, &Modern::itembottomleft},
        Case{51, 51, &Modern::itembottomright}, Case{50, 49, nullptr}}) {
    SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
    Slots slots;
    AIDirector::outside = true;
    Modern::worldx = c.x;
    Modern::worldy = c.y;
    for (std::string* reward :
         {&Modern::itemtopleft, &Modern::itemtopright, &Modern::itembottomleft, &Modern::itembottomright})
      *reward = "helix wing";
    pickup("banana");  // whatever the screen's reward was
    for (std::string* reward :
         {&Modern::itemtopleft, &Modern::itemtopright, &Modern::itembottomleft, &Modern::itembottomright})
      EXPECT_EQ(*reward, reward == c.emptied ? "" : "helix wing");
  }
}

TEST(Modern, UsingAnItemFromASlot) {
  struct Case {
    const char* what;
    std::vector<std::string> before;
    std::vector<std::int32_t> countsbefore;
    std::int32_t slot;
    std::vector<std::string> after;
    std::vector<std::int32_t> countsafter;
  };
  const Case cases[] = {
      {"a gadget's last charge", {"Bomb", "Pistol", "Drill"}, {1, 4, 1}, 0, {"Pistol", "Drill", ""}, {4, 1, 0}},
      {"a gadget with charges left", {"Bomb", "", "Drill"}, {2, 0, 1}, 0, {"Bomb", "Drill", ""}, {1, 1, 0}},
      {"a usable item, whatever its count", {"", "Drill", "Bomb"}, {0, 3, 2}, 1, {"Bomb", "", ""}, {2, 0, 3}},
      {"a weapon", {"", "", "Sword"}, {0, 0, 6}, 2, {"Sword", "", ""}, {6, 0, 0}},
      {"treasure", {"", "Photograph", ""}, {0, 1, 0}, 1, {"Photograph", "", ""}, {1, 0, 0}},
      {"a letter", {"Letter from Pellam", "", "Bomb"}, {1, 0, 1}, 0, {"Letter from Pellam", "Bomb", ""}, {1, 1, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Slots slots(c.before, c.countsbefore);
    // The table has no weapon: a sword is one for this test.
    Itemstats::itemlist[static_cast<std::size_t>(Itemstats::get("sword").index)].type = Inventory::WEAPON;
    Modern::currentslot = c.slot;
    config::Entclass outsider;  // not in the pool: the gadget has no user to aim from
    Modern::useitem(outsider, c.before[static_cast<std::size_t>(c.slot)]);
    EXPECT_EQ(names(), c.after);
    EXPECT_EQ(counts(), c.countsafter);
    EXPECT_EQ(Modern::currentitem->name, c.before[static_cast<std::size_t>(c.slot)]);
  }
}

TEST(Modern, AGadgetIsAimedFromItsUsersRecordAndSpendsItsChargeEvenWithoutOne) {
  itemfloor::Floor floor({"#######", "#..@..#", "#######"});
  Slots slots({"Skateboard", "", "", ""}, {3, 0, 0, 0});
  Modern::currentslot = 0;
  Modern::useitem(floor.ent(floor.player), "skateboard");
  EXPECT_EQ(slots.sounds, (std::vector<std::string>{"shoot"}));
  EXPECT_EQ(Modern::inventory_num[0], 2);
  config::Entclass outsider;
  Modern::useitem(outsider, "skateboard");
  EXPECT_EQ(slots.sounds.size(), 1u);
  EXPECT_EQ(Modern::inventory_num[0], 1);
  EXPECT_EQ(Modern::inventory[0], "Skateboard");
}

TEST(Modern, KeysCostOneGemMoreForEachBoughtUpToFive) {
  const std::int32_t prices[] = {1, 2, 3, 4, 5, 5};
  for (std::int32_t level = 0; level < 6; ++level) {
    Modern::keygemratelevel = level;
    Modern::updatekeygemrate();
    EXPECT_EQ(Modern::keygemrate, prices[level]) << level;
  }
  for (std::int32_t level : {6, 40, -1}) {
    Modern::keygemrate = 5;
    Modern::keygemratelevel = level;
    Modern::updatekeygemrate();
    EXPECT_EQ(Modern::keygemrate, 5) << level;
  }
}

namespace {

constexpr std::uint32_t CLEAR = 0x203040;

struct Bar {
  testsupport::Gamefont font;
  Bar() {
    vantor::Gfx::loadtiles("terminal", 12, 12);
    gamecontrol::Localworld::init();
    vantor::Debug::clearlog();
  }
  platform::Pixels draw() {
    testsupport::frame([] { Modern::showitems(); }, static_cast<std::int32_t>(CLEAR));
    return testsupport::picture();
  }
};

// The columns in rows top to bottom - 1 holding a pixel of the colour, or any
// pixel but the clear colour.
std::vector<int> columns(const platform::Pixels& p, int top, int bottom, std::uint32_t colour = 0) {
  std::vector<int> found;
  for (int x = 0; x < p.width; ++x)
    for (int y = top; y < bottom; ++y) {
      const std::uint32_t pixel = p.at(x, y) & 0xFFFFFF;
      if (colour ? pixel == colour : pixel != CLEAR) {
        found.push_back(x);
        break;
      }
    }
  return found;
}

}  // namespace

TEST(Modern, TheInventoryBarShowsAMultiShotItemAGadgetAndAnEmptySlot) {
  ASSERT_TRUE(bootengine());
  Slots slots({"Pistol", "Bomb", "", ""}, {3, 2, 0, 0});
  Bar bar;
  EXPECT_TRUE(matchesgolden(bar.draw(), "modernversion", "inventorybar"));
}

TEST(Modern, TheInventoryBarsSlotsNumbersAndWaitKeySitAtTheRightOfTheScreen) {
  ASSERT_TRUE(bootengine());
  Slots slots;
  Bar bar;
  const std::int32_t h = vantor::Gfx::screenheight;
  gamecontrol::Game::messagedelay = 0;
  Modern::waitflash = 3;
  auto p = bar.draw();
  // Black slot frames from x 300 on, in the rows of the frames, right of the wait key.
  auto frames = columns(p, h - 24, h - 4);
  std::erase_if(frames, [](int x) { return x <= 290; });
  ASSERT_FALSE(frames.empty());
  EXPECT_EQ(frames.front(), 300);
  // Slot numbers left-aligned at 318, 346 and 374, in white.
  auto white = columns(p, h - 13, h, 0xFFFFFF);
  ASSERT_FALSE(white.empty());
  EXPECT_GE(white.front(), 318);
  EXPECT_LT(white.front(), 318 + 4);
  for (std::int32_t start : {346, 374})
    EXPECT_TRUE(std::any_of(white.begin(), white.end(), [&](int x) { return x >= start && x < start + 4; })) << start;
  // "Z - Wait" right-aligned to end at 288, brightened by the flash, which drops by a frame.
  auto wait = columns(p, h - 14, h, 0);
  std::erase_if(wait, [](int x) { return x >= 298; });
  ASSERT_FALSE(wait.empty());
  EXPECT_LE(wait.back(), 288);
  EXPECT_GE(wait.back(), 284);
  EXPECT_FALSE(columns(p, h - 14, h, 0xEBEBEB).empty());  // 3 x 5 + 220
  EXPECT_EQ(Modern::waitflash, 2);

  // Under a status message neither the text nor the flash's countdown.
  gamecontrol::Game::messagedelay = 10;
  p = bar.draw();
  auto hidden = columns(p, h - 14, h, 0);
  std::erase_if(hidden, [](int x) { return x >= 298; });
  EXPECT_TRUE(hidden.empty());
  EXPECT_EQ(Modern::waitflash, 2);
}

TEST(Modern, ABubbleIsThreeRoundedBoxesEachAPixelInsideTheLast) {
  ASSERT_TRUE(bootengine());
  testsupport::frame([] { Modern::drawbubble(10, 20, 30, 16, 0x00FF00, 0xFF0000, 0x0000FF); },
                     static_cast<std::int32_t>(CLEAR));
  auto p = testsupport::picture();
  auto at = [&](int x, int y) { return p.at(x, y) & 0xFFFFFF; };
  // Each box leaves its corner pixels to the one beneath.
  EXPECT_EQ(at(10, 20), CLEAR);
  EXPECT_EQ(at(11, 20), 0xFF0000u);
  EXPECT_EQ(at(11, 21), 0xFF0000u);
  EXPECT_EQ(at(12, 21), 0x00FF00u);
  EXPECT_EQ(at(12, 22), 0x00FF00u);
  EXPECT_EQ(at(13, 22), 0x0000FFu);
  EXPECT_EQ(at(37, 33), 0x00FF00u);
  EXPECT_EQ(at(36, 33), 0x0000FFu);
  EXPECT_EQ(at(39, 28), 0xFF0000u);
  EXPECT_EQ(at(40, 28), CLEAR);
}
