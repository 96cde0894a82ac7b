/*
 * These tests check how readatlas turns XML text into a list of named pieces, and how it sorts its
 * input into an atlas, some other document, or malformed text. The kind is checked before the
 * pieces are used. One test reads a fixture from disk, and the others use inline XML to reach the
 * edge cases.
 */
#include "platform/Atlas.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using platform::AtlasReading;
using platform::readatlas;

namespace {

// A file that can't be opened yields an empty string, which readatlas reports as Malformed, so the
// caller's check of the kind stops the test.
std::string fixture(const std::string& relative) {
  std::ifstream in(QUANDREL_TEST_DIR "/fixtures/assets/" + relative);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

}  // namespace

TEST(Atlas, ReadsThePiecesInDocumentOrderWithTheirFrames) {
  AtlasReading reading = readatlas(fixture("data/graphics/atlas.xml"));
  ASSERT_EQ(reading.kind, AtlasReading::Kind::Atlas);
  EXPECT_EQ(reading.atlas.imagepath, "atlas.png");
  const auto& pieces = reading.atlas.subtextures;
  // This must be an ASSERT, because the indexing below would run past the end of a shorter list.
  ASSERT_EQ(pieces.size(), 3u);
  EXPECT_EQ(pieces[0].name, "gem");
  EXPECT_EQ(pieces[1].name, "key");
  EXPECT_DOUBLE_EQ(pieces[1].x, 12);
  EXPECT_DOUBLE_EQ(pieces[1].width, 12);
  EXPECT_FALSE(pieces[1].frame);
  const auto& dot = pieces[2];
  EXPECT_EQ(dot.name, "dot");
  EXPECT_DOUBLE_EQ(dot.x, 24);
  EXPECT_DOUBLE_EQ(dot.height, 8);
  ASSERT_TRUE(dot.frame);
  // A negative offset places the piece inside its frame: 2 above, 8 of piece and 2 below make the
  // frame's height of 12.
  EXPECT_DOUBLE_EQ(dot.frame->x, -2);
  EXPECT_DOUBLE_EQ(dot.frame->y, -2);
  EXPECT_DOUBLE_EQ(dot.frame->width, 12);
  EXPECT_DOUBLE_EQ(dot.frame->height, 12);
}

// A zero frameWidth drops the whole frame, even with frameX and frameHeight given. "turned" still
// counts as a piece without any coordinates, and a missing rotated attribute reads as false.
TEST(Atlas, FrameNeedsAPositiveSizeAndOtherElementsAreNotPieces) {
  AtlasReading reading = readatlas(
      "<TextureAtlas imagePath='p.png'>"
      "<SubTexture name='flat' x='1.5' y='2' width='3' height='4' frameX='-1' frameWidth='0' frameHeight='5'/>"
      "<Other name='ignored'/>"
      "<SubTexture name='turned' rotated='true'/>"
      "</TextureAtlas>");
  ASSERT_EQ(reading.kind, AtlasReading::Kind::Atlas);
  ASSERT_EQ(reading.atlas.subtextures.size(), 2u);
  EXPECT_DOUBLE_EQ(reading.atlas.subtextures[0].x, 1.5);
  EXPECT_FALSE(reading.atlas.subtextures[0].frame);
  EXPECT_FALSE(reading.atlas.subtextures[0].rotated);
  EXPECT_TRUE(reading.atlas.subtextures[1].rotated);
}

TEST(Atlas, TellsOtherDocumentsFromBrokenOnes) {
  struct Case {
    const char* xml;
    AtlasReading::Kind kind;
  } cases[] = {
      {"<font><info face='x'/></font>", AtlasReading::Kind::NotAtlas},
      {"<textureatlas imagePath='p.png'/>", AtlasReading::Kind::NotAtlas},  // names match exactly
      {"<TextureAtlas imagePath='p.png'>", AtlasReading::Kind::Malformed},
      {"", AtlasReading::Kind::Malformed},
      {"<!-- only a comment -->", AtlasReading::Kind::Malformed},
      {"plain text", AtlasReading::Kind::Malformed},
  };
  for (auto c : cases) {
    AtlasReading reading = readatlas(c.xml);
    EXPECT_EQ(reading.kind, c.kind) << c.xml;
    // Error text is present exactly when the kind is Malformed; a well-formed document with
    // another root element is NotAtlas and carries none.
    EXPECT_EQ(reading.error.empty(), c.kind != AtlasReading::Kind::Malformed) << c.xml;
  }
}
