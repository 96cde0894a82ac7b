#include "corvane/Textbox.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <set>
#include <string>
#include <vector>

#include "corvane/Help.h"
#include "corvane/Kindfixture.h"
#include "corvane/Lerp.h"
#include "corvane/World.h"
#include "support/Engine.h"
#include "support/Fonts.h"
#include "support/Frame.h"
#include "support/Gamefont.h"
#include "support/Golden.h"
#include "support/Ink.h"
#include "vantor/Col.h"
#include "vantor/Gfx.h"
#include "vantor/Text.h"

using corvane::Help;
using corvane::Lerp;
using corvane::Textbox;
using corvane::World;
using corvane::util::Textboxclass;
using kindfixture::ent;
using testsupport::Ink;
using testsupport::inkin;
using vantor::Gfx;
using vantor::Text;

namespace {

// An empty box pool and timer table over a fresh entity pool, the camera at the
// map's corner, on the game's 384 x 240 screen.
struct Freshboxes : kindfixture::Freshpool, testsupport::Gamefont {
  Freshboxes() {
    Lerp::init();
    Textbox::init();
    Textbox::m = 0;
    World::camerax = World::cameray = 0;
  }
};

// The same on the running engine, drawing into the screen buffer.
struct Drawnboxes : Freshboxes {
  bool booted = bootengine();
  Drawnboxes() {
    testsupport::resettext();
    Text::set_font("fffhomepage");
  }
};

// One logic frame the way the game runs it: the boxes, then the timers.
void frame() {
  Textbox::updatetextboxes();
  Lerp::update();
}

Textboxclass& box(std::int32_t i = Textbox::m) { return Textbox::tb[static_cast<std::size_t>(i)]; }

std::vector<std::string> lines(const Textboxclass& b) {
  std::vector<std::string> all;
  for (std::int32_t i = 0; i < b.numlines; ++i) all.push_back(b.line[i]);
  return all;
}

std::string joined(const std::vector<std::string>& parts) {
  std::string all;
  for (const std::string& part : parts) all += part;
  return all;
}

// What a record shows: enough to tell whether anything touched it.
std::string looks(const Textboxclass& b) {
  return joined(lines(b)) + " " + std::to_string(b.numlines) + " " + std::to_string(b.xp) + "," +
         std::to_string(b.yp) + " " + std::to_string(b.width) + "x" + std::to_string(b.height) + " state " +
         std::to_string(b.textboxstate) + (b.active ? " active" : "");
}

}  // namespace

TEST(Textbox, CreateGivesABoxWithOrWithoutANameLine) {
  Freshboxes fresh;
  Textbox::createtextbox("", 0, 0, 0);
  EXPECT_FALSE(box().showname);
  EXPECT_EQ(box().numlines, 0);
  EXPECT_EQ(box().width, 32);
  EXPECT_EQ(box().height, 16);
  EXPECT_TRUE(box().active);
  EXPECT_EQ(box().textboxstate, Textbox::STATE_READY);

  Textbox::createtextbox("Alice", -1, 7, 2);
  EXPECT_EQ(Textbox::m, 1);
  EXPECT_EQ(Textbox::ntextbox, 2);
  EXPECT_TRUE(box().showname);
  EXPECT_EQ(box().line[0], "Alice");
  EXPECT_EQ(box().numlines, 1);
  EXPECT_EQ(box().xp, Gfx::screenwidthmid - 28);
  EXPECT_EQ(box().yp, 7);
  EXPECT_EQ(box().col, 2);
  EXPECT_EQ(box().height, 28);
  EXPECT_EQ(box().linewidth, 16);
  EXPECT_EQ(box().width, 60);
}

// In the game's font a line breaks after its last space once the next character
// would take it to 240 pixels, keeping that space; the line given back starts the
// next one. A word with no space to break at is cut where it reaches the width:
// forty m's measure 239 pixels, the forty-first would make 245.
TEST(Textbox, AddlineWrapsAt240Pixels) {
  Freshboxes fresh;
  const std::string m20(20, 'm'), m40(40, 'm');
  struct Case {
    std::string text;
    std::vector<std::string> lines;
  } cases[] = {
      {"", {}},
      {"Keep quiet.", {"Keep quiet."}},
      {"  two  spaces ", {"  two  spaces "}},
      {"The guards change shifts at midnight, so wait by the stairs until the lights go out and then run for the "
       "lift before anyone notices you are gone.",
       {"The guards change shifts at midnight, so wait by the stairs until ",
        "the lights go out and then run for the lift before anyone notices you ", "are gone."}},
      {m40 + m40 + m20, {m40, m40, m20}},
      {"no " + m40 + m40 + m20 + " end", {"no ", m40, m40, m20 + " end"}},
  };
  for (const Case& c : cases) {
    Textbox::createtextbox("", 0, 0, 0);
    Textbox::addline(c.text);
    EXPECT_EQ(lines(box()), c.lines) << c.text;
  }
  EXPECT_EQ(box().linewidth, 239);
}

