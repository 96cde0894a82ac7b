#pragma once
// The player character's kind. Its moves come from the keyboard through the turn,
// so its own update does nothing; every update it takes its colour from the run's
// health and status effects and steps its walking glyph.

#include <cstdint>
#include <string>

#include "corvane/Ent_generic.h"

namespace objs {

class Ent_player : public corvane::Ent_generic {
 public:
  Ent_player();

  void create(std::int32_t i, double x, double y, const std::string& para1, const std::string& para2,
              const std::string& para3) override;
  void setupcollision(std::int32_t i) override;
  void update(std::int32_t i) override;
  void animate(std::int32_t i) override;
  void drawentity(std::int32_t i) override;
  void drawinit(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d) override;
  void collision(std::int32_t i, std::int32_t j) override;
};

}  // namespace objs
