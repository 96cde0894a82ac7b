// The enemy kind's reactions: seeing the player, being alerted, losing the player,
// being stunned and being destroyed, each by the record's type.

#include <unordered_map>
#include <unordered_set>

#include "corvane/Help.h"
#include "corvane/World.h"
#include "gamecontrol/Draw.h"
#include "gamecontrol/Game.h"
#include "gamecontrol/Localworld.h"
#include "objs/Ent_enemy.h"
#include "objs/Enemycommon.h"
#include "vantor/Music.h"

namespace objs {

using corvane::Help;
using gamecontrol::Draw;
using gamecontrol::Game;
using gamecontrol::Localworld;
using namespace enemy;

namespace {

constexpr std::int32_t ALERTCOUNTDOWN = 10;
constexpr std::int32_t ROOKRECHARGE = 12;
constexpr std::int32_t FOAMRADIUS = 5;
constexpr std::int32_t SHAKE = 10;
constexpr std::int32_t FLASH = 5;

const Lines BZZ{{"BZZZZZZ"}, "flashing"};
const Lines INTRUDER{{"INTRUDER DETECTED!"}, "flashing"};
const Lines GUARDSPOTS{{"Error! Intruder detected!", "Intruder!", "Stop!", "Intruder!", "Found you!"}, "shout"};
const Lines ACTIVATED{{"ACTIVATED!"}, "flashing"};
const Lines FIREMANLAUGHS{{"HAHAHAHAHAHAHAHA", "BWAAHAHAHA!", "Burn!"}, "shout"};
const Lines FIRING{{"ENEMY DETECTED! FIRING!"}, "red"};
const Lines LASERGUARDFIRES{{"Enemy detected! Firing!", "Got you!"}, "shout"};
const Lines ROOKFIRES{{"BZZZZZZZZZZ..."}, "red"};
const Lines DOGLOSES{{"Woof?"}, "whisper"};
const Lines GUARDLOSES{{"Huh?", "Where they'd go?", "Must be imagining things..."}, "whisper"};
const Lines MACHINELOSES{{"Error!", "Target Lost..."}, "whisper"};
const Lines TERMINATORLOSES{{"YOU CANNOT HIDE FROM ME"}, "flashing"};
const Lines PUZZLED{{"???"}, "whisper"};
const Lines TAKINGDAMAGE{{"TAKING DAMAGE!", "SYSTEM FAILURE!", "ERROR! ERROR!"}, "red"};

// An alert behind the common gate: the sound on the way into ALERTED, and the red
// start of the blink, the line, the alarm and the countdown only at the first alert.
struct Alert {
  // Dogs and bombbots ignore any alert while alerted.
  bool ignoredwhilealerted = false;
  const char* ai = nullptr;
  std::int32_t speed = UNCHANGED;
  bool stopssniffing = false;
  // As setlight takes it.
  const char* lightsource = nullptr;
  // The bombbot's fuse, lit whenever it becomes alerted.
  std::int32_t fuse = UNCHANGED;
  const Lines* line = nullptr;
  bool raisesalarm = false;
  std::int32_t countdown = UNCHANGED;
};

const std::unordered_map<std::string, Alert>& alerts() {
  const Alert tripwire{.line = &BZZ, .raisesalarm = true};
  const Alert sentinal{.line = &INTRUDER, .raisesalarm = true};
  const Alert camera{.lightsource = "", .line = &INTRUDER, .raisesalarm = true};
  const Alert guard{.ai = "pathfind", .speed = 0, .lightsource = "none", .line = &GUARDSPOTS};
  const Alert machine{.countdown = ALERTCOUNTDOWN};
  static const std::unordered_map<std::string, Alert> table{
      {"tripwire_up", tripwire},
      {"tripwire_down", tripwire},
      {"tripwire_left", tripwire},
      {"tripwire_right", tripwire},
      {"sentinal", sentinal},
      {"lasersentinal", sentinal},
      {"camera", camera},
      {"lasercamera", camera},
      {"guard", guard},
      {"laserguard", guard},
      {"dog", {.ignoredwhilealerted = true, .ai = "pathfind", .speed = 0, .stopssniffing = true, .line = &BARK}},
      {"bombbot",
       {.ignoredwhilealerted = true, .ai = "pathfind", .lightsource = "bombbot", .fuse = FUSE, .line = &ACTIVATED}},
      {"drone_light", {.ai = "none", .speed = 0, .line = &BZZ, .raisesalarm = true}},
      {"drone_laser", {.ai = "none", .speed = 0, .countdown = ALERTCOUNTDOWN}},
      {"robot", machine},
      {"terminator", machine},
  };
  return table;
}

// The beam on the player hurts: along the enemy's facing, or, for the rook, with
// no direction and a recharge after.
struct Insight {
  const Lines* line;
  bool recharges;
};

const std::unordered_map<std::string, Insight>& insights() {
  static const std::unordered_map<std::string, Insight> table{
      {"drone_laser", {&FIRING, false}}, {"robot", {&FIRING, false}},      {"lasercamera", {&FIRING, false}},
      {"lasersentinal", {&FIRING, false}}, {"terminator", {&FIRING, false}}, {"laserguard", {&LASERGUARDFIRES, false}},
      {"rook", {&ROOKFIRES, true}},
  };
  return table;
}

const Lines& dealertline(const std::string& type) {
  static const std::unordered_map<std::string, const Lines*> table{
      {"dog", &DOGLOSES},          {"guard", &GUARDLOSES},          {"laserguard", &GUARDLOSES},
      {"sentinal", &MACHINELOSES}, {"lasersentinal", &MACHINELOSES}, {"camera", &MACHINELOSES},
      {"lasercamera", &MACHINELOSES}, {"drone_light", &MACHINELOSES}, {"drone_laser", &MACHINELOSES},
      {"robot", &MACHINELOSES},    {"bombbot", &MACHINELOSES},      {"terminator", &TERMINATORLOSES},
  };
  auto found = table.find(type);
  return found != table.end() ? *found->second : PUZZLED;
}

// What a stun or a kill leaves: flesh bleeds, machines break, a bombbot blows up.
enum class Remains { blood, rubble, blast };

const std::unordered_map<std::string, Remains>& remains() {
  static const std::unordered_map<std::string, Remains> table{
      {"guard", Remains::blood},         {"laserguard", Remains::blood},    {"dog", Remains::blood},
      {"fireman", Remains::blood},       {"drone_light", Remains::rubble},  {"drone_laser", Remains::rubble},
      {"robot", Remains::rubble},        {"rook", Remains::rubble},         {"camera", Remains::rubble},
      {"lasercamera", Remains::rubble},  {"sentinal", Remains::rubble},     {"lasersentinal", Remains::rubble},
      {"terminator", Remains::rubble},   {"tripwire_up", Remains::rubble},  {"tripwire_down", Remains::rubble},
      {"tripwire_left", Remains::rubble}, {"tripwire_right", Remains::rubble}, {"bombbot", Remains::blast},
  };
  return table;
}

// A stun or a kill sets a bombbot off, through its turn update, which blows up a
// stunned one; false for remains of any other sort.
bool setoff(Ent_enemy& kind, std::int32_t i, Remains left) {
  if (left != Remains::blast) return false;
  ent(i).state = Game::STUNNED;
  kind.update(i);
  return true;
}

void shakeandflash() {
  Draw::screenshake = SHAKE;
  Draw::flashlight = FLASH;
}

// A fireman carries an extinguisher that bursts when he goes down.
void foam(const config::Entclass& e) {
  if (e.type == "fireman") Localworld::fireextinguisher_explode(e.xp, e.yp, FOAMRADIUS);
}

// A machine that shrugged off its first hits; nothing in a run makes one.
void damageoldterminator(std::int32_t i) {
  config::Entclass& e = ent(i);
  if (e.health-- <= 1) {
    Localworld::explode(e.xp, e.yp, 6);
    e.active = false;
    return;
  }
  e.ai = "none";
  say(e, TAKINGDAMAGE);
  e.life = 5;
  e.state = Game::STUNNED;
  shakeandflash();
}

}  // namespace

void Ent_enemy::alert(std::int32_t i) {
  config::Entclass& e = ent(i);
  if (e.type == "fireman") {
    e.ai = "pathfind";
    e.state = Game::NORMAL;
    if (e.messagedelay <= 0) say(e, FIREMANLAUGHS);
    return;
  }
  auto found = alerts().find(e.type);
  if (found == alerts().end()) return;
  const Alert& a = found->second;
  if (a.ignoredwhilealerted && e.state == Game::ALERTED) return;
  if (a.ai) e.ai = a.ai;
  if (a.speed != UNCHANGED) e.speed = a.speed;
  if (a.stopssniffing) e.cameradir = 0;
  if (e.state != Game::ALERTED) vantor::Music::playsound("spotted");
  e.state = Game::ALERTED;
  setlight(e, a.lightsource);
  if (a.fuse != UNCHANGED) e.life = a.fuse;
  // The blink, once started, never reaches 0 again: what follows is a first alert's.
  if (e.jumpframe > 0) return;
  e.col = RED;
  e.jumpframe = BLINK;
  if (a.line) say(e, *a.line);
  if (a.raisesalarm) Game::alertallenemies();
  if (a.countdown != UNCHANGED) e.life = a.countdown;
}

void Ent_enemy::insight(std::int32_t i) {
  config::Entclass& e = ent(i);
  auto found = insights().find(e.type);
  if (found == insights().end()) return;
  if (found->second.recharges) {
    e.state = Game::NORMAL;
    e.life = ROOKRECHARGE;
  }
  say(e, *found->second.line);
  Game::hurtplayer(found->second.recharges ? Help::NODIRECTION : e.dir);
  Game::checkifplayerdead();
}

void Ent_enemy::dealert(std::int32_t i) {
  config::Entclass& e = ent(i);
  e.state = Game::STUNNED;
  e.life = 1;
  update(i);
  say(e, dealertline(e.type));
}

void Ent_enemy::stun(std::int32_t i, std::int32_t turns) {
  config::Entclass& e = ent(i);
  auto found = remains().find(e.type);
  if (found == remains().end() || setoff(*this, i, found->second)) return;
  shakeandflash();
  if (e.state != Game::STUNNED) foam(e);
  e.state = Game::STUNNED;
  e.ai = "none";
  e.lightsource = "none";
  e.life = turns;
  e.collidable = false;
}

void Ent_enemy::kill(std::int32_t i) {
  config::Entclass& e = ent(i);
  if (e.type == "oldterminator") {
    damageoldterminator(i);
    return;
  }
  auto found = remains().find(e.type);
  if (found == remains().end() || setoff(*this, i, found->second)) return;
  foam(e);
  corvane::World::placetile(e.xp, e.yp, found->second == Remains::blood ? Localworld::BLOOD : Localworld::RUBBLE);
  e.active = false;
  shakeandflash();
}

}  // namespace objs
