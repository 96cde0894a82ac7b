/*
 * Feeds font descriptions to readbitmapfont as text and checks the result, which carries ok, error
 * and the font read. The fixture helper loads the complete example from disk, while the other
 * tests pass short strings inline.
 */
#include "platform/BitmapFont.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using platform::readbitmapfont;

namespace {

// A file that cannot be opened gives an empty string, which the reader refuses, so the caller's
// check of ok fails.
std::string fixture(const std::string& relative) {
  std::ifstream in(QUANDREL_TEST_DIR "/fixtures/fonts/" + relative);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

}  // namespace

TEST(BitmapFont, ReadsInfoCommonPagesCharsAndKernings) {
  auto reading = readbitmapfont(fixture("tiny/tiny.fnt"));
  ASSERT_TRUE(reading.ok) << reading.error;
  const auto& font = reading.font;
  EXPECT_EQ(font.face, "tiny");
  EXPECT_EQ(font.size, "8");
  EXPECT_DOUBLE_EQ(font.lineheight, 10);
  EXPECT_DOUBLE_EQ(font.base, 8);
  ASSERT_EQ(font.pages.size(), 2u);
  EXPECT_EQ(font.pages[0], "tiny.png");
  EXPECT_EQ(font.pages[1], "tiny_1.png");
  ASSERT_EQ(font.chars.size(), 7u);
  const auto& i = font.chars[2];
  EXPECT_EQ(i.id, 'i');
  EXPECT_EQ((std::vector<double>{i.x, i.y, i.width, i.height, i.xoffset, i.yoffset, i.xadvance}),
            (std::vector<double>{11, 0, 1, 7, 1, 1, 3}));
  // The last of the seven characters lies on page 1, so its picture is in tiny_1.png.
  EXPECT_EQ(font.chars[6].id, 'Z');
  EXPECT_EQ(font.chars[6].page, 1);
  ASSERT_EQ(font.kernings.size(), 1u);
  EXPECT_EQ(font.kernings[0].first, 'A');
  EXPECT_EQ(font.kernings[0].second, 'B');
  EXPECT_DOUBLE_EQ(font.kernings[0].amount, -1);
}

TEST(BitmapFont, MissingPartsReadAsEmpty) {
  auto reading = readbitmapfont("<font><pages><page id='0'/><page file='b.png'/></pages><other/></font>");
  ASSERT_TRUE(reading.ok);
  EXPECT_EQ(reading.font.face, "");
  EXPECT_EQ(reading.font.size, "");
  ASSERT_EQ(reading.font.pages.size(), 2u);
  // A page without a file keeps its place as an unset entry, so b.png stays at index 1.
  EXPECT_FALSE(reading.font.pages[0]);
  EXPECT_EQ(reading.font.pages[1], "b.png");
  EXPECT_TRUE(reading.font.chars.empty());
  EXPECT_TRUE(reading.font.kernings.empty());

  EXPECT_TRUE(readbitmapfont("<font/>").font.pages.empty());
}

TEST(BitmapFont, TextThatIsNoDocumentSaysWhy) {
  // Nothing at all, stray markup, and an info element left open when font closes.
  for (const char* text : {"", "This is <not a font description", "<font><info></font>"}) {
    auto reading = readbitmapfont(text);
    EXPECT_FALSE(reading.ok) << text;
    EXPECT_FALSE(reading.error.empty()) << text;
  }
}
