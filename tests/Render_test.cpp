// The play view: the status line's pieces and flashes, the status message, the
// pop-up windows' texts and places, and a frame of every game state and text mode.

#include "Render.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "Logic.h"
#include "Renderfixture.h"
#include "gamecontrol/Menu.h"
#include "support/Logcapture.h"
#include "vantor/Col.h"

using gamecontrol::Game;
using gamecontrol::Menu;
using modernversion::AIDirector;
using modernversion::Modern;
using renderfixture::Screen;
using renderfixture::Shown;
using renderfixture::Texts;
using vantor::Col;
using vantor::Text;

namespace {

// Each call draws one real frame, so it also takes a step off the flash counters whose pieces
// show. Tests that read the counters must count these calls.
platform::Pixels drawnplayview() { return drawfixture::drawn(Render::gamerender); }

// The box round every pixel where the two pictures differ.
struct Box {
  // The limits start inside out, so the first differing pixel sets all four. Two equal pictures
  // leave right at INT_MIN and left at INT_MAX, which fails the lower bounds the tests put on
  // right and the upper bounds on left.
  int left = INT_MAX, right = INT_MIN, top = INT_MAX, bottom = INT_MIN;
};
Box difference(const platform::Pixels& a, const platform::Pixels& b) {
  Box box;
  // The size comes from a alone, so b must be at least as large.
  for (int y = 0; y < a.height; ++y)
    for (int x = 0; x < a.width; ++x)
      if (a.at(x, y) != b.at(x, y)) {
        box.left = std::min(box.left, x);
        box.right = std::max(box.right, x);
        box.top = std::min(box.top, y);
        box.bottom = std::max(box.bottom, y);
      }
  return box;
}

// How far a window of height h sits above its rest at the counter: twice its
// height at 0, as near as the curve's arithmetic comes.
std::int32_t lifted(std::int32_t h, std::int32_t counter) {
  // The value runs from 2 * h at counter 0 down to 0 at counter 20, rounded by the engine's own
  // toint so that a test can compare positions exactly.
  return vantor::toint(corvane::Lerp::to_value("back_out", 2 * h, 0, counter, 20));
}

// The whole string must match: "No way!" is not found in "> No way! <". The shop cases lean on
// this to tell a chosen line from an unchosen one.
bool drew(const Texts& texts, const std::string& text) { return texts.find(text) != nullptr; }

}  // namespace

TEST(Render, TheFloorLabelNamesTheFloorTheRooftopOrNothingOutside) {
  Screen screen;
  ASSERT_TRUE(screen.booted);
  struct Case {
    bool outside;
    std::int32_t floor;
    std::string label;
  };
  // The first case is on floor 16 too, the number that gives "ROOFTOP" in the second, so it shows
  // that being outside is decided before the floor is looked at.
  for (const Case& c : {Case{true, 16, "???"}, Case{false, 16, "ROOFTOP"}, Case{false, 1, "FLOOR 1/15"},
                        Case{false, 3, "FLOOR 3/15"}}) {
    AIDirector::outside = c.outside;
    AIDirector::floor = c.floor;
    Texts texts;
    drawnplayview();
    const Shown* label = texts.find(c.label);
    ASSERT_NE(label, nullptr) << c.label;
    EXPECT_EQ(label->x, 5);
    EXPECT_EQ(label->y, 227);
    EXPECT_EQ(label->col, Col::rgb(196, 196, 196));
  }
}

TEST(Render, TheFlashCountersRunDownOncePerDrawnFrameWhileTheirPieceShows) {
  Screen screen;
  ASSERT_TRUE(screen.booted);
  // All three start equal, so any difference after a frame comes from which pieces were drawn.
  // With no keys held the key piece is missing, and its counter must wait.
  Modern::hpflash = Modern::keyflash = Modern::gemflash = 5;
  Game::keys = 0;
  Game::cash = 2;
  {
    Texts texts;
    drawnplayview();
    EXPECT_EQ(texts.find("HP")->col, Col::rgb(245, 89, 89));
    // The gem count keeps its colour while its glyph flashes.
    EXPECT_EQ(texts.find("x2")->col, Col::rgb(255, 255, 128));
  }
  EXPECT_EQ(Modern::hpflash, 4);
  // Still 5 after a frame: without keys nothing was shown to flash, so the flash is kept for when
  // a key appears.
  EXPECT_EQ(Modern::keyflash, 5);
  EXPECT_EQ(Modern::gemflash, 4);

  // Three keys beside two gems keep the labels apart, "x3" against "x2". The key piece now shows,
  // and its counter goes from 5 to 4 while the others go from 4 to 3.
  Game::keys = 3;
  {
    Texts texts;
    drawnplayview();
    EXPECT_EQ(texts.find("x3")->col, Col::rgb(168, 255, 168));
  }
  EXPECT_EQ(Modern::hpflash, 3);
  EXPECT_EQ(Modern::keyflash, 4);
  EXPECT_EQ(Modern::gemflash, 3);
}

