/*
 * Fills a pool record from the item table: the lower-cased name finds the entry, whose glyph,
 * amount and colour are copied in. The box and the drawing come from the shared base, and the turn
 * update only lets a shake run out.
 */
#include "objs/Ent_item.h"

#include "corvane/Ent.h"
#include "gamecontrol/Inventory.h"
#include "vantor/Col.h"
#include "vantor/Lang.h"
#include "vantor/S.h"

namespace objs {

using gamecontrol::Inventory;

Ent_item::Ent_item() : Ent_still("item") {}

void Ent_item::create(std::int32_t i, double, double, const std::string& para1, const std::string&,
                      const std::string&) {
  config::Entclass& e = corvane::ent(i);
  e.rule = "item";
  e.tileset = "terminal";
  const std::string n = vantor::S::lowercase(para1);
  std::int32_t k = Inventory::getitemlistnum(n);
  // An unknown name is only traced and creation goes on with k at -1, so the colour lookup below
  // must test for it: cast to size_t, -1 would index far past the end.
  if (k == -1) vantor::trace("ERROR! Cannot figure out an itemnumber for " + n);
  e.name = n;
  e.tile = vantor::S::asciicode(Inventory::getitemlistcharacter(n));
  e.para = Inventory::getitemlistamount(n);
  // A name the table lacks takes the first record's colour, the fall-back of every
  // unknown item name.
  static const gamecontrol::Itemclass first(0);
  const gamecontrol::Itemclass& item = k == -1 ? (Inventory::itemlist.empty() ? first : Inventory::itemlist.front())
                                               : Inventory::itemlist[static_cast<std::size_t>(k)];
  e.col = vantor::Col::rgb(item.r, item.g, item.b);
  setupcollision(i);
}

void Ent_item::update(std::int32_t i) {
  config::Entclass& e = corvane::ent(i);
  if (e.shakecount > 0) --e.shakecount;
}

void Ent_item::drawentity(std::int32_t i) { drawseenorunknown(i); }

}  // namespace objs
