#include "vantor/Fontfile.h"

#include <gtest/gtest.h>
#include <sys/fsuid.h>

#include <filesystem>
#include <thread>

#include "platform/Wholefile.h"
#include "support/Fonts.h"
#include "support/TempFolder.h"
#include "vantor/Data.h"
#include "vantor/Debug.h"
#include "vantor/Fontclass.h"
#include "vantor/Fontlibrary.h"
#include "vantor/Text.h"

using platform::assets::AssetType;
using testsupport::ScopedFonts;
using vantor::Debug;
using vantor::Fontclass;
using vantor::Fontfile;
using vantor::Fontlibrary;
using vantor::Text;

namespace {

std::string lastlog() { return Debug::debuglog.empty() ? "" : Debug::debuglog.back(); }

// The face text in this font name is drawn with.
const vantor::Fontface* drawnwith(const std::string& name) { return Fontlibrary::find(name, 8).face; }

// Runs the action with the files as nobody may read them, as a user's own copy of the
// game may meet them: on a thread whose file-system user and group are nobody's, which
// takes with it root's right to read any file, and for that thread alone.
template <class Action>
void asnobody(const Action& action) {
  constexpr uid_t NOBODY = 65534;
  std::thread([&] {
    setfsgid(NOBODY);
    setfsuid(NOBODY);
    action();
  }).join();
}

}  // namespace

TEST(Fontfile, NoNameIsTheDefaultFaceAndReadsNoAsset) {
  Fontfile record(std::nullopt);
  EXPECT_EQ(record.type, "ttf");
  EXPECT_EQ(record.filename, "");
  EXPECT_EQ(record.typename_, "Verdana");
  EXPECT_EQ(record.sizescale, 1);
  EXPECT_FALSE(record.font);
  EXPECT_TRUE(Debug::debuglog.empty());
}

TEST(Fontfile, BitmapFontReadsItsDescriptionAndOnlyItsFirstPage) {
  ScopedFonts fonts;
  Debug::clearlog();
  Fontfile record("tiny");  // its folder also holds tiny.ttf, which is not looked at
  EXPECT_EQ(record.type, "bitmap");
  EXPECT_EQ(record.typename_, "tiny");
  EXPECT_EQ(record.pngname, "tiny");
  EXPECT_EQ(record.sizescale, 8);
  EXPECT_FALSE(record.filename);
  EXPECT_FALSE(record.font);
  ASSERT_TRUE(record.fontxml);
  EXPECT_EQ(record.fontxml->pages.size(), 2u);
  ASSERT_TRUE(record.bitmapfont);
  EXPECT_TRUE(record.bitmapfont->glyph('A'));
  EXPECT_FALSE(record.bitmapfont->glyph('Z')) << "Z is on the second page";
  EXPECT_EQ(drawnwith("tiny"), record.bitmapfont.get());
  EXPECT_TRUE(Debug::debuglog.empty()) << lastlog();
}

TEST(Fontfile, PageNameEndingInAnUpperCasePngKeepsItsEnding) {
  ScopedFonts fonts;
  Fontfile record("upper");
  EXPECT_EQ(record.pngname, "tiny.PNG");
  EXPECT_TRUE(record.bitmapfont) << "read from upper/tiny.PNG.png: " << lastlog();
  EXPECT_EQ(record.sizescale, 0) << "its size is no number";
}

TEST(Fontfile, TheSameFaceLoadedAgainDrawsWithTheLatest) {
  ScopedFonts fonts;
  Fontfile first("tiny"), second("tiny");
  EXPECT_EQ(drawnwith("tiny"), second.bitmapfont.get());
}

TEST(Fontfile, OutlineFontIsKnownByItsFamily) {
  ScopedFonts fonts;
  Debug::clearlog();
  Fontfile record("sans");
  EXPECT_EQ(record.type, "ttf");
  EXPECT_EQ(record.filename, "data/graphics/fonts/sans/sans.ttf");
  EXPECT_EQ(record.typename_, "DejaVu Sans");
  EXPECT_TRUE(record.font);
  EXPECT_EQ(record.sizescale, 1);
  EXPECT_TRUE(drawnwith("DejaVu Sans"));
  EXPECT_TRUE(Debug::debuglog.empty()) << lastlog();
}

