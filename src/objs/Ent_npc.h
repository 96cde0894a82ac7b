#pragma once
// The kind "npc": a character, in practice a shopkeeper, named by what it sells.

#include "objs/Ent_still.h"

namespace objs {

class Ent_npc : public Ent_still {
 public:
  Ent_npc();

  // para1 is what the character sells, kept as given.
  void create(std::int32_t i, double x, double y, const std::string& para1, const std::string& para2,
              const std::string& para3) override;
  // Drawn only where the player sees.
  void drawentity(std::int32_t i) override;
};

}  // namespace objs