TEST(Render, WhileTheHealthFlashesTheHeartChangesAndTheEmptySlotsDoNot) {
  Screen screen;
  ASSERT_TRUE(screen.booted);
  // One heart leaves the second and third slots empty, so a flash that spilled over into them
  // would show up in the difference.
  Game::health = 1;
  // Taken before the flash is set, so that the flash is all that differs between the two frames.
  const platform::Pixels still = drawnplayview();
  Modern::hpflash = 5;
  const Box flashing = difference(still, drawnplayview());
  // "HP" and the heart in the first slot, at 89; the slots at 101 and 113 keep their look.
  EXPECT_GE(flashing.right, 89);
  EXPECT_LT(flashing.right, 101);
}

TEST(Render, AStatusMessageHidesTheStatusLineAndHoldsItsCounters) {
  Screen screen;
  ASSERT_TRUE(screen.booted);
  Game::keys = 2;
  Game::cash = 4;
  Modern::hpflash = Modern::keyflash = Modern::gemflash = 5;
  // The message's colour name also picks its font: "red" is drawn in the bold one, "kludge" in the
  // plain one.
  for (const auto& [colour, font] :
       {std::pair<std::string, std::string>{"red", "fffhomepagebold"}, {"kludge", "fffhomepage"}}) {
    Game::showmessage("The alarm!", colour, 30);
    Texts texts;
    drawnplayview();
    const Shown* message = texts.find("The alarm!");
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->font, font);
    EXPECT_EQ(message->align, Text::CENTER);
    // The text is centred in the width left of the three usable slots, 26 pixels each: (384 - 78)
    // * 0.5 = 153. The slot count comes from the fixture, so changing it there moves this.
    EXPECT_EQ(message->x, (384 - 3 * 26) * 0.5);
    EXPECT_EQ(message->y, 227);
    for (const char* hidden : {"FLOOR 3/15", "HP", "x2", "x4"}) EXPECT_FALSE(drew(texts, hidden)) << hidden;
    // The message is drawn centred, and the alignment is shared state: left at CENTER it would
    // shift whatever text is drawn next.
    EXPECT_EQ(Text::textalign, Text::LEFT);
  }
  // Two frames have been drawn by now and no counter has moved, so a flash hidden by a message
  // still plays in full afterwards.
  EXPECT_EQ(Modern::hpflash, 5);
  EXPECT_EQ(Modern::keyflash, 5);
  EXPECT_EQ(Modern::gemflash, 5);
}

TEST(Render, HeartsBeyondThreeContinuePastTheSlotsToTheRight) {
  Screen screen;
  ASSERT_TRUE(screen.booted);
  // The fixture starts with health 3, which fills the three slots at 89, 101 and 113.
  const platform::Pixels three = drawnplayview();
  Game::health = 5;
  const Box more = difference(three, drawnplayview());
  // Two more hearts, one in each of the next two cells.
  EXPECT_GE(more.left, 125);
  // Cells are 12 pixels wide, so the fourth heart lies in 125 to 136 and the fifth in 137 to 148.
  // The left edge of the change must fall in the one and the right edge in the other.
  EXPECT_LT(more.left, 137);
  EXPECT_GE(more.right, 137);
  EXPECT_LT(more.right, 137 + 12);
  EXPECT_GE(more.top, 228);
}

