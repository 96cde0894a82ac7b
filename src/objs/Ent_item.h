#pragma once
// The kind "item": something the player picks up, named by its item's lower-cased
// name, with the item table's glyph and colour.

#include "objs/Ent_still.h"

namespace objs {

class Ent_item : public Ent_still {
 public:
  Ent_item();

  // para1 is the item's name in any case.
  void create(std::int32_t i, double x, double y, const std::string& para1, const std::string& para2,
              const std::string& para3) override;
  // Counts the shake down, once a turn.
  void update(std::int32_t i) override;
  void drawentity(std::int32_t i) override;
};

}  // namespace objs
