/*
 * Checks text from choosing a typeface, through measuring and aligning, to the pixels drawn and
 * the typed entry line. Font, size, alignment, wrap width and rotation are static state in Text
 * that stays set from one call to the next, so each test starts with a fixture that runs
 * Text::init. Tests that only measure do so without the engine, while those that look at pixels
 * start it, draw over black and compare the box of lit pixels, their colours or a stored picture.
 * The entry tests send key events to the stage and then run Input::update before Text::input, as a
 * frame has to.
 */
#include "vantor/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <ostream>

#include "platform/Render.h"
#include "support/Engine.h"
#include "support/Fonts.h"
#include "support/Golden.h"
#include "vantor/Col.h"
#include "vantor/Debug.h"
#include "vantor/Gfx.h"
#include "vantor/Input.h"
#include "vantor/Stage.h"

using testsupport::ScopedFonts;
using vantor::Col;
using vantor::Debug;
using vantor::Gfx;
using vantor::Input;
using vantor::Text;

namespace {

// In 0xAARRGGBB order; a pixel with this value counts as not drawn on.
constexpr std::uint32_t OPAQUEBLACK = 0xFF000000;

// The fixture fonts, the text module as before start-up and the 384 x 240 screen.
struct Fresh {
  // A member is built before the constructor's body runs, so the fixture fonts are in place when
  // Text::init is called.
  ScopedFonts fonts;
  Fresh() {
    Text::init();
    Gfx::screenwidth = 384;
    Gfx::screenheight = 240;
    Gfx::screenwidthmid = 192;
    Gfx::screenheightmid = 120;
  }
};

// The same on the running engine, with the fixture font "tiny" chosen.
struct Drawing : Fresh {
  // The order matters: the Fresh base resets the text module first, this initializer then starts
  // the engine, and the constructor's body chooses the font last. Tests assert `booted` before
  // they draw.
  bool booted = bootengine();
  Drawing() { Text::set_font("tiny"); }
};

// What the screen buffer holds after drawing over black.
platform::Pixels drawn(const std::function<void()>& draw) {
  // The lock keeps the clearing and all the drawing in one bundle, and the pixels are read only
  // after it is closed. The result comes from `backbuffer`, so `drawto` has to point at that same
  // buffer.
  Gfx::drawto->bundlelock();
  Gfx::clearscreen(Col::BLACK);
  draw();
  Gfx::drawto->bundleunlock();
  return platform::readpixels(&Gfx::backbuffer->texture());
}

struct Box {
  // Starting from the reversed extremes lets the first lit pixel set all four edges. A picture
  // without ink therefore leaves a plain Box{}, which tests compare against. The edges are
  // inclusive: a glyph 5 wide at x 10 ends at 14.
  int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
  bool operator==(const Box&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Box& b) {
  return out << "(" << b.left << ", " << b.top << ")-(" << b.right << ", " << b.bottom << ")";
}

// The smallest box round every pixel that is not black.
Box inked(const platform::Pixels& p) {
  Box b;
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x)
      if (p.at(x, y) != OPAQUEBLACK) b = {std::min(b.left, x), std::min(b.top, y), std::max(b.right, x), std::max(b.bottom, y)};
  return b;
}

// Needs a typeface to have been chosen, as `currentindex` is used unchecked. The typeface list
// keeps ownership of the object.
const vantor::Fontclass* typefaceinuse() { return Text::typeface[static_cast<std::size_t>(Text::currentindex)].get(); }

void send(platform::EventType type, int keycode, int charcode = 0) {
  platform::Event event;
  event.type = type;
  event.keycode = keycode;
  event.charcode = charcode;
  vantor::Stage::dispatch(event);
}

// Uses the character's own code as the key code too, and sends both press and release before
// returning, so a whole word can arrive between two calls of Input::update.
void type(const std::string& text) {
  for (char c : text) {
    send(platform::EventType::KeyDown, c, c);
    send(platform::EventType::KeyUp, c, c);
  }
}

}  // namespace

