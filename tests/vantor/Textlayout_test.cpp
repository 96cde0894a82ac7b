#include "vantor/Textlayout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>

#include "platform/ImageFile.h"
#include "vantor/BitmapFace.h"

using vantor::Halign;
using vantor::laytext;
using vantor::Textlayout;

namespace {

const std::string FIXTURE = QUANDREL_TEST_DIR "/fixtures/fonts/tiny/";

// The fixture font: A (5 wide, advance 6), B (4, advance 5), i, ?, _ and a blank
// (advance 3, no picture); A-B kerned by -1; lines 10 high.
class Tinyface {
 public:
  Tinyface() {
    std::ifstream in(FIXTURE + "tiny.fnt");
    std::ostringstream text;
    text << in.rdbuf();
    auto page = std::make_shared<vantor::Fontpage>(platform::readimagefile(FIXTURE + "tiny.png").value());
    face = std::make_unique<vantor::BitmapFace>(platform::readbitmapfont(text.str()).font, page, 8);
  }

  Textlayout lay(const std::string& text, std::optional<double> wrapwidth = std::nullopt,
                 Halign halign = Halign::left, double scale = 1) {
    return laytext(*face, scale, text, wrapwidth, halign);
  }

  // The characters of each line, read back from the glyphs laid out.
  std::vector<std::string> lines(const Textlayout& layout, double scale = 1) {
    std::map<const vantor::Glyph*, char> chars;
    for (char c : std::string("ABi?_ ")) chars[face->glyph(c)] = c;
    std::vector<std::string> out;
    for (const auto& g : layout.glyphs) {
      auto line = static_cast<std::size_t>(std::floor(g.y / (10 * scale)));
      if (out.size() <= line) out.resize(line + 1);
      out[line] += chars.at(g.glyph);
    }
    return out;
  }

  std::unique_ptr<vantor::BitmapFace> face;
};

}  // namespace

TEST(Textlayout, MeasuresFromTheLeftEdgeToTheLastPictureWithKerning) {
  struct Case {
    const char* text;
    double width, height;
  };
  const Case cases[] = {
      {"A", 5, 10},
      {"AB", 9, 10},          // B kerned one pixel closer
      {"BA", 10, 10},         // no pair this way round
      {"A B", 13, 10},        // the blank breaks the pair
      {"i", 2, 10},           // its picture starts one pixel in
      {"AZ", 5, 10},          // Z is on a page that is not loaded
      {"A\xC3\xA9\xFF", 5, 10},  // no glyph for an accented letter or a stray byte
      {"A\nBB", 9, 20},
      {"A\r\nB", 5, 20},
      {"A\n", 5, 20},
      {"", 0, 0},
  };
  Tinyface tiny;
  for (const Case& c : cases) {
    Textlayout l = tiny.lay(c.text);
    EXPECT_EQ(l.width, c.width) << c.text;
    EXPECT_EQ(l.height, c.height) << c.text;
  }
}

TEST(Textlayout, WrapsAtTheLastBlankBeforeTheWidthIsCrossed) {
  struct Case {
    const char* text;
    std::optional<double> width;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"AB AB", 12, {"AB", "AB"}},
      {"AB AB", 22, {"AB AB"}},       // the second B ends exactly at the width
      {"AAA", 12, {"AA", "A"}},       // no blank: the word breaks
      {"A", 2, {"A"}},                // a line keeps at least one glyph
      {"A  B", 7, {"A", "B"}},        // the blanks at a break belong to neither line
      {"AAA B", 11, {"AA", "A", "B"}},
      {"AB\nA", std::nullopt, {"AB", "A"}},
      {"A\r\nB\rA", std::nullopt, {"A", "B", "A"}},
      {"A B\nA B", 7, {"A", "B", "A", "B"}},
  };
  Tinyface tiny;
  for (const Case& c : cases) {
    Textlayout l = tiny.lay(c.text, c.width);
    EXPECT_EQ(tiny.lines(l), c.lines) << c.text;
    EXPECT_EQ(l.height, 10.0 * static_cast<double>(c.lines.size())) << c.text;
    if (c.width) {
      EXPECT_EQ(l.width, *c.width) << c.text;
    }
  }
}

TEST(Textlayout, AlignmentPlacesEachLineWithinTheBoxOnWholePixels) {
  Tinyface tiny;
  struct Case {
    Halign halign;
    double unwrapped, wrapped;  // where the first line starts
  };
  // "A\nBB": lines 5 and 9 wide in a box of 9; "AB AB" at 14: two lines 9 wide.
  for (auto [halign, unwrapped, wrapped] : {Case{Halign::left, 0, 0}, Case{Halign::center, 2, 2},
                                            Case{Halign::right, 4, 5}}) {
    EXPECT_EQ(tiny.lay("A\nBB", std::nullopt, halign).glyphs.front().x, unwrapped);
    Textlayout l = tiny.lay("AB AB", 14, halign);
    EXPECT_EQ(l.glyphs.front().x, wrapped);
    EXPECT_EQ(l.glyphs.back().x, wrapped + 5);  // the second line's B
  }
}

TEST(Textlayout, ScaleMultipliesEveryMeasure) {
  Tinyface tiny;
  Textlayout l = tiny.lay("AB", std::nullopt, Halign::left, 2);
  EXPECT_EQ(l.width, 18);
  EXPECT_EQ(l.height, 20);
  const auto& b = l.glyphs[1];
  EXPECT_EQ((std::vector<double>{b.x, b.y, b.width, b.height}), (std::vector<double>{10, 2, 8, 14}));
  EXPECT_EQ(tiny.lay("AB", std::nullopt, Halign::left, 1.5).width, 13.5);
  // The wrap width is in scaled pixels: "AB" is 18 wide at scale 2.
  EXPECT_EQ(tiny.lines(tiny.lay("AB AB", 30, Halign::left, 2), 2), (std::vector<std::string>{"AB", "AB"}));
}
