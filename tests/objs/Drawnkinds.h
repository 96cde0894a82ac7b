#pragma once
// The game's own kinds on a small floor drawn on the running engine, and which of
// the play field's drawing helpers a kind's drawentity picks for a record.

#include <functional>
#include <string>
#include <utility>

#include "corvane/Obj.h"
#include "gamecontrol/Draw.h"
#include "gamecontrol/Drawfixture.h"
#include "gamecontrol/Inventory.h"
#include "objs/Ent_enemy.h"
#include "objs/Ent_item.h"
#include "objs/Ent_npc.h"
#include "objs/Ent_treasure.h"

namespace drawnkinds {

struct Floor : drawfixture::Drawnfloor {
  Floor() : Drawnfloor(floorfixture::open(6, 4)) {
    kindfixture::registerkind<objs::Ent_enemy>();
    kindfixture::registerkind<objs::Ent_item>();
    kindfixture::registerkind<objs::Ent_treasure>();
    kindfixture::registerkind<objs::Ent_npc>();
    gamecontrol::Inventory::init();
  }

  // A record of the kind at (2, 1) with its glyph animated, on a cell in the
  // player's view or not.
  static std::int32_t place(const std::string& rule, const std::string& para1, bool seen) {
    const std::int32_t i = corvane::Obj::createentity(2, 1, rule, para1);
    corvane::Obj::animateentities(i);
    if (seen) drawfixture::setlayer(corvane::World::fog, 2, 1);
    return i;
  }

  // The helpers whose picture is the one the record's kind draws: "nothing",
  // "default", "items", "unknown" or "dangerous", several only if they look alike.
  static std::string look(std::int32_t i) {
    using gamecontrol::Draw;
    const platform::Pixels own =
        drawfixture::drawn([i] { corvane::Obj::kind(kindfixture::ent(i).rule).drawentity(i); });
    const std::pair<const char*, std::function<void()>> helpers[] = {
        {"nothing", [] {}},
        {"default", [i] { Draw::draw_default(i); }},
        {"items", [i] { Draw::draw_default_items(i); }},
        {"unknown", [i] { Draw::draw_unknown(i); }},
        {"dangerous", [i] { Draw::draw_unknown_dangerous(i); }},
    };
    std::string names;
    for (const auto& helper : helpers)
      if (drawfixture::same(own, drawfixture::drawn(helper.second)))
        names += (names.empty() ? "" : " ") + std::string(helper.first);
    return names;
  }
};

}  // namespace drawnkinds