TEST(Render, ShopTextsByPriceGemsAndFreeSlots) {
  Screen screen;
  ASSERT_TRUE(screen.booted);
  struct Case {
    std::string mode;
    std::int32_t price, cash, state, selection;
    bool full;
    std::vector<std::string> shown, absent;
  };
  const std::string take = "Great, I'll take one! (cost: ";
  // In state 1 the first answer depends on the player: lack of room is reported before lack of
  // gems, and either refusal also removes "No way!". In state 2 the ordinary answers stay even
  // when they no longer apply, as with price 3 and cash 2. The selection puts "> <" round the
  // first answer at 0 and round the second at 1.
  const std::vector<Case> cases = {
      {"shopkeeper",
       1,
       5,
       1,
       0,
       false,
       {"Hello! Want some keys? I can help!", "I sell keys for just ", "1 GEM!", "> " + take + "1 GEM) <", "No way!"},
       {"> No way! <"}},
      {"shopkeeper", 2, 5, 1, 1, false, {"2 GEMS!", take + "2 GEMS)", "> No way! <"}, {"No way!"}},
      {"shopkeeper", 3, 2, 1, 0, false, {"> I can't afford that! <"}, {take + "3 GEMS)", "No way!"}},
      {"shopkeeper", 3, 2, 2, 0, false, {"> " + take + "3 GEMS) <", "No way!"}, {"> I can't afford that! <"}},
      {"itemshopkeeper",
       1,
       0,
       1,
       0,
       true,
       {"Can I interest you in this ", "> I don't have room for that! <"},
       {"> I can't afford that! <", "No way!"}},
      {"itemshopkeeper", 1, 0, 1, 0, false, {"It's yours for just ", "> I can't afford that! <"}, {"No way!"}},
      {"itemshopkeeper", 1, 0, 2, 0, true, {"No way!"}, {"> I don't have room for that! <"}},
      {"soldoutshopkeeper", 0, 0, 1, 0, false, {"Sorry, I've got nothing else to sell!", "> Oh, ok. <"}, {"No way!"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode + " price " + std::to_string(c.price) + " state " + std::to_string(c.state));
    // Full means the three usable slots are taken. The fourth entry is the drop entry and stays
    // empty in both cases.
    Screen::holding(c.full ? std::vector<std::string>{"Pistol", "Lightbulb", "Drill", ""}
                           : std::vector<std::string>{"", "", "", ""},
                    {1, 1, 1, 0});
    // This must come before the fields below, since the helper sets popupstate to 1 and would
    // overwrite the case's own state.
    Screen::popup(c.mode, "First Aid Kit");
    // This is the price of keys. An item's price comes from its cost in Itemstats, which the next
    // test checks.
    Modern::keygemrate = c.price;
    Game::cash = c.cash;
    Modern::popupstate = c.state;
    Modern::menuselection = c.selection;
    Texts texts;
    drawfixture::drawn(Render::showpopups);
    for (const std::string& text : c.shown) EXPECT_TRUE(drew(texts, text)) << text;
    for (const std::string& text : c.absent) EXPECT_FALSE(drew(texts, text)) << text;
    EXPECT_TRUE(drew(texts, "    Shopkeeper"));
    EXPECT_EQ(Text::textalign, Text::LEFT);
  }
}

TEST(Render, TheItemShopsPriceIsTheItemsCostInBoldAfterItsLead) {
  Screen screen;
  ASSERT_TRUE(screen.booted);
  Screen::popup("itemshopkeeper", "Pistol");
  Game::cash = 99;
  Texts texts;
  drawfixture::drawn(Render::showpopups);
  const std::int32_t cost = modernversion::Itemstats::get("Pistol").cost;
  // Built from the item's own cost, singular or plural, so rebalancing the item does not break the
  // test.
  const Shown* price = texts.find(std::to_string(cost) + (cost > 1 ? " GEMS!" : " GEM!"));
  ASSERT_NE(price, nullptr);
  EXPECT_EQ(price->font, "fffhomepagebold");
  EXPECT_EQ(price->col, gamecontrol::Draw::messagecol("player"));
  // The price is a separate drawing because its font differs from the lead's, so its place has to
  // be checked as well as its text.
  EXPECT_GT(price->x, texts.find("It's yours for just ")->x);
  EXPECT_TRUE(drew(texts, "Pistol?"));
}

TEST(Render, PopUpsDropInFromTwiceTheirHeightAboveAndRestOnTheMiddle) {
  Screen screen;
  ASSERT_TRUE(screen.booted);
  struct Case {
    std::string mode, item;
    std::int32_t lerp, state;
    std::string marker;
    double y;
  };
  // Checks the helper itself, since the expected places below are worked out with it: a shop
  // window 90 high starts about 180 above its rest.
  EXPECT_NEAR(lifted(90, 0), 180, 1);
  const std::int32_t d = modernversion::Itemstats::get("Helix Wing").descriptionsize;
  // The item window grows by 10 pixels for each unit of descriptionsize. The sum is even, so h / 2
  // below loses nothing.
  const std::int32_t h = 10 * d + 68;
  // A window rests with its middle at 120, and the marker sits 7 below the top in a shop and 5 in
  // an item window. The key shop, 90 high, gives 120 - 45 + 7 = 82 at rest and about -98 at
  // counter 0, above the screen. States 0 and 2 follow the same curve, and the drop window rests
  // 15 higher.
  for (const Case& c : {
           Case{"soldoutshopkeeper", "", 20, 1, "    Shopkeeper", 120 - 35 + 7},
           Case{"shopkeeper", "", 20, 1, "    Shopkeeper", 120 - 45 + 7},
           Case{"shopkeeper", "", 0, 0, "    Shopkeeper", 120.0 - 45 - lifted(90, 0) + 7},
           Case{"itemshopkeeper", "Helix Wing", 20, 1, "    Shopkeeper", 120 - 45 + 7},
           Case{"newitem", "Helix Wing", 20, 1, "Helix Wing", 120.0 - h / 2 + 5},
           Case{"newitem", "Helix Wing", 10, 2, "Helix Wing", 120.0 - h / 2 - lifted(h, 10) + 5},
           Case{"newitem", "Helix Wing", 0, 2, "Helix Wing", 120.0 - h / 2 - lifted(h, 0) + 5},
           Case{"newitem_drop", "Helix Wing", 20, 1, "Helix Wing", 120.0 - h / 2 - 15 + 5},
       }) {
    Screen::popup(c.mode, c.item);
    // Set after popup, which puts the counter at its end and the state at 1.
    Modern::popuplerp = c.lerp;
    Modern::popupstate = c.state;
    Texts texts;
    drawfixture::drawn(Render::showpopups);
    const Shown* marker = texts.find(c.marker);
    ASSERT_NE(marker, nullptr) << c.mode;
    EXPECT_EQ(marker->y, c.y) << c.mode << " at " << c.lerp;
  }
  // A mode of no known name, or an item window without its item, draws nothing.
  for (const auto& [mode, item] : {std::pair<std::string, std::string>{"gossip", ""}, {"newitem", ""}}) {
    Screen::popup(mode, item);
    Texts texts;
    drawfixture::drawn(Render::showpopups);
    EXPECT_TRUE(texts.shown.empty()) << mode;
  }
}

TEST(Render, TheNewItemWindowTagsTheItemAndNamesTheActionKey) {
  Screen screen;
  ASSERT_TRUE(screen.booted);
  Screen::popup("newitem", "Pistol");
  Texts texts;
  drawfixture::drawn(Render::showpopups);
  ASSERT_NE(texts.find("NEW ITEM!"), nullptr);
  EXPECT_EQ(texts.find("NEW ITEM!")->col, gamecontrol::Draw::messagecol("shout"));
  EXPECT_TRUE(drew(texts, "[Space: return to game]"));
  const Shown* badge = texts.find("x" + std::to_string(modernversion::Itemstats::get("Pistol").typical));
  ASSERT_NE(badge, nullptr);
  EXPECT_EQ(badge->x, 192 + 1);
  EXPECT_EQ(badge->col, Col::BLACK);

  // The default key is cleared first, so that the hint has just X to name.
  Controls::clearassigned("action");
  Controls::assign("action", vantor::Key::X);
  // Changing the mode directly keeps the item, state and counter that popup set, so the window
  // stays at rest.
  Modern::popupmode = "newitem_drop";
  // The recorder still holds the first frame, and find would return texts from it.
  texts.clear();
  drawfixture::drawn(Render::showpopups);
  EXPECT_TRUE(drew(texts, "[X: drop item and return to game]"));
}

TEST(Render, TheDropWindowLinesUpTheCarriedSlotsAndTheNewItemAfterOr) {
  Screen screen;
  ASSERT_TRUE(screen.booted);
  // The same item four times with four different counts: each entry can then be found by its badge
  // alone.
  Screen::holding({"Pistol", "Pistol", "Pistol", "Pistol"}, {1, 2, 3, 5});
  Screen::popup("newitem_drop", "Pistol");
  Modern::currentslot = 1;
  Texts texts;
  drawfixture::drawn(Render::showpopups);
  // Each badge is 13 pixels right of its entry.
  std::vector<double> entries;
  for (const char* badge : {"x1", "x2", "x3", "x5"}) entries.push_back(texts.find(badge)->x - 13);
  // The carried slots are 32 apart. The new item comes 44 after the last of them, which leaves
  // room for "or" at 311.
  EXPECT_EQ(entries, (std::vector<double>{218, 250, 282, 326}));
  ASSERT_NE(texts.find("or"), nullptr);
  EXPECT_EQ(texts.find("or")->x, 311);
  EXPECT_EQ(texts.find("or")->y, 240 - 43);
  // Slots count from 0, so currentslot 1 is the second entry, the one with two.
  const Shown* name = texts.find("PISTOL [x2]");
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(name->x, 384 - 100);
  EXPECT_EQ(name->col, modernversion::Itemstats::get("Pistol").highlightcol);
  // Drawing the window also sets currentitem to the entry under the cursor. The pointers can be
  // compared because the lookup hands out the same object each time.
  EXPECT_EQ(Modern::currentitem, &modernversion::Itemstats::get("Pistol"));

  // An entry that is neither usable nor charged is not named.
  Screen::holding({"Pistol", "Valuable Art", "Pistol", "Pistol"}, {1, 1, 3, 5});
  texts.clear();
  drawfixture::drawn(Render::showpopups);
  EXPECT_FALSE(drew(texts, "VALUABLE ART"));
  // The cursor's item is still set, although its name is not drawn.
  EXPECT_EQ(Modern::currentitem, &modernversion::Itemstats::get("Valuable Art"));
}

TEST(Render, ATextBoxShowsItsMenuUnlessTheMenuIsOneEmptyEntry) {
  Screen screen;
  ASSERT_TRUE(screen.booted);
  Menu::textmode = 1;
  Menu::menusize = 1;
  Menu::currentmenu = 0;
  for (const auto& [option, shown] : {std::pair<std::string, bool>{"", false}, {"Continue", true}}) {
    Menu::menuoptions.set(0, option);
    Texts texts;
    drawnplayview();
    EXPECT_EQ(drew(texts, "[ Continue ]"), shown) << option;
    // The text box takes the status line's place with or without a menu.
    EXPECT_FALSE(drew(texts, "FLOOR 3/15"));
  }
}

TEST(Render, AFrameOfEveryGameStateAndTextModeLogsNothing) {
  Screen screen;
  ASSERT_TRUE(screen.booted);
  Render::initstars();
  Modern::lefttowerdir = "right";
  Game::cash = 12;
  Game::keys = 1;
  Screen::holding({"Pistol", "First Aid Kit", "Lightbulb", "Helix Wing"}, {3, 1, 1, 1});
  // Each entry sets its own state when it is drawn, not when it is listed, and the frames run in
  // this order on one shared game state.
  std::vector<std::function<void()>> frames = {Render::titlerender};
  for (std::int32_t mode : {0, 1, 2, 5})
    frames.emplace_back([mode] {
      Menu::textmode = mode;
      Render::gamerender();
    });
  for (const char* popup : {"soldoutshopkeeper", "shopkeeper", "itemshopkeeper", "newitem", "newitem_drop"})
    frames.emplace_back([popup] {
      // The last text mode drawn before these was 5, so it has to be put back for the pop-ups to
      // be drawn over plain play.
      Menu::textmode = 0;
      Screen::popup(popup, "Pistol");
      Render::gamerender();
    });
  for (const char* step : {"start", "start2", "start3", "start4", "start5", "countcash", "countcash2", "nocash",
                           "nocash2", "nocash3", "pressspace"})
    frames.emplace_back([step] {
      Logic::endingstate = step;
      Logic::endingstatepara = 7;
      Render::endingrender();
      Render::fallfromtowerrender();
    });
  // The pictures are thrown away. What counts is that drawing writes no log line in any state.
  for (const auto& draw : frames) EXPECT_EQ(testsupport::loglines([&] { drawfixture::drawn(draw); }), 0u);
}
