/*
 * Returns an enemy to its normal look and behaviour from one of two tables keyed by the record's
 * type, one for the end of a stun and one for the end of an alert. Both entry points share a
 * routine that finds the type's row, writes its values into the record and may have the enemy
 * speak. The row it hands back tells the stun path whether a running alarm rouses the enemy again.
 * A type without a row is left untouched.
 */
#include "objs/Enemywake.h"

#include <unordered_map>

#include "gamecontrol/Game.h"
#include "gamecontrol/Localworld.h"
#include "objs/Enemycommon.h"

namespace objs::enemy {

using gamecontrol::Game;

namespace {

// Defaults leave the record's value alone, except that wake sets the state for each type it finds.
// The rows use designated initialisers, so they must follow this declaration order.
struct Wake {
  std::int32_t col = UNCHANGED;
  // As setlight takes it.
  const char* lightsource = nullptr;
  bool restoresai = false;
  std::int32_t speed = UNCHANGED;
  // The trip wire's beam phase starts again.
  bool resetsphase = false;
  // A camera goes back to sweeping the side it kept.
  bool resumessweep = false;
  const Lines* line = nullptr;
  // Under the alarm the enemy is alerted again at once.
  bool rejoinsalarm = false;
};

const Lines SYSTEMSOK{{"REBOOTING...", "ALL SYSTEMS OPERATIONAL!"}, "whisper"};
const Lines SCANNING{{"REBOOTING...", "SCANNING AREA..."}, "whisper"};
const Lines FIREMANWAKES{{"Lol, fire", "HAHAHA"}, "whisper"};
const Lines GUARDWAKES{{"???", "What was that?", "Ugh, my head...", "Huh?", "Ouch..."}, "whisper"};

const std::unordered_map<std::string, Wake>& stunwakes() {
  const Wake tripwire{.col = WHITE, .lightsource = "directional_narrow", .resetsphase = true, .line = &SYSTEMSOK};
  const Wake guard{.col = WHITE, .restoresai = true, .speed = 1, .line = &GUARDWAKES, .rejoinsalarm = true};
  static const std::unordered_map<std::string, Wake> table{
      {"tripwire_up", tripwire},
      {"tripwire_down", tripwire},
      {"tripwire_left", tripwire},
      {"tripwire_right", tripwire},
      {"camera", {.col = WHITE, .lightsource = "", .resumessweep = true, .line = &SCANNING}},
      {"lasercamera", {.col = RED, .lightsource = "", .resumessweep = true, .line = &SCANNING}},
      {"sentinal", {.col = WHITE, .lightsource = "", .line = &SCANNING}},
      {"lasersentinal", {.col = RED, .lightsource = "", .line = &SCANNING}},
      {"fireman", {.lightsource = "none", .restoresai = true, .line = &FIREMANWAKES}},
      {"rook", {.col = WHITE, .lightsource = "laserbeside", .restoresai = true, .line = &SCANNING}},
      {"guard", [guard] { Wake w = guard; w.lightsource = "directional"; return w; }()},
      {"laserguard", [guard] { Wake w = guard; w.lightsource = "laserdirectional"; return w; }()},
      {"dog", {.col = WHITE, .lightsource = "none", .restoresai = true, .rejoinsalarm = true}},
      {"drone_light",
       {.col = WHITE, .lightsource = "directional_narrow", .restoresai = true, .speed = 1, .line = &SYSTEMSOK}},
      {"drone_laser",
       {.col = RED, .lightsource = "laser_narrow", .restoresai = true, .speed = 1, .line = &SYSTEMSOK}},
      // Pure red, unlike the robot's colour at set-up and after an alert.
      {"robot", {.col = RED, .lightsource = "laser_narrow", .restoresai = true, .line = &SCANNING}},
      {"terminator",
       {.col = TERMINATORYELLOW, .lightsource = "laser_bubble", .restoresai = true, .line = &SCANNING}},
  };
  return table;
}

// Drones get their kept mode back here, while the robot and terminator stay in the one they have.
// No row has a line, so calming down is silent.
const std::unordered_map<std::string, Wake>& calmwakes() {
  static const std::unordered_map<std::string, Wake> table{
      {"drone_light", {.col = WHITE, .lightsource = "directional_narrow", .restoresai = true, .speed = 1}},
      {"drone_laser", {.col = RED, .lightsource = "laser_narrow", .restoresai = true, .speed = 1}},
      {"robot", {.col = ROBOTRED, .lightsource = "laser_narrow"}},
      {"terminator", {.col = TERMINATORYELLOW, .lightsource = "laser_bubble"}},
  };
  return table;
}

// The wake it ran; null for a type the table lacks.
const Wake* wake(std::int32_t i, const std::unordered_map<std::string, Wake>& table) {
  config::Entclass& e = ent(i);
  auto found = table.find(e.type);
  if (found == table.end()) return nullptr;
  const Wake& w = found->second;
  // A camera's stringpara holds its sweep side; anything but "right" resumes to the left.
  e.state = w.resumessweep ? (e.stringpara == "right" ? Game::CAMERA_SCANRIGHT : Game::CAMERA_SCANLEFT)
                           : Game::NORMAL;
  if (w.col != UNCHANGED) e.col = w.col;
  setlight(e, w.lightsource);
  // For types set up with keepsai, stringpara holds the mode instead. A camera's row must not ask
  // for this, or its mode would become "left" or "right".
  if (w.restoresai) e.ai = e.stringpara;
  if (w.speed != UNCHANGED) e.speed = w.speed;
  if (w.resetsphase) e.para = 0;
  // Each line in these tables has several texts, so speaking takes a draw from the floor's
  // generator and shifts later picks.
  if (w.line) say(e, *w.line);
  return &w;
}

}  // namespace

bool recoverfromstun(std::int32_t i) {
  const Wake* w = wake(i, stunwakes());
  if (!w) return false;
  ent(i).collidable = true;
  // The alert comes after the wake, which would otherwise overwrite the state, colour or mode an
  // alert sets.
  if (w->rejoinsalarm && Game::alarm) gamecontrol::Localworld::alertedtoplayer(i);
  return true;
}

bool calmdown(std::int32_t i) { return wake(i, calmwakes()) != nullptr; }

}  // namespace objs::enemy
