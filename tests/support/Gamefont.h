#pragma once
// The game's own assets for one scope, with the text module started afresh in the
// font the game selects at start-up, which text is then measured and drawn in.

#include "DefaultAssetLibrary.h"
#include "support/Fonts.h"
#include "support/ScopedAssets.h"
#include "vantor/Data.h"
#include "vantor/Text.h"

namespace testsupport {

struct Gamefont {
  ScopedAssets assets{PROJECTROOT, DefaultAssetLibrary().assets()};
  Gamefont() {
    vantor::Data::initassets();
    resettext();
    vantor::Text::set_font("fffhomepage");
  }
  Gamefont(const Gamefont&) = delete;
  Gamefont& operator=(const Gamefont&) = delete;
};

}  // namespace testsupport