TEST(Textbox, TwelfthLineEmptiesTheBox) {
  Freshboxes fresh;
  Textbox::createtextbox("Bob", 0, 0, 0);
  for (int i = 0; i < 10; ++i) Textbox::addline("line " + std::to_string(i));
  EXPECT_EQ(box().numlines, 11);
  EXPECT_EQ(box().height, 148);
  Textbox::addline("one too many");
  EXPECT_EQ(box().numlines, 0);
  EXPECT_EQ(box().height, 160);  // sized with the twelve lines before emptying
  Textbox::addline("over the name");
  EXPECT_EQ(box().line[0], "over the name");
  EXPECT_EQ(box().numlines, 1);

  Textbox::createtextbox("", 0, 0, 0);
  for (int i = 0; i < 11; ++i) Textbox::addline("line");
  EXPECT_EQ(box().numlines, 11);
  Textbox::addline("line");
  EXPECT_EQ(box().numlines, 0);
}

// The box grows open over the 10-frame timer, which finishes at the 11th timer
// update; the box sees that in its next update and starts typing at the name line.
// A line of L characters then takes L / 3 + 1 frames.
TEST(Textbox, BoxOpensThenTypesThreeCharactersAFrame) {
  Freshboxes fresh;
  Textbox::createtextbox("Bob", 10, 10, 0);
  Textbox::addline("Hello");
  Textbox::addline("Hi");
  Textbox::starttextbox();
  EXPECT_EQ(box().lerptimer.substr(0, 10), "textboxin_");
  EXPECT_EQ(box().lerptimer.size(), 12u);

  double widest = 0;
  for (int f = 0; f < 11; ++f) {
    frame();
    widest = std::max(widest, box().lerp);
  }
  EXPECT_EQ(box().textboxstate, Textbox::STATE_BOXAPPEARING);
  EXPECT_GT(widest, 1.05);  // the back curve overshoots
  frame();
  EXPECT_EQ(box().textboxstate, Textbox::STATE_TEXTAPPEARING);
  EXPECT_EQ(box().lerp, 1);
  EXPECT_EQ(box().tbline, 0);

  std::vector<std::string> typing;
  while (box().textboxstate == Textbox::STATE_TEXTAPPEARING && typing.size() < 20) {
    frame();
    typing.push_back(std::to_string(box().tbline) + ":" + std::to_string(box().tbcursor));
  }
  EXPECT_EQ(typing, (std::vector<std::string>{"0:3", "1:0", "1:3", "2:0", "3:0"}));
  EXPECT_EQ(box().textboxstate, Textbox::STATE_VISABLE);
}

TEST(Textbox, ClosingShrinksTheBoxAndFreesItsRecord) {
  Freshboxes fresh;
  struct Case {
    void (*close)();
    std::vector<double> lerps;
  } cases[] = {
      // Five subtractions of 0.2 from 1.0 leave a rounding remainder above 0.
      {Textbox::textboxremove, {0.8, 0.6, 0.4, 0.2, 0.0}},
      {Textbox::textboxremovefast, {0.2}},
  };
  for (const Case& c : cases) {
    Textbox::init();
    Textbox::createtextbox("", 0, 0, 0);
    Textbox::addline("Bye.");
    Textbox::starttextbox();
    frame();
    frame();  // still appearing
    c.close();
    for (double lerp : c.lerps) {
      frame();
      EXPECT_EQ(box().textboxstate, Textbox::STATE_DISAPPEARING);
      EXPECT_NEAR(box().lerp, lerp, 1e-9);
      EXPECT_GT(box().lerp, 0);
    }
    frame();
    EXPECT_EQ(box().textboxstate, Textbox::STATE_READY);
    EXPECT_EQ(box().lerp, 0);
    EXPECT_FALSE(box().active);
    EXPECT_EQ(Textbox::ntextbox, 1);
    Textbox::textboxcleanup();
    EXPECT_EQ(Textbox::ntextbox, 0);
    EXPECT_EQ(box().line[0], "Bye.");  // kept until the record is used again
  }
}

