#pragma once
// The entity manager. Every live thing on a floor is a record in one pool of 500,
// named everywhere by its index, and is driven by the behaviour object of its kind,
// found by the record's rule. The same module keeps the level's entity placements
// and a pool of particles.
//
// Pools are made once by init and never grow: creating into a full pool is refused
// (-1, one log line, nothing changed), and every caller tolerates that.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "config/Entclass.h"
#include "corvane/Ent_generic.h"
#include "corvane/Initentclass.h"
#include "corvane/util/Particleclass.h"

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

  // Makes the pools: 500 fresh records each, all counts 0. The registry and the
  // placement count are left alone.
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
};

}  // namespace corvane
