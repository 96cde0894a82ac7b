#pragma once
// The entity manager. Every live thing on a floor is a record in one pool of 500,
// named everywhere by its index, and is driven by the behaviour object of its kind,
// found by the record's rule. The same module keeps the level's entity placements,
// its blocks, triggers and doors, a pool of particles, and the pixel-motion helpers
// of entities that move by velocity inside a room.
//
// Pools are made once by init and never grow: creating into a full pool is refused
// (-1, one log line, nothing changed), and every caller tolerates that. So every
// operation that takes an index does nothing for one outside its pool, -1 included,
// and answers false (updateentities: true, as for an inactive record).

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "config/Entclass.h"
#include "corvane/Ent_generic.h"
#include "corvane/Initentclass.h"
#include "corvane/util/Blockclass.h"
#include "corvane/util/Particleclass.h"
#include "corvane/util/Rectangle.h"

namespace corvane {

struct Obj {
  static constexpr std::int32_t POOLSIZE = 500;

  // Every live record lies below nentity; loops over entities run up to it.
  static std::int32_t nentity;
  static std::vector<config::Entclass> entities;
  // The kind objects, registered at start-up: player, enemy, item, treasure, npc.
  static std::vector<std::unique_ptr<Ent_generic>> templates;
  static std::int32_t numtemplate;
  static std::unordered_map<std::string, std::int32_t> entindex;

  static std::int32_t ninitentities;
  static std::vector<Initentclass> initentities;

  static std::int32_t nparticles;
  static std::vector<util::Particleclass> particles;

  // Block kinds.
  static constexpr std::int32_t BLOCK = 0;
  static constexpr std::int32_t TRIGGER = 1;
  static constexpr std::int32_t DAMAGE = 2;
  static constexpr std::int32_t DOOR = 3;

  // Every active block lies below nblocks; each removal lowers it past the free
  // records at its top.
  static std::int32_t nblocks;
  static std::vector<util::Blockclass> blocks;
  // The trigger of the last trigger or door touched; "null" after a pass touching neither.
  static std::string activetrigger;
  // The room of the door touched in the last collision pass, or "null".
  static std::string activedoor;
  // The room a pending room change goes to.
  static std::string activedoordest;
  // The destination cell and block index of the last door touched.
  static std::int32_t doortox, doortoy;
  static std::int32_t actualdoor;
  static std::string roomname;
  // -1 once a door was touched.
  static std::int32_t roomnamemode;

  // Scratch of the overlap tests: the last box set, or the map cells checkwall
  // probed. Each result holds only until the next call that sets them.
  static std::int32_t tempx, tempy, tempw, temph;
  static std::int32_t tpx1, tpy1;
  static util::Rectangle temprect, temprect2;

  // Makes the pools: 500 fresh records each, all counts 0, no door touched. The
  // registry and the placement count are left alone.
  static void init();

  // Indexes templates by name, in array order; a name met twice keeps its later index.
  static void loadtemplates();
  // Maps a name to the next index without adding a kind object for it.
  static void addtemplate(const std::string& name);
  // The kind that handles the rule. A name without a kind object falls back to the
  // first kind; with no kinds registered at all, a kind that does nothing.
  static Ent_generic& kind(const std::string& rule);

  // The pool index of the new entity, or -1 when all 500 records are live.
  static std::int32_t createentity(std::int32_t x, std::int32_t y, const std::string& type,
                                   const std::string& para1 = "", const std::string& para2 = "",
                                   const std::string& para3 = "");
  static bool updateentities(std::int32_t i);
  static void animateentities(std::int32_t i);
  static void animate_default(std::int32_t i);
  static void cleanup();

  // These look at every record below nentity, live or not.
  static std::int32_t getplayer();
  static std::int32_t getnpc(const std::string& name);
  static bool getrule(const std::string& rule);
  static bool gettype(const std::string& type);

  // a / b truncated toward zero; 0 for b 0.
  static std::int32_t getgridpoint(std::int32_t a, std::int32_t b);
  // steps + 1 tries to step to a random free neighbour cell.
  static void randomwalk(std::int32_t i, std::int32_t steps);

  // The index of the new placement, or -1 when all 500 are in use.
  static std::int32_t createinitentity(std::int32_t x, std::int32_t y, const std::string& rule,
                                       const std::string& para1 = "", const std::string& para2 = "",
                                       const std::string& para3 = "");
  static void copyinitentity(std::int32_t target, std::int32_t source);
  static void removeinitentity(std::int32_t i);

  // Refused, with one log line, when all 500 particles are live.
  static void createparticle(double xp, double yp, const std::string& type, double ax = 0, double ay = 0,
                             double vx = 0, double vy = 0);
  static bool updateparticles();

  // Blocks. Positions and sizes are in the units the creator passes; triggers and
  // doors made from cells use pixels. The index of the new block, or -1, with one
  // log line, when all 500 are active.
  static std::int32_t createblock(std::int32_t type, std::int32_t x = 0, std::int32_t y = 0, std::int32_t w = 0,
                                  std::int32_t h = 0, const std::string& trigger = "null", std::int32_t destx = 0,
                                  std::int32_t desty = 0, const std::string& doorname = "");
  static void createtrigger(std::int32_t x, std::int32_t y, const std::string& script = "null");
  static void createdoor(std::int32_t x, std::int32_t y, const std::string& trigger, std::int32_t destx,
                         std::int32_t desty, const std::string& doorname = "");
  static void removeallblocks();
  // An index outside the pool is ignored.
  static void removeblock(std::int32_t i);
  static void removeblockat(std::int32_t x, std::int32_t y);
  static void removetrigger(const std::string& name);
  static std::int32_t activeblocks();
  // Whether a player record overlaps an active block of the kind. A trigger found
  // goes inactive, so it fires once; a door stays and is found on every pass.
  static bool checkdamage();
  static std::string checktrigger();
  static std::string checkdoor();
  // Whether temprect, as last set, overlaps an active solid block.
  static bool checkblocks();
  // One collision pass: kind collisions, the player pushed out of walls, triggers
  // started as scripts, doors recorded.
  static void entitycollisioncheck();

  // Pixel motion. An entity's box is (xp + cx, yp + cy) sized w x h.
  static void rectset(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h);
  static void rect2set(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h);
  static bool entitycollide(std::int32_t a, std::int32_t b);
  // Whether temprect meets a solid block or a solid map cell.
  static bool checkwall();
  // Whether entity i's box fits at (x, y); a blocked move is shortened one unit at
  // a time, down to a stop.
  static bool testwallsx(std::int32_t i, std::int32_t x, std::int32_t y);
  static bool testwallsy(std::int32_t i, std::int32_t x, std::int32_t y);
  static bool entitycollidefloor(std::int32_t i);
  // Velocity, acceleration, jumping and gravity; sets newxp and newyp.
  static void updateentitylogic(std::int32_t i);
  // Moves to newxp and newyp as far as the walls allow.
  static void entitymapcollision(std::int32_t i);
  static void applyfriction(std::int32_t i, std::int32_t xrate, std::int32_t yrate);
  static void stopmovement(std::int32_t i);
};

}  // namespace corvane
