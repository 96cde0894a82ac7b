// The enemy kind and the set-up of every enemy type.

#include "objs/Ent_enemy.h"

#include <unordered_map>

#include "corvane/Help.h"
#include "corvane/World.h"
#include "gamecontrol/Draw.h"
#include "gamecontrol/Game.h"
#include "gamecontrol/Localworld.h"
#include "objs/Enemycommon.h"

namespace objs {

using corvane::Help;
using gamecontrol::Game;
using gamecontrol::Localworld;
using namespace enemy;

namespace {

// How the first glyph is found: as given, plus the facing, or plus the camera
// frame of the (still zero) camera angle.
enum class Glyph { fixed, plusdir, pluscameraframe };
// How the enemy is turned: not at all (UP), a random or a fixed way, by the camera
// rule, or walked to a wall and turned away from it.
enum class Facing { none, random, fixed, camera, wall };
// What a type does after its fields are set.
enum class Finish { none, camera, dog };

// The rows must name their fields in this declaration order, and a field a row omits takes the
// default given here.
struct Setup {
  std::int32_t glyph = 0;
  Glyph glyphrule = Glyph::fixed;
  Facing facing = Facing::none;
  // Read only when facing is fixed.
  std::int32_t dir = Help::UP;
  // The guard_clockwise_ names: the facing their last letter gives, read after the
  // glyph took the random one, and the type they become.
  std::int32_t namedfacing = Help::NODIRECTION;
  const char* becomes = nullptr;
  const char* ai = "random";
  // A second mode, picked against the first by the floor's generator.
  const char* otherai = nullptr;
  // The mode is also the one a stun or a dealert returns it to.
  bool keepsai = false;
  const char* lightsource = "none";
  std::int32_t speed = 0;
  // Only the trip wires keep this default; the other rows set 1.
  std::int32_t health = 3;
  std::int32_t col = WHITE;
  bool canturn = true;
  bool canattack = true;
  bool fireproof = false;
  bool isarobot = false;
  bool alertbysound = true;
  std::int32_t para = 0;
  std::int32_t camerapower = 0;
  Finish finish = Finish::none;
  // Alerted at once when created under the alarm.
  bool alarm = false;
};

// Glyph and facing are passed separately and must agree: the table pairs 144 with up, 145 with
// down, 146 with left and 147 with right.
Setup tripwire(std::int32_t glyph, std::int32_t dir) {
  return {.glyph = glyph, .facing = Facing::fixed, .dir = dir, .ai = "none", .lightsource = "directional_narrow",
          .canturn = false, .canattack = false, .fireproof = true};
}

// The angle and sweep side are missing from the row because they depend on the walls around the
// cell; camerarule works them out at creation.
Setup camera(const char* lightsource, std::int32_t col) {
  return {.glyph = CAMERAGLYPH, .glyphrule = Glyph::pluscameraframe, .facing = Facing::camera, .ai = "none",
          .lightsource = lightsource, .speed = 1, .health = 1, .col = col, .canattack = false, .isarobot = true,
          .alertbysound = false, .para = 18, .camerapower = 8, .finish = Finish::camera, .alarm = true};
}

Setup sentinal(const char* lightsource, std::int32_t col) {
  return {.glyph = SENTINALGLYPH, .facing = Facing::random, .ai = "none", .lightsource = lightsource, .speed = 1, .health = 1,
          .col = col, .canattack = false, .isarobot = true, .alertbysound = false, .camerapower = 8, .alarm = true};
}

Setup guard(const char* lightsource) {
  return {.glyph = GUARDGLYPH, .glyphrule = Glyph::plusdir, .facing = Facing::random, .ai = "clockwiserandommarch",
          .otherai = "anticlockwiserandommarch", .keepsai = true, .lightsource = lightsource, .speed = 1,
          .health = 1, .alarm = true};
}

// Starts from the plain guard's row and drops the second mode, so the march is clockwise without a
// draw. Becoming "guard" matters later: the table of stun wakes has a row for that type but none
// for the longer names.
Setup clockwiseguard(std::int32_t dir) {
  Setup setup = guard("directional");
  setup.namedfacing = dir;
  setup.becomes = "guard";
  setup.otherai = nullptr;
  return setup;
}

// The alarm flag stays off, so create does not alert a robot or terminator made during an alarm.
Setup machine(std::int32_t glyph, std::int32_t col, const char* lightsource, std::int32_t para) {
  return {.glyph = glyph, .ai = "pathfind", .keepsai = true, .lightsource = lightsource, .speed = 1, .health = 1,
          .col = col, .canattack = false, .fireproof = true, .isarobot = true, .alertbysound = false, .para = para};
}

Setup drone(std::int32_t col, bool alertbysound) {
  return {.glyph = DRONEGLYPH, .facing = Facing::wall, .ai = "clockwisefollowwall", .otherai = "anticlockwisefollowwall",
          .keepsai = true, .lightsource = "laserbeside", .health = 1, .col = col, .canturn = false,
          .canattack = false, .fireproof = true, .isarobot = true, .alertbysound = alertbysound};
}

// Keyed by the name passed to create, which for the guard_clockwise_ rows is not the type the
// enemy ends up with.
const std::unordered_map<std::string, Setup>& setups() {
  static const std::unordered_map<std::string, Setup> table{
      {"tripwire_up", tripwire(TRIPWIREGLYPH, Help::UP)},
      {"tripwire_down", tripwire(TRIPWIREGLYPH + 1, Help::DOWN)},
      {"tripwire_left", tripwire(TRIPWIREGLYPH + 2, Help::LEFT)},
      {"tripwire_right", tripwire(TRIPWIREGLYPH + 3, Help::RIGHT)},
      {"camera", camera("camera", WHITE)},
      {"lasercamera", camera("lasercamera", RED)},
      {"sentinal", sentinal("sentinal", WHITE)},
      {"lasersentinal", sentinal("lasersentinal", RED)},
      {"guard", guard("directional")},
      {"laserguard", guard("laserdirectional")},
      {"guard_clockwise_u", clockwiseguard(Help::UP)},
      {"guard_clockwise_r", clockwiseguard(Help::RIGHT)},
      {"guard_clockwise_d", clockwiseguard(Help::DOWN)},
      {"guard_clockwise_l", clockwiseguard(Help::LEFT)},
      {"fireman",
       {.glyph = FIREMANGLYPH, .facing = Facing::random, .keepsai = true, .speed = 3, .health = 1,
        .canattack = false, .fireproof = true, .para = 6, .alarm = true}},
      {"dog",
       {.glyph = DOGGLYPH, .facing = Facing::fixed, .dir = Help::RIGHT, .ai = "none", .lightsource = "dogbubble",
        .speed = 1, .health = 1, .finish = Finish::dog, .alarm = true}},
      {"bombbot",
       {.glyph = BOMBBOTGLYPH, .facing = Facing::fixed, .dir = Help::RIGHT, .ai = "none", .health = 1, .canattack = false,
        .isarobot = true, .alarm = true}},
      {"robot", machine(ROBOTGLYPH, ROBOTRED, "laser_narrow", 0)},
      {"terminator", machine(TERMINATORGLYPH, TERMINATORYELLOW, "laser_bubble", 1)},
      {"rook",
       {.glyph = ROOKGLYPH, .ai = "pathfind_rush", .keepsai = true, .lightsource = "laserbeside", .health = 1,
        .fireproof = true, .isarobot = true, .alertbysound = false, .alarm = true}},
      {"drone_light", drone(WHITE, true)},
      {"drone_laser", drone(RED, false)},
  };
  return table;
}

// Tests the neighbouring cell one step in dir, which need not be the way the enemy faces.
bool solidahead(const config::Entclass& e, std::int32_t dir) {
  return corvane::World::collide(e.xp + Localworld::xstep(dir), e.yp + Localworld::ystep(dir));
}

// Faces the camera away from its walls, then picks the side its sweep starts to.
void camerarule(std::int32_t i, const std::string& para2) {
  config::Entclass& e = ent(i);
  // Placing comes first, since the facing and the wall tests below depend on the final cell.
  if (para2 != "preplaced") Game::attachtocorner(i);
  Game::faceawayfromwall(i);
  // Tries up to four facings and stops turning at the first open one. Starting from up, a solid
  // cell turns it down, then left, then right. If right is solid too, the last turn leaves it
  // facing down, although that cell was already found solid.
  for (auto turn : {Help::oppositedirection, +[](std::int32_t d) { return Help::clockwise(d); },
                    Help::oppositedirection, +[](std::int32_t d) { return Help::clockwise(d); }})
    if (solidahead(e, e.dir)) e.dir = turn(e.dir);
  e.cameradir = Help::convertcardinaltoangle(e.dir);

  const bool clockwisesolid = solidahead(e, Help::clockwise(e.dir));
  const bool anticlockwisesolid = solidahead(e, Help::anticlockwise(e.dir));
  const bool diagonalsolid =
      corvane::World::collide(e.xp + Localworld::xstep(e.dir) + Localworld::xstep(Help::clockwise(e.dir)),
                              e.yp + Localworld::ystep(e.dir) + Localworld::ystep(Help::clockwise(e.dir)));
  // With one side solid the sweep starts towards the open one: clockwise solid gives left,
  // anticlockwise solid gives right. With both solid, the cell diagonally ahead on the clockwise
  // side decides: left if it is solid, right if it is open. With both open it starts right.
  bool scanleft = clockwisesolid && (!anticlockwisesolid || diagonalsolid);
  // Open on both sides, the sweep starts 45 degrees anticlockwise of the facing.
  if (!clockwisesolid && !anticlockwisesolid) e.cameradir += 45;
  e.state = scanleft ? Game::CAMERA_SCANLEFT : Game::CAMERA_SCANRIGHT;
  // Kept apart from the state so that a camera waking from a stun can resume the same side.
  e.stringpara = scanleft ? "left" : "right";
}

}  // namespace

Ent_enemy::Ent_enemy() {
  name = "enemy";
  init_drawframe = 1;
  addpara1("guard", 0);
}

void Ent_enemy::create(std::int32_t i, double, double, const std::string& para1, const std::string& para2,
                       const std::string&) {
  config::Entclass& e = ent(i);
  e.rule = "enemy";
  e.tileset = "terminal";
  // The name keeps what was asked for, while the type may be replaced below.
  e.name = para1;
  e.type = para1;
  setupcollision(i);
  auto found = setups().find(e.type);
  // An unknown type still has its rule, names and collision, but its other fields stay as the
  // record had them.
  if (found == setups().end()) return;
  const Setup& s = found->second;

  if (s.facing == Facing::random) e.dir = Help::randomdirection();
  if (s.facing == Facing::fixed) e.dir = s.dir;
  // Worked out after the random or fixed facing, which plusdir reads: a guard with a dir of 2 gets
  // 71 + 2 = 73. The camera frame uses the angle from before camerarule changes it.
  e.tile = s.glyph + (s.glyphrule == Glyph::plusdir ? e.dir : 0) +
           (s.glyphrule == Glyph::pluscameraframe ? Game::cameraframe(e.cameradir) : 0);
  if (s.namedfacing != Help::NODIRECTION) e.dir = s.namedfacing;
  if (s.becomes) e.type = s.becomes;
  // Only a row with a second mode takes a draw from the floor's generator.
  e.ai = s.otherai ? corvane::Rand::ppickstring(s.ai, s.otherai) : s.ai;
  // Waking from a stun copies this back into ai for the types whose wake restores the mode.
  if (s.keepsai) e.stringpara = e.ai;
  e.lightsource = s.lightsource;
  e.speed = s.speed;
  e.health = s.health;
  e.col = s.col;
  e.canturn = s.canturn;
  e.canattack = s.canattack;
  e.fireproof = s.fireproof;
  e.isarobot = s.isarobot;
  e.alertbysound = s.alertbysound;
  e.para = s.para;
  e.camerapower = s.camerapower;

  // Runs after the plain fields are set, because it replaces the facing, angle, state and
  // stringpara.
  if (s.finish == Finish::camera) camerarule(i, para2);
  if (s.finish == Finish::dog) {
    update(i);
    // Set after the update, so a new dog starts with this value whatever the update did to it.
    e.dogdir = Help::RIGHT;
  }
  if (s.facing == Facing::wall) Game::attachtowall(i);
  // Comes last so that the alert acts on the finished record; the assignments above would
  // otherwise overwrite its changes.
  if (s.alarm && Game::alarm) Localworld::alertedtoplayer(i);
}

// Create calls this before the table lookup, so even a type without a row blocks its cell. A
// recovery from a stun sets collidable again by itself.
void Ent_enemy::setupcollision(std::int32_t i) {
  boxonecell(i);
  ent(i).collidable = true;
}

void Ent_enemy::drawinit(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d) {
  gamecontrol::Draw::draw_defaultinit(a, b, c, d);
}

// This flag and the alerted one live in the record, because one behaviour object serves all the
// enemies. The setters can only raise them.
bool Ent_enemy::getinsights_thisframe(std::int32_t i) { return ent(i).insights_thisframe; }
void Ent_enemy::setinsights_thisframe(std::int32_t i) { ent(i).insights_thisframe = true; }
bool Ent_enemy::getalerted_thisframe(std::int32_t i) { return ent(i).alerted_thisframe; }
void Ent_enemy::setalerted_thisframe(std::int32_t i) { ent(i).alerted_thisframe = true; }

}  // namespace objs
