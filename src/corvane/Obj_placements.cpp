// The level's entity placements: the records 0 to ninitentities - 1, in list order
// with no gaps.

#include "corvane/Obj.h"
#include "vantor/Debug.h"

namespace corvane {

std::int32_t Obj::ninitentities = 0;
std::vector<Initentclass> Obj::initentities;

std::int32_t Obj::createinitentity(std::int32_t x, std::int32_t y, const std::string& rule,
                                   const std::string& para1, const std::string& para2,
                                   const std::string& para3) {
  if (static_cast<std::size_t>(ninitentities) >= initentities.size()) {
    vantor::Debug::log("Obj.createinitentity: all " + std::to_string(initentities.size()) +
                       " placements are in use; no " + rule + " placed");
    return -1;
  }
  Initentclass& placement = initentities[static_cast<std::size_t>(ninitentities)];
  placement.xp = x;
  placement.yp = y;
  placement.rule = rule;
  placement.para1 = para1;
  placement.para2 = para2;
  placement.para3 = para3;
  placement.entity = -1;
  placement.drawframe = kind(rule).init_drawframe;
  placement.para1_selection = placement.para2_selection = placement.para3_selection = 0;
  return ninitentities++;
}

namespace {

bool isplacement(std::int32_t i) { return i >= 0 && i < Obj::ninitentities; }

}  // namespace

// Indices that name no placement are ignored: a count driven below 0 would send
// the next placement outside the list.
void Obj::copyinitentity(std::int32_t target, std::int32_t source) {
  if (!isplacement(target) || !isplacement(source)) return;
  initentities[static_cast<std::size_t>(target)] = initentities[static_cast<std::size_t>(source)];
}

void Obj::removeinitentity(std::int32_t i) {
  if (!isplacement(i)) return;
  for (std::int32_t j = i; j < ninitentities - 1; ++j) copyinitentity(j, j + 1);
  --ninitentities;
}

}  // namespace corvane
