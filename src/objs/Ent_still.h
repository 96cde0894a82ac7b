#pragma once
// What items, gems and characters share: they stand in one cell, show their tile
// and wait to be bumped into.

#include <cstdint>
#include <string>

#include "config/Entclass.h"
#include "corvane/Ent_generic.h"

namespace objs {

class Ent_still : public corvane::Ent_generic {
 public:
  explicit Ent_still(const std::string& kindname);

  void setupcollision(std::int32_t i) override;
  void animate(std::int32_t i) override;
  void drawinit(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d) override;

 protected:
  // Seen cells show the glyph, unseen ones a "?".
  static void drawseenorunknown(std::int32_t i);
};

}  // namespace objs