TEST(Text, DefaultFontIsTheVerdanaFaceAtSizeTwentyFour) {
  Fresh fresh;
  Text::defaultfont();
  EXPECT_EQ(Text::get_font(), "Verdana");
  EXPECT_EQ(Text::get_size(), 24);
  EXPECT_EQ(Text::typefaceindex.at("Verdana_24"), Text::currentindex);
  const auto& record = Text::fontfile.at(static_cast<std::size_t>(Text::fontfileindex.at("Verdana")));
  EXPECT_EQ(record->filename, "");
  EXPECT_EQ(record->typename_, "Verdana");
  EXPECT_EQ(typefaceinuse()->type, "ttf");
}

TEST(Text, FontAndSizeChooseTheTypefaceByItsKey) {
  Fresh fresh;
  Text::defaultfont();
  // The size is part of the typeface's key, written without trailing zeros: 2 gives "tiny_2" and
  // 1.5 gives "tiny_1.5".
  Text::set_size(1);
  EXPECT_EQ(Text::set_font("tiny"), "tiny");
  EXPECT_EQ(Text::set_size(2), 2);
  EXPECT_EQ(Text::typefaceindex.at("tiny_2"), Text::currentindex);
  Text::set_font("tiny");
  EXPECT_EQ(Text::get_size(), 2) << "choosing the font in use keeps the size";
  Text::set_size(1.5);
  EXPECT_EQ(Text::typefaceindex.at("tiny_1.5"), Text::currentindex);
  const std::size_t made = Text::typeface.size();
  Text::set_size(2);
  Text::set_size(1.5);
  EXPECT_EQ(Text::typeface.size(), made) << "typefaces are made once";

  for (const char* name : {"", "verdana", "VerDana"}) {
    // Going back to "tiny" at size 3 makes the next call a real change of font. With Verdana still
    // in use, the size would be kept instead of returning to 1.
    Text::set_font("tiny");
    Text::set_size(3);
    EXPECT_EQ(Text::set_font(name), "Verdana") << name;
    EXPECT_EQ(Text::get_size(), 1) << "another font comes at size 1";
  }
}

TEST(Text, FirstDrawChoosesTheDefaultFaceButAnEmptyTextLoadsNothing) {
  Fresh fresh;
  Text::display(10, 10, "");
  EXPECT_TRUE(Text::typeface.empty());
  EXPECT_TRUE(Text::fontfile.empty());
  Text::display(10, 10, "A");
  EXPECT_EQ(Text::get_font(), "Verdana");
  EXPECT_EQ(Text::get_size(), 24);
  EXPECT_EQ(Text::typefaceindex.at("Verdana_24"), Text::currentindex);
}

TEST(Text, MeasuresInTheCurrentTypeface) {
  Fresh fresh;
  Text::set_font("tiny");
  // A advances 6, B is kerned by -1 and is 4 wide: 6 - 1 + 4 = 9.
  EXPECT_EQ(Text::width("AB"), 9);
  EXPECT_EQ(Text::height("AB"), 10);
  EXPECT_EQ(Text::height(), 10);
  // Called for what it leaves behind: currentwidth and currentheight take no text and measure what
  // the field holds. The wider line, "BB", gives 5 + 4 = 9, and two lines of 10 give 20.
  Text::width("A\nBB");
  EXPECT_EQ(Text::currentwidth(), 9);
  EXPECT_EQ(Text::currentheight(), 20);
  Text::set_size(2);
  EXPECT_EQ(Text::width("AB"), 18);
  EXPECT_EQ(Text::height("AB"), 20);
  Text::set_size(1.5);
  EXPECT_EQ(Text::width("AB"), 13) << "13.5 in whole pixels";
  EXPECT_EQ(Text::height("AB"), 15);
  Text::set_size(1);
  Text::wordwrap(12);
  // With wrapping on, the width reported is the wrap width itself, not the 9 pixels of the longer
  // line.
  EXPECT_EQ(Text::width("AB AB"), 12);
  EXPECT_EQ(Text::height("AB AB"), 20);
}

