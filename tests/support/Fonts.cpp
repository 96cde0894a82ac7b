/*
 * Pairs the asset names listed for fonts with the files that stand behind them, so one fixture
 * file can serve several fonts and a name can lead to a file of the wrong kind. ScopedFonts hands
 * that list to its ScopedAssets and then calls initassets. Resetting the text module is a separate
 * step, so a test that needs it calls resettext itself.
 */
#include "support/Fonts.h"

#include "support/Reset.h"
#include "vantor/Data.h"
#include "vantor/Text.h"

namespace testsupport {

namespace {

using platform::assets::AssetType;
using platform::assets::Entry;

const std::string FIXTURES = "tests/fixtures/fonts/";
const std::string DEFAULTFILE = "data/graphics/fonts/verdana/verdana.ttf";

// The listed name and the file behind it are independent: "upper" with "tiny.PNG.png" is listed as
// data/graphics/fonts/upper/tiny.PNG.png, while its path is tests/fixtures/fonts/tiny/tiny.png.
Entry font(const std::string& name, const std::string& file, const std::string& path, AssetType type) {
  return {"data/graphics/fonts/" + name + "/" + file, path, type};
}

std::vector<Entry> fixturefonts() {
  return {
      font("tiny", "tiny.fnt", FIXTURES + "tiny/tiny.fnt", AssetType::Text),
      font("tiny", "tiny.png", FIXTURES + "tiny/tiny.png", AssetType::Image),
      font("tiny", "tiny.ttf", DEFAULTFILE, AssetType::Font),
      font("upper", "upper.fnt", FIXTURES + "upper.fnt", AssetType::Text),
      font("upper", "tiny.PNG.png", FIXTURES + "tiny/tiny.png", AssetType::Image),
      font("nopage", "nopage.fnt", FIXTURES + "nopage.fnt", AssetType::Text),
      font("lostpage", "lostpage.fnt", FIXTURES + "lostpage.fnt", AssetType::Text),
      font("lostpage", "lost.png", FIXTURES + "removed.png", AssetType::Image),
      font("badpage", "badpage.fnt", FIXTURES + "lostpage.fnt", AssetType::Text),
      font("badpage", "lost.png", FIXTURES + "broken.fnt", AssetType::Image),
      font("broken", "broken.fnt", FIXTURES + "broken.fnt", AssetType::Text),
      font("astray", "astray.fnt", FIXTURES + "astray.fnt", AssetType::Text),
      font("astray", "tiny.png", FIXTURES + "tiny/tiny.png", AssetType::Image),
      font("negative", "negative.fnt", FIXTURES + "negative.fnt", AssetType::Text),
      font("negative", "tiny.png", FIXTURES + "tiny/tiny.png", AssetType::Image),
      font("sans", "sans.ttf", DEFAULTFILE, AssetType::Font),
      font("fake", "fake.ttf", FIXTURES + "broken.fnt", AssetType::Font),
      font("removed", "removed.fnt", FIXTURES + "removed.fnt", AssetType::Text),
      {DEFAULTFILE, DEFAULTFILE, AssetType::Font},
  };
}

}  // namespace

void resettext() {
  resettextfields();
  vantor::Text::init();
}

// The member is built before the body runs, so initassets is called with the fixture list already
// handed over.
ScopedFonts::ScopedFonts() : assets(PROJECTROOT, fixturefonts()) { vantor::Data::initassets(); }

}  // namespace testsupport
