#pragma once
// The screens drawn on the running engine with the game's tilesets and fonts, a
// set clock and a seeded Random: a small floor with the player for the play view,
// three usable slots and the drop entry, and a recorder of every text drawn.

#include <cstdint>
#include <string>
#include <vector>

#include "Controls.h"
#include "corvane/Help.h"
#include "corvane/Lerp.h"
#include "corvane/Textbox.h"
#include "corvane/World.h"
#include "gamecontrol/Drawfixture.h"
#include "gamecontrol/Game.h"
#include "modernversion/AIDirector.h"
#include "modernversion/Itemstats.h"
#include "modernversion/Modern.h"
#include "objs/Ent_player.h"
#include "support/Seams.h"
#include "vantor/Core.h"
#include "vantor/Random.h"
#include "vantor/Text.h"

namespace renderfixture {

// A text as it was drawn, with the font, size and alignment it was drawn in.
struct Shown {
  double x, y;
  std::string text;
  std::int32_t col;
  std::string font;
  double size;
  std::int32_t align;
};

// Every text drawn while it lives.
struct Texts {
  std::vector<Shown> shown;
  Texts() {
    vantor::Text::ondisplay = [this](double x, double y, const std::string& text, std::int32_t col) {
      shown.push_back({x, y, text, col, vantor::Text::currentfont, vantor::Text::currentsize, vantor::Text::textalign});
    };
  }
  ~Texts() { vantor::Text::ondisplay = nullptr; }
  Texts(const Texts&) = delete;
  Texts& operator=(const Texts&) = delete;

  std::vector<std::string> all() const {
    std::vector<std::string> texts;
    for (const Shown& s : shown) texts.push_back(s.text);
    return texts;
  }
  // The first drawing of the text; null when it was not drawn.
  const Shown* find(const std::string& text) const {
    for (const Shown& s : shown)
      if (s.text == text) return &s;
    return nullptr;
  }
  void clear() { shown.clear(); }
};

// A floor of rooms larger than the screen, all of it seen, the player at (15, 10) on floor 3 with three
// health, three empty usable slots and the drop entry.
struct Screen : drawfixture::Drawnfloor {
  testsupport::Fakeclock clock{1234};
  std::int32_t player;

  // clang-format off
  Screen()
      : Drawnfloor({
            "########################################",
            "#...................#..................#",
            "#...................#..................#",
            "#...................+..................#",
            "#.....k.............#..................#",
            "#...................#..................#",
            "#...................#..................#",
            "##########o###################o#########",
            "#......................................#",
            "#......................................#",
            "#........................>.............#",
            "#......................................#",
            "#......................................#",
            "#......................................#",
            "##########o###################o#########",
            "#...................#..................#",
            "#...................#..................#",
            "#...................o..................#",
            "#...................#..................#",
            "#...................#..................#",
            "#...................#..................#",
            "########################################",
        }) {
    // clang-format on
    // The engine started on the real clock: the seconds since then are set too.
    vantor::Core::settime(12.25);
    vantor::Random::setseed(4321);
    corvane::Help::glow = 20;
    corvane::Help::slowsine = 0;
    corvane::Help::tenseconds = 0;
    corvane::Lerp::init();
    corvane::Textbox::init();
    modernversion::Itemstats::init();
    Controls::init();
    kindfixture::registerkind<objs::Ent_player>();
    corvane::World::tileset = "terminal";
    for (std::int32_t y = 0; y < corvane::World::mapheight; ++y)
      for (std::int32_t x = 0; x < corvane::World::mapwidth; ++x) drawfixture::setlayer(corvane::World::fog, x, y);
    player = corvane::Obj::createentity(15, 10, "player");
    corvane::Obj::animateentities(player);
    gamecontrol::Localworld::updatelighting();
    modernversion::AIDirector::floor = 3;
    gamecontrol::Game::health = 3;
    modernversion::Modern::inventoryslots = 3;
    holding({"", "", "", ""}, {0, 0, 0, 0});
  }

  static void holding(const std::vector<std::string>& names, const std::vector<std::int32_t>& counts) {
    modernversion::Modern::inventory.clear();
    modernversion::Modern::inventory_num.clear();
    for (std::size_t i = 0; i < names.size(); ++i) {
      modernversion::Modern::inventory.push(names[i]);
      modernversion::Modern::inventory_num.push(counts[i]);
    }
  }

  static void popup(const std::string& mode, const std::string& item = "") {
    modernversion::Modern::popup(mode, item.empty() ? nullptr : &modernversion::Itemstats::get(item));
    modernversion::Modern::popupstate = 1;
    modernversion::Modern::popuplerp = modernversion::Modern::popupspeed;
  }
};

}  // namespace renderfixture