TEST(Text, WordwrapKeepsWholePixelsAndRefusesNegativeWidths) {
  Fresh fresh;
  Text::wordwrap(120.9);
  EXPECT_EQ(Text::wordwrapwidth, 120);
  Text::wordwrap();
  EXPECT_EQ(Text::wordwrapwidth, 0);
  // Sets a width first, so that the 0 after the refused -5 shows that the old value was dropped.
  Text::wordwrap(50);
  Text::wordwrap(-5);
  EXPECT_EQ(Text::wordwrapwidth, 0);
  EXPECT_EQ(Debug::debuglog, std::vector<std::string>{"Error: Word wrap width must be a number greater than 0."});
}

TEST(Text, AlignmentTakesTheNearestSentinel) {
  Fresh fresh;
  Text::set_font("tiny");
  Text::width("AB");  // the field now holds a text 9 wide and 10 high
  // LEFT is -10000, CENTER -15000 and RIGHT -20000. A position at or below -5000 is read as an
  // offset from the nearest of them, and the result is rounded down. RIGHT - 4 gives 384 - 9 - 4 =
  // 371.
  const std::pair<double, double> xs[] = {
      {10.7, 10},
      {-3.2, -4},
      {-4999.5, -5000},                  // above -5000 is a plain position
      {-5000, 5000},                     // at -5000 it is LEFT plus 5000
      {Text::LEFT + 3, 3},
      {Text::CENTER, 187},               // floor(192 - 4.5)
      {Text::CENTER + 10, 197},
      {Text::RIGHT - 4, 371},            // the right edge 4 pixels in
      {-12500, 7875},                    // halfway between LEFT and CENTER is RIGHT + 7500
  };
  for (auto [x, expected] : xs) EXPECT_EQ(Text::alignx(x), expected) << x;
  Text::alignx(-12500);
  // The distances from CENTER, LEFT and RIGHT in that order. The first two tie at 2500 in size, so
  // neither is the nearer and RIGHT is taken: 384 - 9 + 7500 = 7875.
  EXPECT_EQ((std::vector<double>{Text::t1, Text::t2, Text::t3}), (std::vector<double>{2500, -2500, 7500}));
  const std::pair<double, double> ys[] = {{Text::TOP + 2, 2}, {Text::CENTER, 115}, {Text::BOTTOM, 230}};
  for (auto [y, expected] : ys) EXPECT_EQ(Text::aligny(y), expected) << y;
  // Here the sentinels give a point within the text, 9 wide: its middle is 4.5 rounded down to 4,
  // and RIGHT - 4 is 9 - 4 = 5. A plain number such as 7.5 comes back without rounding.
  const std::pair<double, double> anchors[] = {
      {Text::LEFT, 0}, {Text::CENTER, 4}, {Text::RIGHT, 9}, {Text::RIGHT - 4, 5}, {7.5, 7.5}};
  for (auto [x, expected] : anchors) EXPECT_EQ(Text::aligntextx("AB", x), expected) << x;
}

TEST(Text, AligntextyOnlyWarns) {
  // GoogleTest allows one capture of stdout at a time, so each must be ended by GetCapturedStdout
  // before another begins.
  testing::internal::CaptureStdout();
  EXPECT_EQ(Text::aligntexty("A", Text::CENTER), 0);
  EXPECT_NE(testing::internal::GetCapturedStdout().find("warning: unimplemented function aligntexty"),
            std::string::npos);
}

