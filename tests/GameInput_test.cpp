// The keyboard in play: which held direction wins, moves into walls and locked
// doors, waits, the number keys, the shops' answers and restarting.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameInput.h"
#include "Scenefixture.h"
#include "corvane/Ent_generic.h"
#include "corvane/Help.h"
#include "corvane/Textbox.h"
#include "gamecontrol/Game.h"
#include "gamecontrol/Itemfloor.h"
#include "gamecontrol/Script.h"
#include "modernversion/Itemstats.h"
#include "modernversion/Modern.h"
#include "support/Turnkit.h"

using corvane::Help;
using gamecontrol::Game;
using modernversion::Itemstats;
using modernversion::Modern;
using scenefixture::down;
using scenefixture::tap;
using scenefixture::up;
using scenefixture::update;
using vantor::Key;

namespace {

// The scene in play on an item floor, three empty usable slots and the drop entry.
struct Play {
  // Members are built in this order and the constructor body runs last, so the values it sets
  // replace any that the scene or the floor left in the game's shared state.
  scenefixture::Scene scene;
  itemfloor::Floor floor;
  testsupport::Recorder heard;
  explicit Play(const itemfloor::Rows& rows) : floor(rows) {
    Game::health = 3;
    Modern::inventoryslots = 3;
    Modern::inventory.clear();
    Modern::inventory_num.clear();
    // Indexes 0 to 2 are the usable slots and index 3 is the drop entry. Both lists grow together,
    // because one index addresses an item and its number.
    for (int i = 0; i < 4; ++i) {
      Modern::inventory.push("");
      Modern::inventory_num.push(0);
    }
  }
  config::Entclass& player() const { return floor.ent(floor.player); }
  // Updates until the turn comes back to the player, at most a few turns' worth.
  static void finishturn() {
    for (int i = 0; i < 20 && Game::turn != "playermove"; ++i) update();
  }
};

// The player starts at column 3 with two free cells on either side, so a step to the right ends at
// column 4.
const itemfloor::Rows OPEN = {
    "#######",
    "#.....#",
    "#..@..#",
    "#.....#",
    "#######",
};

}  // namespace