TEST(Fontfile, FontsThatCannotLoadLogAndDrawInTheDefaultFace) {
  struct Case {
    const char* name;
    const char* type;
    std::string message;
  };
  const Case cases[] = {
      {"nopage", "bitmap", "ERROR: Bitmap font XML file \"nopage.fnt\" does not reference a .png file."},
      {"lostpage", "bitmap",
       "ERROR: Bitmap font \"lostpage\" cannot find its page \"data/graphics/fonts/lostpage/lost.png\"."},
      {"badpage", "bitmap",
       "ERROR: Bitmap font \"badpage\" cannot read its page \"data/graphics/fonts/badpage/lost.png\"."},
      {"broken", "bitmap", "ERROR: Bitmap font XML file \"broken.fnt\" cannot be read: "},
      {"fake", "ttf", "ERROR: Cannot set font to \"fake\", no TTF or Bitmap Font found."},
      {"nothing", "ttf", "ERROR: Cannot set font to \"nothing\", no TTF or Bitmap Font found."},
      {"removed", "ttf", "ERROR: Cannot set font to \"removed\", no TTF or Bitmap Font found."},
  };
  ScopedFonts fonts;
  const vantor::Fontface* fallback = drawnwith("Verdana");
  ASSERT_TRUE(fallback);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Debug::clearlog();
    Fontfile record(c.name);
    EXPECT_EQ(record.type, c.type);
    EXPECT_FALSE(record.bitmapfont);
    ASSERT_EQ(Debug::debuglog.size(), 1u);
    EXPECT_EQ(lastlog().substr(0, c.message.size()), c.message);
    EXPECT_EQ(drawnwith(record.typename_), fallback);
  }
}

// A description of the limit's size is read; one a byte past it is not, and its one
// line names it and its size.
TEST(Fontfile, ADescriptionPastTheFileLimitIsNotReadAndNamedWithItsSize) {
  ScopedFonts fonts;
  const auto size = std::filesystem::file_size(testsupport::PROJECTROOT + "/tests/fixtures/fonts/tiny/tiny.fnt");
  platform::setlargestfile(size);
  Debug::clearlog();
  EXPECT_TRUE(Fontfile("tiny").bitmapfont) << lastlog();
  platform::setlargestfile(size - 1);
  Fontfile record("tiny");
  EXPECT_EQ(record.type, "bitmap");
  EXPECT_FALSE(record.bitmapfont);
  EXPECT_EQ(Debug::debuglog, std::vector<std::string>{"ERROR: Cannot read \"data/graphics/fonts/tiny/tiny.fnt\": " +
                                                      platform::toolargefault(size) + "."});
}

// A description the system will not let the game read is named with the system's
// reason, as a sound is, not with what the parser says of the nothing it was given.
TEST(Fontfile, ADescriptionTheSystemWillNotReadIsNamedWithItsReason) {
  testsupport::TempFolder folder;
  const std::string description = "data/graphics/fonts/tiny/tiny.fnt";
  folder.write(description, testsupport::readfile(testsupport::PROJECTROOT + "/tests/fixtures/fonts/tiny/tiny.fnt"));
  std::filesystem::permissions(folder.path(), std::filesystem::perms::others_exec, std::filesystem::perm_options::add);
  std::filesystem::permissions(folder.path() / description, std::filesystem::perms::none);
  testsupport::ScopedAssets assets(folder.string(), {{description, description, AssetType::Text}});
  vantor::Data::initassets();
  Debug::clearlog();
  asnobody([] {
    Fontfile record("tiny");
    EXPECT_EQ(record.type, "bitmap");
    EXPECT_FALSE(record.bitmapfont);
  });
  EXPECT_EQ(Debug::debuglog, std::vector<std::string>{"ERROR: Cannot read \"" + description + "\": Permission denied."});
}

