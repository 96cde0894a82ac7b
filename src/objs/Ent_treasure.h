#pragma once
// The kind "treasure": a gem worth one, a yellow "$".

#include "objs/Ent_still.h"

namespace objs {

class Ent_treasure : public Ent_still {
 public:
  Ent_treasure();

  void create(std::int32_t i, double x, double y, const std::string& para1, const std::string& para2,
              const std::string& para3) override;
  void drawentity(std::int32_t i) override;
};

}  // namespace objs
