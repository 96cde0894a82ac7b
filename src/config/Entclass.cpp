/*
 * Keeps the records for the things on a floor: their messages, the turn's list of actions, the
 * shake and the reset between lives. resetactions empties the list by its count alone, addaction
 * then writes over the slots from the front, and removeaction closes the gaps. The shake offsets
 * come from a shared generator, so calling them changes what it gives next.
 */
#include "config/Entclass.h"

#include <cmath>
#include <utility>

#include "corvane/Rand.h"
#include "vantor/Gfx.h"

namespace config {

namespace {

double shakedraw(std::int32_t xbound, std::int32_t ybound) {
  if (xbound == 0 && ybound == 0) return 0;
  // The floor gives 0 to 6, so the result is -3 to 3.
  return std::floor(7 * corvane::Rand::prandom()) - 3;
}

}  // namespace

Entclass::Entclass() {
  for (int i = 0; i < INITIALACTIONSLOTS; ++i) possibleactions.push("");
}

void Entclass::clear() {
  Entclass blank{Blank{}};
  // Swapped into the blank so that the move below brings the entries back. Their count is not kept
  // and returns to 0.
  std::swap(blank.possibleactions, possibleactions);
  blank.target = target;
  blank.oldxp = oldxp;
  blank.oldyp = oldyp;
  blank.xbound = xbound;
  blank.ybound = ybound;
  blank.shakecount = shakecount;
  *this = std::move(blank);
}

std::int32_t Entclass::screenwidth() { return vantor::Gfx::screenwidth; }
std::int32_t Entclass::screenheight() { return vantor::Gfx::screenheight; }

void Entclass::setmessage(const std::string& text, const std::string& colour, std::int32_t time) {
  message = " " + text + " ";
  messagecol = colour;
  messagedelay = time;
}

void Entclass::resetactions() {
  actionset = false;
  numpossibleactions = 0;
}

void Entclass::addaction(const std::string& actionname) {
  possibleactions.set(numpossibleactions, actionname);
  ++numpossibleactions;
}

void Entclass::removeaction(const std::string& actionname) {
  std::int32_t i = 0;
  while (i < numpossibleactions) {
    if (possibleactions[i] == actionname)
      _removeaction(i);  // the next entry has closed up into i
    else
      ++i;
  }
}

void Entclass::_removeaction(std::int32_t position) {
  for (std::int32_t k = position; k < numpossibleactions; ++k) possibleactions.set(k, possibleactions[k + 1]);
  --numpossibleactions;
}

void Entclass::clearanim() { animx = animy = animxrate = animyrate = 0; }

void Entclass::startshake(std::int32_t x, std::int32_t y) {
  xbound = x;
  ybound = y;
  shakecount = 12;
}

double Entclass::shakex() const { return shakedraw(xbound, ybound); }
double Entclass::shakey() const { return shakedraw(xbound, ybound); }

}  // namespace config
