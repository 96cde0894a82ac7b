/*
 * Supplies the do-nothing defaults for an entity kind's operations, plus the working parts kinds
 * share: a one-cell collision box and the lists of allowed parameter values. Each value is
 * appended together with its draw frame, so position k in a value list and in its frame list
 * belong together. The selection setters later look up a placement's text among those values and
 * store the position found in the placement.
 */
#include "corvane/Ent_generic.h"

#include "corvane/Ent.h"
#include "corvane/Initentclass.h"
#include "corvane/Obj.h"
#include "corvane/World.h"
#include "corvane/util/Poolslot.h"

namespace corvane {

void Ent_generic::create(std::int32_t, double, double, const std::string&, const std::string&,
                         const std::string&) {}
void Ent_generic::insight(std::int32_t) {}
void Ent_generic::dealert(std::int32_t) {}
void Ent_generic::alert(std::int32_t) {}
void Ent_generic::stun(std::int32_t, std::int32_t) {}
void Ent_generic::kill(std::int32_t) {}
void Ent_generic::setupcollision(std::int32_t) {}
void Ent_generic::update(std::int32_t) {}
void Ent_generic::animate(std::int32_t) {}
void Ent_generic::drawentity(std::int32_t) {}
void Ent_generic::drawinit(std::int32_t, std::int32_t, std::int32_t, std::int32_t) {}
void Ent_generic::collision(std::int32_t, std::int32_t) {}

void Ent_generic::boxonecell(std::int32_t i) {
  config::Entclass& e = ent(i);
  // All four box fields are written, so nothing of an earlier box remains.
  e.cx = e.cy = 0;
  e.w = e.h = World::TILESIZE;
}

void Ent_generic::addpara1(const std::string& value, std::int32_t drawframe) {
  addpara(para1, para1_drawframe, value, drawframe);
}
void Ent_generic::addpara2(const std::string& value, std::int32_t drawframe) {
  addpara(para2, para2_drawframe, value, drawframe);
}
void Ent_generic::addpara3(const std::string& value, std::int32_t drawframe) {
  addpara(para3, para3_drawframe, value, drawframe);
}

void Ent_generic::setpara1selection(std::int32_t p) {
  if (Initentclass* placement = util::recordat(Obj::initentities, p))
    setselection(para1, placement->para1, placement->para1_selection);
}
void Ent_generic::setpara2selection(std::int32_t p) {
  if (Initentclass* placement = util::recordat(Obj::initentities, p))
    setselection(para2, placement->para2, placement->para2_selection);
}
void Ent_generic::setpara3selection(std::int32_t p) {
  if (Initentclass* placement = util::recordat(Obj::initentities, p))
    setselection(para3, placement->para3, placement->para3_selection);
}

bool Ent_generic::getinsights_thisframe(std::int32_t) { return false; }
void Ent_generic::setinsights_thisframe(std::int32_t) {}
bool Ent_generic::getalerted_thisframe(std::int32_t) { return false; }
void Ent_generic::setalerted_thisframe(std::int32_t) {}

void Ent_generic::addpara(vantor::Growable<std::string>& values, vantor::Growable<std::int32_t>& drawframes,
                          const std::string& value, std::int32_t drawframe) {
  values.push(value);
  // init_drawframe is read now, not when the frame is used, so a kind must set it before adding
  // values with -1; a later change leaves stored frames as they were.
  drawframes.push(drawframe == -1 ? init_drawframe : drawframe);
}

void Ent_generic::setselection(const vantor::Growable<std::string>& values, const std::string& listed,
                               std::int32_t& selection) {
  // The scan does not stop at a match: for values a, b, a and the text a, selection ends as 2.
  // With no match it keeps its former number.
  for (std::int32_t k = 0; k < values.length(); ++k)
    if (values[k] == listed) selection = k;
}

}  // namespace corvane
