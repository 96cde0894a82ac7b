#include "config/Entclass.h"

#include <cmath>

#include "corvane/Rand.h"
#include "vantor/Gfx.h"

namespace config {

namespace {

double shakedraw(std::int32_t xbound, std::int32_t ybound) {
  if (xbound == 0 && ybound == 0) return 0;
  return std::floor(7 * corvane::Rand::prandom()) - 3;
}

}  // namespace

Entclass::Entclass() {
  for (int i = 0; i < INITIALACTIONSLOTS; ++i) possibleactions.push("");
  clear();
}

void Entclass::clear() {
  action = "nothing";
  actionset = false;
  numpossibleactions = 0;
  inchain = false;
  ai = "random";
  lightsource = "none";
  speed = 0;
  health = 3;
  canturn = true;
  canattack = true;
  alertbysound = true;
  fireproof = false;
  isarobot = false;
  alerted_thisframe = false;
  insights_thisframe = false;
  userevertdir = false;
  revertdir = 0;
  active = false;
  invis = false;
  type = "null";
  tile = 0;
  rule = "null";
  state = 0;
  statedelay = 0;
  behave = 0;
  animate = 0;
  para = 0;
  life = 0;
  name = "null";
  stringpara = "null";
  tileset = "sprites";
  checkcollision = false;
  col = 0xFFFFFF;
  collidable = true;
  animated = 0;
  message = "";
  messagedelay = 0;
  messagecol = "";
  xp = yp = 0;
  ax = ay = 0;
  vx = vy = 0;
  cx = cy = w = h = 0;
  newxp = newyp = 0;
  x1 = y1 = 0;
  x2 = vantor::Gfx::screenwidth;
  y2 = vantor::Gfx::screenheight;
  rot = 0;
  transx = transy = 0;
  onentity = 0;
  onwall = onxwall = onywall = 0;
  jumping = false;
  gravity = false;
  onground = onroof = 0;
  jumpframe = 0;
  framedelay = 0;
  drawframe = 0;
  walkingframe = 0;
  dir = 0;
  dogdir = 0;
  actionframe = 0;
  cameradir = 0;
  camerapower = 0;
  clearanim();
}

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
