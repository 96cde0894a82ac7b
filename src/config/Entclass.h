#pragma once
// One live thing on a floor: the player, an enemy, an item, a gem or a character.
// The pool owns 500 of these for the whole run and names each by its index; a
// record is reused, never freed, so clear() resets it for its next life. Behaviour
// lives in the entity kinds and the rules, which read and write the fields directly.

#include <cstdint>
#include <string>

#include "vantor/Lang.h"

namespace config {

// The initial values below are also what clear() gives back: the one list of them.
struct Entclass {
  std::string action = "nothing";
  bool actionset = false;
  // Only the first numpossibleactions entries count; the storage outlives the turn.
  vantor::Growable<std::string> possibleactions;
  std::int32_t numpossibleactions = 0;
  bool inchain = false;
  std::string ai = "random";
  std::string lightsource = "none";
  std::int32_t speed = 0;
  std::int32_t health = 3;
  bool canturn = true;
  bool canattack = true;
  bool alertbysound = true;
  bool fireproof = false;
  bool isarobot = false;
  bool alerted_thisframe = false;
  bool insights_thisframe = false;
  bool userevertdir = false;
  std::int32_t revertdir = 0;
  bool active = false;
  bool invis = false;
  std::string type = "null";
  std::int32_t tile = 0;
  std::string rule = "null";
  std::int32_t state = 0;
  std::int32_t statedelay = 0;
  std::int32_t behave = 0;
  std::int32_t animate = 0;
  std::int32_t para = 0;
  std::int32_t life = 0;
  std::string name = "null";
  std::string stringpara = "null";
  std::string tileset = "sprites";
  bool checkcollision = false;
  std::int32_t col = 0xFFFFFF;
  std::int32_t target = 0;
  bool collidable = true;
  std::int32_t animated = 0;
  std::string message;
  std::int32_t messagedelay = 0;
  std::string messagecol;
  std::int32_t xp = 0, yp = 0;
  std::int32_t oldxp = 0, oldyp = 0;
  std::int32_t ax = 0, ay = 0;
  std::int32_t vx = 0, vy = 0;
  std::int32_t cx = 0, cy = 0, w = 0, h = 0;
  std::int32_t newxp = 0, newyp = 0;
  std::int32_t x1 = 0, y1 = 0;
  std::int32_t x2 = screenwidth(), y2 = screenheight();
  double rot = 0;
  std::int32_t transx = 0, transy = 0;
  std::int32_t onentity = 0;
  std::int32_t onwall = 0, onxwall = 0, onywall = 0;
  bool jumping = false;
  bool gravity = false;
  std::int32_t onground = 0, onroof = 0;
  std::int32_t jumpframe = 0;
  std::int32_t framedelay = 0;
  std::int32_t drawframe = 0;
  std::int32_t walkingframe = 0;
  std::int32_t dir = 0;
  std::int32_t dogdir = 0;
  std::int32_t actionframe = 0;
  std::int32_t cameradir = 0;
  std::int32_t camerapower = 0;
  std::int32_t animx = 0, animy = 0;
  std::int32_t animxrate = 0, animyrate = 0;
  // Only whether both are 0 matters: then the shake draws nothing.
  std::int32_t xbound = 0, ybound = 0;
  std::int32_t shakecount = 0;

  static constexpr int INITIALACTIONSLOTS = 20;

  Entclass();

  // Every field back to its initial value, except possibleactions' entries, target,
  // oldxp, oldyp and the shake state, so a reused record goes on shaking under its
  // new kind.
  void clear();
  void setmessage(const std::string& text, const std::string& colour = "white", std::int32_t time = 120);
  void resetactions();
  void addaction(const std::string& actionname);
  void removeaction(const std::string& actionname);
  void _removeaction(std::int32_t position);
  void clearanim();
  void startshake(std::int32_t x = 0, std::int32_t y = 0);
  // A whole number from -3 to 3 drawn from the floor generator, or 0 without a
  // bound; each call with a bound takes one draw.
  double shakex() const;
  double shakey() const;

  bool operator==(const Entclass&) const = default;

 private:
  struct Blank {};
  // Every field at its initial value, without the action slots.
  explicit Entclass(Blank) {}
  // The logical screen, which x2 and y2 copy.
  static std::int32_t screenwidth();
  static std::int32_t screenheight();
};

}  // namespace config