TEST(Text, ShortTextsLandWhereTheirAlignmentPutsThem) {
  Drawing drawing;
  ASSERT_TRUE(drawing.booted);
  struct Case {
    const char* what;
    std::int32_t align;
    double x, y;
    const char* text;
    Box box;  // "A" is 5 x 7 and "AB" 9 x 7, one pixel below the text's top
  };
  // Sentinels in x place the text on the screen, and `align` then shifts it by its own width. For
  // the last case x becomes 187, and half the width, 4, comes off again to give 183. At x -3.2 the
  // text starts at -4, so just the last column of A is visible, and that column begins one pixel
  // lower than the letter's top.
  const Case cases[] = {
      {"at x", Text::LEFT, 10, 20, "A", {10, 21, 14, 27}},
      {"a fraction is dropped", Text::LEFT, 10.7, 20.9, "A", {10, 21, 14, 27}},
      {"a negative fraction rounds down", Text::LEFT, -3.2, 20, "A", {0, 22, 0, 27}},
      {"LEFT plus 3", Text::LEFT, Text::LEFT + 3, 20, "AB", {3, 21, 11, 27}},
      {"centred on the screen", Text::LEFT, Text::CENTER, 20, "AB", {187, 21, 195, 27}},
      {"right edge 4 pixels in", Text::LEFT, Text::RIGHT - 4, 20, "AB", {371, 21, 379, 27}},
      {"against the bottom", Text::LEFT, 10, Text::BOTTOM, "A", {10, 231, 14, 237}},
      {"centred on x", Text::CENTER, 100, 20, "AB", {96, 21, 104, 27}},
      {"ending at x", Text::RIGHT, 100, 20, "AB", {91, 21, 99, 27}},
      {"centred twice: half a width further left", Text::CENTER, Text::CENTER, 20, "AB", {183, 21, 191, 27}},
  };
  for (const Case& c : cases) {
    Text::align(c.align);
    EXPECT_EQ(inked(drawn([&] { Text::display(c.x, c.y, c.text); })), c.box) << c.what;
  }
  Text::align(Text::LEFT);
}

TEST(Text, ColourTintsEveryPixelAndTheValueOneIsNotTransparent) {
  Drawing drawing;
  ASSERT_TRUE(drawing.booted);
  // TRANSPARENT is the value 1 and is drawn as 0xFF000001, one step of blue away from black, so
  // its pixels still count as lit.
  for (std::int32_t colour : {0x33CC66, 0xFFFFFF, Col::TRANSPARENT}) {
    platform::Pixels p = drawn([&] { Text::display(10, 20, "AB", colour); });
    int lit = 0;
    for (std::uint32_t pixel : p.argb)
      if (pixel != OPAQUEBLACK) {
        ++lit;
        ASSERT_EQ(pixel, 0xFF000000 | static_cast<std::uint32_t>(colour)) << std::hex << colour;
      }
    EXPECT_EQ(lit, 35) << std::hex << colour;  // the pixels of A and B
  }
}

TEST(Text, RotationTurnsTheTextAboutItsPivot) {
  Drawing drawing;
  ASSERT_TRUE(drawing.booted);
  // "A" fills (0, 1)-(5, 8) of its own box; a quarter turn clockwise about a pivot.
  Text::rotation(90, 0, 0);
  testing::internal::CaptureStdout();
  // Clockwise on screen takes (x, y) to (-y, x). The rows 1 to 8 become x from 50 - 8 = 42 up to
  // 49, and the columns 0 to 5 become y from 50 up to 55; the box holds the last pixel inside, 48
  // and 54.
  EXPECT_EQ(inked(drawn([] { Text::display(50, 50, "A"); })), (Box{42, 50, 48, 54})) << "about the top-left corner";
  EXPECT_EQ(testing::internal::GetCapturedStdout().find("aligntexty"), std::string::npos);

  // Without a pivot the middle is asked for on both axes. Across, 5 / 2 is rounded down to 2;
  // down, aligntexty prints its warning and returns 0, which is why the pivot lies on the top
  // edge.
  Text::rotation(90);  // about the middle of the top edge, (2, 0)
  testing::internal::CaptureStdout();
  EXPECT_EQ(inked(drawn([] { Text::display(50, 50, "A"); })), (Box{44, 48, 50, 52}));
  EXPECT_NE(testing::internal::GetCapturedStdout().find("warning: unimplemented function aligntexty"),
            std::string::npos);
  Text::rotation(0, 0, 0);
}

