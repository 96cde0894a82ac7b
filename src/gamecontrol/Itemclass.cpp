#include "gamecontrol/Itemclass.h"

#include "gamecontrol/Inventory.h"

namespace gamecontrol {

Itemclass::Itemclass(std::int32_t entry) {
  clear();
  inititem(entry);
}

void Itemclass::clear() {
  name.clear();
  description.fill("");
  descriptionsize = 0;
  power = 0;
  ability = 0;
  type = Inventory::TREASURE;
  lethal = false;
  letter.clear();
  typical = 1;
  cost = 3;
  hasmultipleshots = false;
  multiname = "CHARGE";
}

void Itemclass::inititem(std::int32_t entry) { index = entry; }

}  // namespace gamecontrol
