#pragma once
// The fixture fonts served as assets, and the text module put back as it is before
// start-up, for tests of fonts and text.

#include <string>

#include "support/ScopedAssets.h"

namespace testsupport {

inline const std::string PROJECTROOT = QUANDREL_TEST_DIR "/..";

// The text module without fonts, typefaces or settings, as before start-up.
void resettext();

// For one scope the engine lists these fonts (each "data/graphics/fonts/<name>/..."):
// "tiny", a bitmap font of a few glyphs with a ".ttf" beside it that is never read;
// "upper", whose page is named "tiny.PNG"; "nopage", "lostpage" and "broken", bitmap
// fonts without a page name, whose page picture is listed but not there, and without
// a readable description; "badpage", lostpage's description with a page that is no
// picture; "astray", two of whose glyphs lie off its page; "negative", two of whose
// glyphs have a negative size; "sans", the default face's file under another name;
// "fake", a ".ttf" that is no font; "removed", a description listed but not there;
// and the default face itself.
class ScopedFonts {
 public:
  ScopedFonts();
  ScopedFonts(const ScopedFonts&) = delete;
  ScopedFonts& operator=(const ScopedFonts&) = delete;

 private:
  ScopedAssets assets;
};

}  // namespace testsupport