TEST(Text, OutlineFontDrawsAndEachDrawLeavesARedPixelOffScreen) {
  Drawing drawing;
  ASSERT_TRUE(drawing.booted);
  // A marker value: were the bitmap font to move the shared quad, the 7 would be gone.
  Gfx::tempquad.x = 7;
  drawn([] { Text::display(10, 20, "A"); });
  EXPECT_EQ(Gfx::tempquad.x, 7) << "a bitmap font draws no box";

  Text::setfont("Verdana", 16);
  Box box = inked(drawn([] { Text::display(10, 20, "Hi"); }));
  EXPECT_GE(box.left, 10);
  EXPECT_GE(box.top, 20);
  EXPECT_LT(box.right, 40);
  EXPECT_LT(box.bottom, 40);
  EXPECT_EQ(Gfx::tempquad.x, -1);
  EXPECT_EQ(Gfx::tempquad.y, -1);
  EXPECT_EQ(Gfx::tempquad.color, Col::RED);
}

TEST(Text, TextInAFontThatWasNotFoundDrawsInTheDefaultFace) {
  Drawing drawing;
  ASSERT_TRUE(drawing.booted);
  Text::set_font("nothing");
  EXPECT_EQ(Debug::debuglog.back(), "ERROR: Cannot set font to \"nothing\", no TTF or Bitmap Font found.");
  // A newly chosen font comes at size 1, so it is enlarged before looking for ink.
  Text::set_size(16);
  EXPECT_NE(inked(drawn([] { Text::display(10, 20, "Hi"); })), Box{});
}

TEST(Text, PictureOfAlignedWrappedScaledAndTurnedText) {
  Drawing drawing;
  ASSERT_TRUE(drawing.booted);
  // The settings carry over from one draw to the next, so the order of these calls is part of the
  // stored picture.
  platform::Pixels p = drawn([] {
    Text::display(2, 2, "AB?i_ BA", Col::WHITE);
    Text::display(Text::RIGHT - 2, 2, "AB", Col::YELLOW);
    Text::align(Text::CENTER);
    Text::display(Text::CENTER, 20, "A\nBB\nAAA", Col::LIGHTGREEN);
    Text::wordwrap(30);
    Text::align(Text::RIGHT);
    // Wrapped at 30, the first line is "AB AB i", whose last picture ends at 28; the next "AB"
    // would cross the width and starts the second line.
    Text::display(380, 60, "AB AB i AB BA", Col::ORANGE);
    Text::wordwrap();
    Text::align(Text::LEFT);
    Text::set_size(2);
    Text::display(2, 60, "BA?", 0x7FAAFF);
    Text::set_size(1);
    Text::rotation(30, 0, 0);
    Text::display(120, 100, "AiB", Col::WHITE);
    Text::rotation(-45, Text::LEFT, 0);
    Text::display(160, 140, "ABBA", Col::WHITE);
    Text::rotation(0, 0, 0);
  });
  EXPECT_TRUE(matchesgolden(p, "vantor", "text"));
}