TEST(Textbox, CleanupLowersTheCountOnlyPastTheHighestBoxInUse) {
  Freshboxes fresh;
  for (int i = 0; i < 4; ++i) Textbox::createtextbox("", 0, 0, 0);
  box(1).active = false;
  box(3).active = false;
  Textbox::textboxcleanup();
  EXPECT_EQ(Textbox::ntextbox, 3);
  Textbox::textboxactive();  // closes all but the box being built, record 3
  EXPECT_EQ(box(0).textboxstate, Textbox::STATE_DISAPPEARING);
  EXPECT_EQ(box(1).textboxstate, Textbox::STATE_DISAPPEARING);
  EXPECT_EQ(box(2).textboxstate, Textbox::STATE_DISAPPEARING);
  EXPECT_EQ(box(3).textboxstate, Textbox::STATE_READY);
}

TEST(Textbox, TwentyFirstBoxGoesToASpareRecordNeverShown) {
  Freshboxes fresh;
  for (int i = 0; i < 20; ++i) Textbox::createtextbox("", i, 0, 0);
  std::vector<std::string> before;
  for (std::int32_t i = 0; i < 20; ++i) before.push_back(looks(box(i)));
  Textbox::createtextbox("Eve", 5, 5, 1);
  EXPECT_EQ(Textbox::m, 20);
  EXPECT_EQ(Textbox::ntextbox, 21);
  Textbox::addline("Unseen.");
  Textbox::starttextbox();
  for (std::int32_t i = 0; i < 20; ++i) EXPECT_EQ(looks(box(i)), before[static_cast<std::size_t>(i)]) << i;
  EXPECT_EQ(box(20).line[0], "Unseen.");
  EXPECT_EQ(box(20).textboxstate, Textbox::STATE_BOXAPPEARING);
  EXPECT_FALSE(box(20).active);
  Textbox::textboxcleanup();
  EXPECT_EQ(Textbox::ntextbox, 20);
}

// Past the 30th request without a clean-up no record is left: the box operations
// do nothing and the walks stop at the pool's end.
TEST(Textbox, RequestsPastThePoolTouchNothing) {
  Freshboxes fresh;
  for (int i = 0; i < 35; ++i) Textbox::createtextbox("", 0, 0, 0);
  EXPECT_EQ(Textbox::m, 34);
  std::vector<std::string> before;
  for (std::int32_t i = 0; i < Textbox::POOLSIZE; ++i) before.push_back(looks(box(i)));
  ent(0).active = true;
  Textbox::addline("Lost.");
  Textbox::textboxposition(0);
  Textbox::textboxcenter();
  Textbox::textboxmove(5, 5);
  Textbox::textboxmoveto(9);
  Textbox::textboxadjust();
  Textbox::starttextbox();
  EXPECT_EQ(Textbox::textboxwidth(), 0);
  EXPECT_EQ(Lerp::numlerptimer, 0);
  for (std::int32_t i = 0; i < Textbox::POOLSIZE; ++i)
    EXPECT_EQ(looks(box(i)), before[static_cast<std::size_t>(i)]) << i;
  EXPECT_EQ(Textbox::tb.size(), 30u);

  Textbox::textboxremovefast();
  Textbox::updatetextboxes();
  Textbox::updatetextboxes();
  EXPECT_EQ(box(29).textboxstate, Textbox::STATE_READY);
  EXPECT_FALSE(box(0).active);
  Textbox::textboxcleanup();
  EXPECT_EQ(Textbox::ntextbox, 0);
}

// A box 80 x 40 for a speaker at (100, 50).
TEST(Textbox, PositionPutsTheBoxOverTheSpeakerOrUnderOneFacingDown) {
  Freshboxes fresh;
  ent(3).xp = 100;
  ent(3).yp = 50;
  struct Case {
    std::int32_t dir, camerax, cameray, xp, yp;
  } cases[] = {
      {Help::DOWN, 0, 0, 60, 83},
      {Help::UP, 0, 0, 60, 3},  // 1, then kept inside the screen's margin
      {Help::DOWN, 20, 10, 40, 73},
      {Help::LEFT, -20, -100, 80, 101},
  };
  for (const Case& c : cases) {
    ent(3).dir = c.dir;
    World::camerax = c.camerax;
    World::cameray = c.cameray;
    Textbox::createtextbox("", 0, 0, 0);
    Textbox::addline("Halt, intruder!");
    Textbox::addline("Stay put.");
    ASSERT_EQ(box().width, 80);
    ASSERT_EQ(box().height, 40);
    Textbox::textboxposition(3);
    EXPECT_EQ(box().xp, c.xp) << c.dir << " " << c.camerax;
    EXPECT_EQ(box().yp, c.yp) << c.dir << " " << c.cameray;
  }

  Textbox::textboxmoveto(-10);
  Textbox::textboxposition(-1);  // no speaker: only kept on the screen
  EXPECT_EQ(box().xp, 3);
  Textbox::textboxmoveto(-10);
  Textbox::textboxposition(500);  // past the entity pool
  EXPECT_EQ(box().xp, -10);
}

