/*
 * Opens copies of the project's default face from a temporary folder and checks the glyphs drawn
 * from it, then the requests that must give a font testing false. Working on copies lets the
 * second test write shortened faces and leave the project's own file alone.
 */
#include "platform/OutlineFont.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "support/Fonts.h"
#include "support/TempFolder.h"

namespace {

std::string defaultface() {
  std::ifstream in(testsupport::PROJECTROOT + "/data/graphics/fonts/verdana/verdana.ttf", std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

TEST(OutlineFont, TheDefaultFaceGivesWhiteGlyphsOneLineHigh) {
  testsupport::TempFolder folder;
  folder.write("face.ttf", defaultface());
  const auto font = platform::OutlineFont::open((folder.path() / "face.ttf").string(), 16);
  ASSERT_TRUE(font);
  EXPECT_EQ(font.familyname(), "DejaVu Sans");
  const auto glyph = font.glyph(U'A');
  ASSERT_TRUE(glyph);
  EXPECT_GT(glyph->advance, 0);
  const auto below = font.glyph(U'g');
  ASSERT_TRUE(below);
  // The g reaches below the baseline and the A does not, so equal heights show that pictures are
  // not cropped to their ink.
  EXPECT_EQ(glyph->picture.height, below->picture.height) << "every glyph's picture is one line high";
  EXPECT_GE(font.lineskip(), glyph->picture.height);
  bool inked = false;
  for (std::uint32_t pixel : glyph->picture.argb) {
    EXPECT_EQ(pixel & 0xFFFFFF, 0xFFFFFFu);
    // The colour check alone would pass on a blank picture, so at least one pixel must be fully
    // opaque.
    inked = inked || (pixel >> 24) == 0xFF;
  }
  EXPECT_TRUE(inked);
  // A space is a glyph without pixels, unlike a missing glyph, which tests false.
  const auto space = font.glyph(U' ');
  ASSERT_TRUE(space);
  EXPECT_TRUE(space->picture.argb.empty());
  EXPECT_FALSE(font.glyph(U'\u4E00')) << "a code point the face has no glyph for";
}

// The reader trusts a file's offsets: a face cut short anywhere, its tables or its
// glyphs' outlines past its end, is refused before it is read (the sanitizers would
// see a read past the file).
TEST(OutlineFont, AFaceCutShortAnywhereIsRefusedUnread) {
  const std::string face = defaultface();
  // On a shorter file, substr would return the whole face for 5000 and nothing would be cut.
  ASSERT_GT(face.size(), 100000u);
  testsupport::TempFolder folder;
  for (std::size_t length : {std::size_t{0}, std::size_t{11}, std::size_t{12}, std::size_t{200}, std::size_t{5000},
                             face.size() / 2, face.size() - 1}) {
    folder.write("cut.ttf", face.substr(0, length));
    const auto font = platform::OutlineFont::open((folder.path() / "cut.ttf").string(), 16);
    EXPECT_FALSE(font) << length;
  }
  EXPECT_FALSE(platform::OutlineFont::open((folder.path() / "absent.ttf").string(), 16));
  // With the whole face in place, only the size of 0 can cause the refusal.
  folder.write("face.ttf", face);
  EXPECT_FALSE(platform::OutlineFont::open((folder.path() / "face.ttf").string(), 0)) << "a size below 1";
}