TEST(GameInput, TheNewestHeldDirectionWinsTiesGoUpDownLeftRight) {
  scenefixture::Scene scene(Game::TITLEMODE);
  ASSERT_NE(scene.main, nullptr);
  struct Step {
    std::vector<Key> pressed, released;
    std::string direction;
    // Updates for which up has been held, by UP or W, whichever is longer; -1 when neither is
    // down. With W down for three updates and UP for one it is 3, and letting go of W leaves UP's
    // own count of 2.
    int upheld;
  };
  struct Case {
    const char* name;
    std::vector<Step> steps;
  } cases[] = {
      {"right held, then up, then up let go",
       {{{Key::RIGHT}, {}, "right", -1}, {{Key::UP}, {}, "up", 1}, {{}, {}, "up", 2}, {{}, {Key::UP}, "right", -1}}},
      {"up and left in one update", {{{Key::UP, Key::LEFT}, {}, "up", 1}, {{}, {}, "up", 2}}},
      {"W held, then UP: the longer hold counts",
       {{{Key::W}, {}, "up", 1}, {{}, {}, "up", 2}, {{Key::UP}, {}, "up", 3}, {{}, {Key::W}, "up", 2}}},
      {"nothing held", {{{}, {}, "", -1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const Step& step : c.steps) {
      // All key changes of a step happen before its single update, so keys pressed together get
      // the same count and the fixed order decides between them.
      for (Key key : step.pressed) down(key);
      for (Key key : step.released) up(key);
      update();
      GameInput::getkeypriority();
      EXPECT_EQ(GameInput::lastpressed, step.direction);
      EXPECT_EQ(GameInput::heldkeys[0], step.upheld);
    }
    // A case can end with a key still down, as the first does with RIGHT. The update after the
    // release lets the counts fall back before the next case.
    for (Key key : {Key::UP, Key::DOWN, Key::LEFT, Key::RIGHT, Key::W}) up(key);
    update();
  }
}

TEST(GameInput, ALockedDoorIsRemarkedOncePerPressAndCostsNoTurn) {
  Play play({
      "#####",
      "#@L.#",
      "#####",
  });
  ASSERT_NE(play.scene.main, nullptr);
  // Without a key the door stays locked, so the player stays at column 1.
  Game::keys = 0;
  down(Key::RIGHT);
  // The key stays down for six updates, yet one message and one sound are expected.
  update(6);
  EXPECT_EQ(play.player().dir, Help::RIGHT);
  EXPECT_EQ(play.player().xp, 1);
  EXPECT_EQ(Game::turn, "playermove");
  play.heard.noticemessages();
  EXPECT_EQ(play.heard.messages, std::vector<std::string>{std::to_string(play.floor.player) + ": It's locked... "});
  EXPECT_EQ(play.heard.sounds, std::vector<std::string>{"lockeddoor"});
  up(Key::RIGHT);
  // The release needs an update of its own, so that the tap after it counts as a fresh press and
  // the sound comes a second time.
  update();
  tap({Key::RIGHT});
  EXPECT_EQ(play.heard.sounds, (std::vector<std::string>{"lockeddoor", "lockeddoor"}));
}

TEST(GameInput, AWallTurnsThePlayerAndNothingElse) {
  Play play({
      "####",
      "#@.#",
      "####",
  });
  ASSERT_NE(play.scene.main, nullptr);
  // Facing right beforehand makes the turn to the left visible.
  play.player().dir = Help::RIGHT;
  tap({Key::LEFT});
  EXPECT_EQ(play.player().dir, Help::LEFT);
  EXPECT_EQ(play.player().animated > 0, true);
  EXPECT_EQ(Game::turn, "playermove");
  EXPECT_TRUE(play.heard.sounds.empty());
  EXPECT_EQ(Game::messagedelay, 0);
}

TEST(GameInput, AHeldActionKeyWaitsEveryTurnAlsoWithADirection) {
  for (bool withdirection : {false, true}) {
    SCOPED_TRACE(withdirection ? "space and right" : "space alone");
    Play play(OPEN);
    ASSERT_NE(play.scene.main, nullptr);
    down(Key::SPACE);
    if (withdirection) down(Key::RIGHT);
    int turns = 0;
    for (int i = 0; i < 20; ++i) {
      // The turn is sampled before the update, so a wait is counted only when that update takes
      // the turn away from the player. Three or more within 20 updates show that holding the key
      // is enough.
      const bool waiting = Game::turn == "playermove";
      update();
      if (waiting && Game::turn != "playermove") ++turns;
    }
    EXPECT_GE(turns, 3);
    // Still the starting column: waiting wins over the held direction.
    EXPECT_EQ(play.player().xp, 3);
    up(Key::SPACE);
    up(Key::RIGHT);
    update();
  }
}

TEST(GameInput, AFreshActionKeyClosesTheBoxAScriptWaitsOnWithoutATurn) {
  Play play(OPEN);
  ASSERT_NE(play.scene.main, nullptr);
  // These flags stand for a script that is paused on a text box; no script has to be loaded.
  gamecontrol::Script::running = true;
  gamecontrol::Script::pausescript = true;
  tap({Key::Z});
  EXPECT_FALSE(gamecontrol::Script::pausescript);
  EXPECT_EQ(Game::turn, "playermove");
}

TEST(GameInput, NumberKeysPastTheUsableSlotsArePassedOver) {
  Play play(OPEN);
  ASSERT_NE(play.scene.main, nullptr);
  // FOUR is index 3, the drop entry, and FIVE lies past the list. With three usable slots neither
  // does anything.
  tap({Key::FOUR, Key::FIVE});
  EXPECT_EQ(Game::messagedelay, 0);
  EXPECT_EQ(Modern::currentslot, 0);
  // FOUR is skipped without ending the search, so TWO still counts. currentslot is an index, hence
  // 1, while the message counts slots from 1.
  tap({Key::FOUR, Key::TWO});
  EXPECT_EQ(Modern::currentslot, 1);
  EXPECT_EQ(Game::message, "NO ITEM EQUIPPED IN SLOT 2...");
  EXPECT_EQ(Game::messagecol, "flashing");
  EXPECT_EQ(Game::messagedelay, 119) << "120 updates, one of them gone in the same update";
  EXPECT_EQ(Game::turn, "playermove");
}

TEST(GameInput, AnItemUsedWhileATurnSlidesEndsThatTurnFirst) {
  Play play(OPEN);
  ASSERT_NE(play.scene.main, nullptr);
  Modern::inventory.set(0, "First Aid Kit");
  Game::health = 1;
  // The tap returns while the step is still sliding. The next key must finish that step, from
  // column 3 to 4, before the kit is used.
  tap({Key::RIGHT});
  ASSERT_EQ(Game::turn, "animatemove");
  tap({Key::ONE});
  EXPECT_EQ(play.player().xp, 4);
  EXPECT_EQ(Modern::inventory[0], "");
  EXPECT_GT(Game::health, 1);
  EXPECT_EQ(Modern::waitflash > 0, true) << "the item took the new turn";
}

namespace {

// A thing whose turn's end starts the end-of-level animation.
struct Trapdoor : corvane::Ent_generic {
  // The name has to match the kind given to createentity below.
  Trapdoor() { name = "trapdoor"; }
  void update(std::int32_t) override { Modern::endlevelanimationstate = 1; }
};

}  // namespace

TEST(GameInput, NoItemIsUsedWhenTheEndOfTheSlidingTurnEndsPlay) {
  struct Case {
    const char* name;
    void (*arrange)(itemfloor::Floor&);
  } cases[] = {
      {"an attack kills the player",
       [](itemfloor::Floor& floor) {
         // One health means a single hit kills. The step from column 1 to 2 brings the player next
         // to the alerted guard at column 3.
         Game::health = 1;
         floor.ent(floor.guard).state = Game::ALERTED;
         floor.ent(floor.guard).canattack = true;
       }},
      {"the end-of-level animation starts",
       [](itemfloor::Floor&) {
         kindfixture::registerkind<Trapdoor>();
         corvane::Obj::createentity(1, 1, "trapdoor");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Play play({
        "######",
        "#@.g.#",
        "######",
    });
    ASSERT_NE(play.scene.main, nullptr);
    Modern::inventory.set(0, "First Aid Kit");
    c.arrange(play.floor);
    tap({Key::RIGHT});
    ASSERT_EQ(Game::turn, "animatemove");
    tap({Key::ONE});
    // The second tap ended the sliding turn, since the turn is the player's again, but the kit is
    // still in its slot.
    EXPECT_EQ(Modern::inventory[0], "First Aid Kit");
    EXPECT_EQ(Game::turn, "playermove");
  }
}

TEST(GameInput, ShopsSellForExactGemsAndRefuseTooFew) {
  struct Case {
    const char* name;
    const char* mode;
    // Offset from the price: 0 is exactly enough, -1 is one gem short.
    std::int32_t cash;
    Key choice;
    // popupstate after the answer. Too few gems give 3 whether the player accepts or declines; a
    // sale or a plain refusal gives 2.
    std::int32_t state;
    std::string sound;
    bool sold;
  } cases[] = {
      {"item shop, exact gems", "itemshopkeeper", 0, Key::UP, 2, "collectitem", true},
      {"item shop, too few gems, declined", "itemshopkeeper", -1, Key::RIGHT, 3, "lockeddoor", false},
      {"item shop, declined", "itemshopkeeper", 0, Key::DOWN, 2, "lockeddoor", false},
      {"key shop, exact gems", "shopkeeper", 0, Key::LEFT, 2, "collectkey", true},
      {"key shop, too few gems, bought", "shopkeeper", -1, Key::LEFT, 3, "lockeddoor", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Play play({
        "#####",
        "#@n.#",
        "#####",
    });
    ASSERT_NE(play.scene.main, nullptr);
    Modern::popupitem = &Itemstats::get("First Aid Kit");
    // The key price is read from keygemrate just below, so it has to be updated first.
    Modern::updatekeygemrate();
    const std::int32_t price = std::string(c.mode) == "shopkeeper" ? Modern::keygemrate : Modern::popupitem->cost;
    Game::cash = price + c.cash;
    Game::keys = 0;
    Modern::currentshopkeeper = play.floor.shopkeeper;
    Modern::popup(c.mode, Modern::popupitem);
    // Puts the pop-up straight into state 1 with its lerp at popupspeed, so no updates are spent
    // on opening it before the answer.
    Modern::popupstate = 1;
    Modern::popuplerp = Modern::popupspeed;
    // The arrow picks the answer and SPACE confirms it, in separate taps.
    tap({c.choice});
    tap({Key::SPACE});
    EXPECT_EQ(Modern::popupstate, c.state);
    ASSERT_FALSE(play.heard.sounds.empty());
    EXPECT_EQ(play.heard.sounds.back(), c.sound);
    // A sale at the exact price leaves nothing; any other answer leaves the cash untouched.
    EXPECT_EQ(Game::cash, c.sold ? 0 : price + c.cash);
    EXPECT_EQ(Game::keys, c.sold ? 1 : 0) << "an item bought also brings a key";
    if (c.sold && c.state == 2 && std::string(c.mode) == "itemshopkeeper") {
      EXPECT_EQ(Modern::inventory[0], "First Aid Kit");
      EXPECT_EQ(play.floor.ent(play.floor.shopkeeper).name, "sold out");
    }
  }
}

TEST(GameInput, RestartIsIgnoredWithAPopUpOpenAndWorksDuringTheStairsAndAfterDeath) {
  Play play(OPEN);
  ASSERT_NE(play.scene.main, nullptr);
  Modern::popup("newitem", &Itemstats::get("First Aid Kit"));
  tap({Key::R});
  EXPECT_EQ(Modern::endlevelanimationstate, 0);
  Modern::popupwindow = false;
  update();

  // A value well above 3 tells a restarted count from one that simply ran on from 9.
  Modern::endlevelanimationstate = 9;
  Modern::endlevelanimationaction = "next";
  tap({Key::R});
  EXPECT_EQ(Modern::endlevelanimationaction, "restart");
  EXPECT_LE(Modern::endlevelanimationstate, 3) << "the count started again from 1";
  ASSERT_FALSE(play.heard.sounds.empty());
  EXPECT_EQ(play.heard.sounds.back(), "restart");

  // Clears the first restart, so that the checks below can only pass through the tap after death.
  Modern::endlevelanimationstate = 0;
  Modern::endlevelanimationaction = "";
  Game::health = 0;
  // Gives the game one update with no health left before R is pressed.
  update();
  tap({Key::R});
  EXPECT_EQ(Modern::endlevelanimationaction, "restart");
  EXPECT_GE(Modern::endlevelanimationstate, 1);
}