TEST(Textbox, AdjustKeepsTheBoxThreePixelsInsideTheScreen) {
  Freshboxes fresh;
  Textbox::createtextbox("", 380, -4, 0);
  Textbox::addline("Easy.");
  ASSERT_EQ(box().width, 50);
  Textbox::textboxadjust();
  EXPECT_EQ(box().xp, 331);
  EXPECT_EQ(box().yp, 3);
  Textbox::textboxmove(0, 300);
  Textbox::textboxadjust();
  EXPECT_EQ(box().yp, 237 - box().height);

  // Too wide for the screen: flush with the right margin, out over the left edge.
  box().addline(std::string(200, 'w'));
  Textbox::textboxadjust();
  EXPECT_GT(box().width, 384);
  EXPECT_EQ(box().xp, 381 - box().width);
}

TEST(Textbox, CenterPlacesTheBoxMidScreen) {
  Freshboxes fresh;
  Textbox::createtextbox("Sam", 0, 0, 0);
  Textbox::addline("Centre me.");
  Textbox::textboxcenter();
  EXPECT_EQ(box().xp, vantor::toint(192 - box().width * 0.5));
  EXPECT_EQ(box().yp, vantor::toint(120 - box().height * 0.5));
  EXPECT_EQ(Textbox::textboxwidth(), box().width);
}

TEST(Textbox, TypedLineShowsOnlyItsTypedCharacters) {
  Freshboxes fresh;
  struct Case {
    std::int32_t typed;
    std::string shown;
  } cases[] = {{4, "Hell"}, {9, "Hello"}, {0, ""}, {-2, ""}};
  for (const Case& c : cases) {
    Textbox::tbprint(1, 1, c.typed, 0, 0, "Hello", 0xFFFFFF);
    EXPECT_EQ(Textbox::tempstring, c.shown) << c.typed;
  }
  Textbox::tbprint(0, 1, 2, 0, 0, "Whole", 0xFFFFFF);  // lines before the typed one are whole
  Textbox::tbprint(2, 1, 2, 0, 0, "Later", 0xFFFFFF);  // and lines after it not drawn
  EXPECT_EQ(Textbox::tempstring, "");
}


// Line i of a box lies 12 i pixels down: before the typing line it is drawn whole,
// the typing line shows its typed characters at three quarters of each channel,
// and later lines are not drawn.
TEST(Textbox, LinesDrawWholeTypedAndDimmedOrNotAtAll) {
  Drawnboxes drawn;
  ASSERT_TRUE(drawn.booted);
  testsupport::frame(
      [] {
        Textbox::tbprint(0, 1, 0, 20, 20, "Done.", 0xFFFFFF);
        Textbox::tbprint(1, 1, 4, 20, 20, "Hello", 0xFFFFFF);
        Textbox::tbprint(2, 1, 9, 20, 20, "Later", 0xFFFFFF);
        Textbox::tbprint(0, 1, 0, 20, 60, "Given", 128, 64, 32);
        Textbox::tbprint(1, 1, 9, 20, 60, "Given", 128, 64, 32);
        Textbox::tbprint(0, 0, 99, -1, 100, "Centred", 0x808040);
      },
      vantor::Col::BLACK);
  platform::Pixels p = testsupport::picture();
  struct Case {
    const char* what;
    int top;
    std::set<std::uint32_t> colours;
    int left, right;
  } cases[] = {
      {"whole line", 20, {0xFFFFFF}, 20, 37},
      {"typed \"Hell\", 12 pixels wide", 32, {0xBFBFBF}, 20, 31},
      {"line after the typing one", 44, {}, INT_MAX, INT_MIN},
      {"whole line given as channels", 60, {0x804020}, 20, 37},
      {"typed line given as channels", 72, {0x603018}, 20, 37},
      {"centred: 26 pixels wide, from 192 - 13", 100, {0x606030}, 179, 204},
  };
  for (const Case& c : cases) {
    Ink ink = inkin(p, c.top, c.top + 12);
    EXPECT_EQ(ink.colours, c.colours) << c.what;
    EXPECT_EQ(ink.left, c.left) << c.what;
    EXPECT_EQ(ink.right, c.right) << c.what;
  }
  EXPECT_TRUE(matchesgolden(p, "corvane", "textbox-lines"));
}