TEST(Text, EntryEndsWithEnterOnlyOnceSomethingIsTyped) {
  Fresh fresh;
  Text::set_font("tiny");
  Input::init();

  // Enter with nothing typed must not end the entry. It is released below, so that the later
  // KeyDown is a new press.
  send(platform::EventType::KeyDown, 13, 13);
  Input::update();
  EXPECT_FALSE(Text::input(10, 20, "?"));
  send(platform::EventType::KeyUp, 13, 13);

  type("AB");
  Input::update();
  EXPECT_FALSE(Text::input(10, 20, "?"));
  EXPECT_EQ(Text::inputtext, "AB");
  send(platform::EventType::KeyDown, 13, 13);
  Input::update();
  EXPECT_TRUE(Text::input(10, 20, "?"));
  EXPECT_EQ(Text::input_response, "AB");
  EXPECT_EQ(Text::input_responsexp, 13) << "right after the prompt, 3 wide";

  // Fetching the entry also clears the typed text, the key buffer and the display counter; only
  // `lastentry` keeps a copy.
  EXPECT_EQ(Text::getinput(), "AB");
  EXPECT_EQ(Text::lastentry, "AB");
  EXPECT_EQ(Text::inputtext, "");
  EXPECT_EQ(Input::keybuffer, "");
  EXPECT_EQ(Text::input_show, 0);
}

TEST(Text, EntryShowsOneFrameAfterItsLastUpdateAndItsCursorBlinks) {
  Fresh fresh;
  Text::set_font("tiny");
  auto drawsentry = [] {
    // Emptying the field first means that text found in it afterwards was put there by this draw.
    // The typeface is looked up directly because typefaceinuse returns a const pointer.
    vantor::Fontclass* inuse = Text::typeface[static_cast<std::size_t>(Text::currentindex)].get();
    inuse->tf->settext("");
    Text::drawstringinput();
    return !typefaceinuse()->tf->text().empty();
  };
  Text::input(10, 20, "?");
  EXPECT_TRUE(drawsentry());
  EXPECT_TRUE(drawsentry());
  EXPECT_FALSE(drawsentry());

  auto cursor = [](const std::string& typed) {
    // The key buffer and the text are set together, and the glow counter starts at 0, so both runs
    // begin at the same point of the blink. The typed text holds no underscore, so one at the end
    // is the cursor.
    Input::keybuffer = typed;
    Text::inputtext = typed;
    Text::input_cursorglow = 0;
    std::vector<bool> shown;
    for (int frame = 0; frame < 96; ++frame) {
      Text::input(10, 20, "?");
      Text::drawstringinput();
      shown.push_back(typefaceinuse()->tf->text().ends_with("_"));
    }
    return shown;
  };
  std::vector<bool> blinking = cursor(std::string(39, 'A'));
  EXPECT_EQ(std::count(blinking.begin(), blinking.end(), true), 48);
  // The cycle is 48 frames: the cursor is off up to frame 22, on from 23 to 46, off from 47, and
  // on again by 71, which is 23 + 48. Two cycles in 96 frames show it 48 times.
  EXPECT_EQ((std::vector<bool>{blinking[22], blinking[23], blinking[46], blinking[47], blinking[71]}),
            (std::vector<bool>{false, true, true, false, true}));
  // At 40 characters the cursor stays away altogether, while at 39 it still blinks.
  std::vector<bool> full = cursor(std::string(40, 'A'));
  EXPECT_EQ(std::count(full.begin(), full.end(), true), 0);
}

TEST(Text, AFontPageAlreadyLoadedAsAPictureIsTakenFromThere) {
  Fresh fresh;
  // The Drawing fixture would not do here, since it chooses "tiny" in its constructor, before the
  // blank picture could be registered. No ink in the result shows that the page came from the
  // registered picture.
  ASSERT_TRUE(bootengine());
  // A blank picture under the page's name stands in for the page's file.
  auto blank = vantor::shapes::Texture::blank(24, 8);
  Gfx::starlingassets.addTexture("fonts/tiny/tiny", blank);
  Gfx::loadimagefrompackedtexture("fonts/tiny/tiny", blank);
  Text::set_font("tiny");
  EXPECT_EQ(inked(drawn([] { Text::display(10, 20, "AB", Col::WHITE); })), Box{});
}