// Damage that would otherwise show only as blank text, or only when some screen first
// draws in the font, is said once as the font loads, naming the file.
TEST(Fontfile, DamagedFontsAreLoggedOnceAsTheyLoad) {
  const std::pair<const char*, const char*> glyphfaults[] = {
      {"astray",
       "ERROR: Bitmap font XML file \"astray.fnt\" places 2 glyphs outside its page "
       "\"data/graphics/fonts/astray/tiny.png\" of 24 x 8 pixels."},
      {"negative", "ERROR: Bitmap font XML file \"negative.fnt\" gives 2 glyphs a negative width or height."},
  };
  for (auto [name, message] : glyphfaults) {
    ScopedFonts fonts;
    Debug::clearlog();
    Fontfile record(name);
    EXPECT_TRUE(record.bitmapfont) << "the glyphs on the page still draw";
    EXPECT_EQ(Debug::debuglog, std::vector<std::string>{message});
  }
  testsupport::TempFolder root;
  root.write(Fontlibrary::DEFAULTFILE, "no font");
  testsupport::ScopedAssets damaged(root.string(),
                                    {{Fontlibrary::DEFAULTFILE, Fontlibrary::DEFAULTFILE, AssetType::Font}});
  vantor::Data::initassets();
  Debug::clearlog();
  Fontfile record(std::nullopt);
  EXPECT_EQ(record.typename_, "Verdana");
  const std::vector<std::string> once{"ERROR: Cannot read the font file \"" + root.string() + "/" +
                                      Fontlibrary::DEFAULTFILE + "\"."};
  EXPECT_EQ(Debug::debuglog, once);
  // Text drawn in it later, at any size, does not say it again.
  EXPECT_FALSE(drawnwith("Verdana"));
  EXPECT_FALSE(Fontlibrary::find("Verdana", 24).face);
  EXPECT_EQ(Debug::debuglog, once);
}

TEST(Fontclass, FontSizeIsTheFontsSizeScaleTimesTheSize) {
  ScopedFonts fonts;
  testsupport::resettext();
  Text::setfont("tiny", 2);
  EXPECT_DOUBLE_EQ(Text::typeface[Text::currentindex]->tf->fontsize(), 16);
  Text::setfont("sans", 24);
  EXPECT_DOUBLE_EQ(Text::typeface[Text::currentindex]->tf->fontsize(), 24);
  EXPECT_EQ(Text::typeface[Text::currentindex]->type, "ttf");
}

TEST(Fontclass, FixedWidthMeasuresTheWrapWidthAndGrowsDownwards) {
  ScopedFonts fonts;
  testsupport::resettext();
  Text::addfont("tiny");
  Fontclass face("tiny", 1);
  ASSERT_TRUE(face.tf);
  EXPECT_TRUE(face.autosize);
  Text::wordwrap(100);
  face.updatewidth(false);
  face.tf->settext("A");
  EXPECT_EQ(face.width(), 100);
  EXPECT_EQ(face.height(), 10);
  face.tf->settext("AB AB AB AB AB AB AB AB AB AB AB AB");  // 12 words of 13 pixels with their blank
  EXPECT_EQ(face.width(), 100);
  EXPECT_EQ(face.height(), 20);
  // A new wrap width counts at the next measurement.
  Text::wordwrap(40);
  EXPECT_EQ(face.width(), 40);
  EXPECT_EQ(face.height(), 40);
  face.updatewidth(true);
  EXPECT_EQ(face.height(), 10);
}

TEST(Fontclass, FontNeverLoadedMakesNoField) {
  testsupport::resettext();
  Fontclass face("never", 1);
  EXPECT_FALSE(face.tf);
  EXPECT_EQ(face.type, "");
  EXPECT_EQ(face.width(), 0);
  EXPECT_EQ(face.height(), 0);
}
