// A run played into every kind of state, then ended by each road into a new run:
// at the moment the new run has begun, every field of every module is as a fresh
// start leaves it, but for the fields named below with their reasons.

#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <set>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "Logic.h"
#include "Scriptedgame.h"
#include "Scriptedroads.h"
#include "corvane/Ent.h"
#include "corvane/Help.h"
#include "corvane/Obj.h"
#include "corvane/World.h"
#include "gamecontrol/Draw.h"
#include "gamecontrol/Game.h"
#include "gamecontrol/Localworld.h"
#include "modernversion/AIDirector.h"
#include "modernversion/Itemstats.h"
#include "modernversion/Modern.h"
#include "support/Reset.h"
#include "vantor/Random.h"

using corvane::ent;
using corvane::Obj;
using gamecontrol::Draw;
using gamecontrol::Game;
using gamecontrol::Localworld;
using modernversion::AIDirector;
using modernversion::Modern;
using namespace scriptedgame;

namespace {

// Why a field may differ from a fresh start's: one field by its exact name, or every
// field of one module.
struct Reason {
  enum Scope { FIELD, MODULE } scope;
  const char* name;  // "Module::field", or "Module"
  const char* why;
};
constexpr Reason field(const char* name, const char* why) { return {Reason::FIELD, name, why}; }
constexpr Reason module(const char* name, const char* why) { return {Reason::MODULE, name, why}; }

constexpr const char* REWARDS = "the rewards are dealt again at the next arrival outside";
constexpr const char* TITLEFIGURE = "the title's walking figure goes on from where it was";
constexpr const char* STARS = "the title's stars move on from where they were";

// Kept from one run to the next by the rules.
const Reason CARRIED[] = {
    field("Modern::highestfloor", "the highest floor reached is a record across runs"),
    field("Modern::worldx", "the outside screen waits for the next arrival outside to set it"),
    field("Modern::worldy", "the outside screen waits for the next arrival outside to set it"),
    field("Modern::itemtopleft", REWARDS),
    field("Modern::itemtopright", REWARDS),
    field("Modern::itembottomleft", REWARDS),
    field("Modern::itembottomright", REWARDS),
    field("Modern::keygemrate",
          "the key price stands until the next talk to a shopkeeper sets it, before its pop-up shows it"),
    field("Game::speedframe", "the slow enemies' turn cycle runs on from start-up"),
    field("Render::star_x", STARS),
    field("Render::star_y", STARS),
    field("Render::star_speed", STARS),
    field("Render::titleherox", TITLEFIGURE),
    field("Render::titleheroy", TITLEFIGURE),
    field("Render::titleheroanimx", TITLEFIGURE),
    field("Render::titleheroanimy", TITLEFIGURE),
    field("Render::titleheroframe", TITLEFIGURE),
    field("Render::titleguardframe", TITLEFIGURE),
    field("Render::titleherostate", TITLEFIGURE),
    field("Render::titleherostatedelay", TITLEFIGURE),
    field("Render::titleplayeronleftguardonright", TITLEFIGURE),
    field("Render::titleshowguard", TITLEFIGURE),
    field("Render::titleguardjumpframe", TITLEFIGURE),
    field("Render::scrolloffset", "the hills behind the title and the ending scroll on"),
};

constexpr const char* FLOORDESIGN = "a working value of the floor design and the acceptance test";
constexpr const char* ACCEPTANCE = "a working value of the acceptance test";
constexpr const char* SPAWNQUEUE = "the spawn queue, counted from 0 for every attempt";
constexpr const char* ITEMEFFECTS = "a working value of the item effects";
constexpr const char* CELLDRAWN = "the cell being drawn";
constexpr const char* CELLLOOKEDUP = "left by the cell last looked up";
constexpr const char* MAPDRAWING = "placed by every map drawing";
constexpr const char* ALIGNING = "worked out by every alignment of a coordinate to the screen";

// Written before anything reads them, so what they held last never shows.
const Reason SCRATCH[] = {
    field("AIDirector::tempx", FLOORDESIGN),
    field("AIDirector::tempy", FLOORDESIGN),
    field("AIDirector::tempx2", FLOORDESIGN),
    field("AIDirector::tempy2", FLOORDESIGN),
    field("AIDirector::t1", ACCEPTANCE),
    field("AIDirector::t2", ACCEPTANCE),
    field("AIDirector::guardspace", "counted afresh for every guard the acceptance test looks at"),
    module("Astar", "the path finder's grids, set up by every search"),
    field("Game::placement",
          "the placement lists, emptied for every floor; entries past a list's length are never read"),
    field("Generator::rooms", "room records, cleared as each blueprint loads them"),
    field("Generator::thingstoplace", SPAWNQUEUE),
    field("Generator::thingstoplace_type", SPAWNQUEUE),
    field("Generator::xplace", SPAWNQUEUE),
    field("Generator::yplace", SPAWNQUEUE),
    field("Use::tx", ITEMEFFECTS),
    field("Use::ty", ITEMEFFECTS),
    field("Use::tdir", ITEMEFFECTS),
    field("Use::temp", ITEMEFFECTS),
    field("Use::tx2", ITEMEFFECTS),
    field("Use::ty2", ITEMEFFECTS),
    field("Draw::playerindex", "found by every map drawing"),
    field("Draw::currentblock", CELLDRAWN),
    field("Draw::currentblock_south", CELLDRAWN),
    field("Draw::backcolour", CELLDRAWN),
    field("Draw::frontcolour", CELLDRAWN),
    field("Draw::frontcolour_wallshade", CELLDRAWN),
    field("Render::texty", "placed by every drawing of the status bar"),
    field("Text::fontmatrix", "set afresh by every drawing of text"),
    field("Text::t1", ALIGNING),
    field("Text::t2", ALIGNING),
    field("Text::t3", ALIGNING),
    field("Localworld::light", CELLLOOKEDUP),
    field("Localworld::fog", CELLLOOKEDUP),
    field("Localworld::highlight", CELLLOOKEDUP),
    field("Localworld::laser", CELLLOOKEDUP),
    field("Localworld::fire", CELLLOOKEDUP),
    field("Localworld::foregroundcolour_needschanging", CELLLOOKEDUP),
    field("Localworld::backgroundcolour_needschanging", CELLLOOKEDUP),
    field("World::camerax", MAPDRAWING),
    field("World::cameray", MAPDRAWING),
    field("Modern::currentitem", "looked up again by every drawing of the inventory bar"),
    field("Modern::endlevelanimationaction", "set by every closing of the screen"),
    field("Modern::lefttowerdir", "set as the player leaves the tower, before the fall reads it"),
    field("Logic::endingstate", "set as the ending or the fall begins"),
    field("Logic::endingstatepara", "set as the ending or the fall begins"),
    field("Logic::endingstatedelay", "set as the ending or the fall begins"),
    module("Lerp", "a named timer is started before it is read"),
    field("Random::temp", "a working value of the engine's picks"),
};

constexpr const char* GLOW = "glow counters, moving every update";
constexpr const char* SOUNDING = "the plays of the sounds still sounding, not which sounds";
constexpr const char* KEYBOARD = "the keyboard as the player holds it";
constexpr const char* TYPEFACES = "the typefaces, each made at the first use of its font at its size and kept";

// Not the run's state.
const Reason ASIDE[] = {
    module("Core", "the engine's clocks and scheduling"),
    field("Help::glow", GLOW),
    field("Help::glowdir", GLOW),
    field("Help::fastglow", GLOW),
    field("Help::fastglowdir", GLOW),
    field("Help::longglow", GLOW),
    field("Help::longglowdir", GLOW),
    field("Help::slowsine", GLOW),
    field("Help::tenseconds", GLOW),
    module("Profiler", "the frame timer"),
    module("Gfx", "the drawing state"),
    field("Text::typeface", TYPEFACES),
    field("Text::typefaceindex", TYPEFACES),
    module("Fontlibrary", "the fonts loaded"),
    field("Music::musicchan", SOUNDING),
    field("Music::musicchannel", SOUNDING),
    field("Music::efchan", SOUNDING),
    field("Music::efchannel", SOUNDING),
    field("Music::currentefchan", SOUNDING),
    module("Input", KEYBOARD),
    module("Mouse", "the mouse as the player holds it"),
    module("Controls", KEYBOARD),
    module("GameInput", KEYBOARD),
    module("Stage", "the engine's event listeners, registered at start-up"),
    field("Scene::scenelist", "the scenes, made at start-up"),
    field("Obj::templates", "the entity kinds, made at start-up"),
    field("ApplicationMain::config", "the window's settings"),
    field("ApplicationMain::preloader", "the shell's loading screen, made at start-up"),
    field("ApplicationMain::document", "the shell's game object, made at start-up"),
    field("Draw::flashlight", "set by hits; nothing reads it"),
};

// Every field of every module the reset point keeps, at one moment.
struct Modulestate {
  std::vector<testsupport::Freshstate::Copy> copies;
  int updates = 0;

  template <class T>
  const T& get(std::string_view name) const {
    const auto kept = testsupport::keptfields();
    for (std::size_t k = 0; k < kept.size(); ++k)
      if (const std::any* value = kept[k]->value(copies[k], name)) return std::any_cast<const T&>(*value);
    throw std::invalid_argument("no kept field " + std::string(name));
  }
};

Modulestate takestate(const Scriptedgame& game) {
  Modulestate state{{}, game.updates};
  for (const testsupport::Freshstate* kept : testsupport::keptfields()) state.copies.push_back(kept->take());
  return state;
}

void putstate(const Modulestate& state, Scriptedgame& game) {
  const auto kept = testsupport::keptfields();
  for (std::size_t k = 0; k < kept.size(); ++k) kept[k]->put(state.copies[k]);
  game.updates = state.updates;
}

using Cells = vantor::Growable<std::int32_t>;

// The first n entries of two stores.
bool samefirst(const Cells& a, const Cells& b, std::size_t n) {
  const auto& x = a.vec();
  const auto& y = b.vec();
  return x.size() >= n && y.size() >= n && std::equal(x.begin(), x.begin() + n, y.begin());
}

// A map layer by the cells of the current map.
bool samemap(const char* layer, const Modulestate& a, const Modulestate& b) {
  const auto cells =
      static_cast<std::size_t>(a.get<std::int32_t>("World::mapwidth") * a.get<std::int32_t>("World::mapheight"));
  return samefirst(a.get<Cells>(layer), b.get<Cells>(layer), cells);
}

// Row offsets by the rows of the current map.
bool samerows(const char* field, const Modulestate& a, const Modulestate& b) {
  const auto rows = static_cast<std::size_t>(a.get<std::int32_t>("World::mapheight"));
  return samefirst(a.get<Cells>(field), b.get<Cells>(field), rows);
}

// A record without the action slots past those of this turn, which outlive it.
config::Entclass counted(config::Entclass e) {
  e.possibleactions.resize(e.numpossibleactions);
  return e;
}

// The live records whole; a free record only by the shake a new one would take over.
bool samepool(const char* field, const Modulestate& a, const Modulestate& b) {
  using Pool = std::vector<config::Entclass>;
  const Pool &x = a.get<Pool>(field), &y = b.get<Pool>(field);
  const auto live = static_cast<std::size_t>(a.get<std::int32_t>("Obj::nentity"));
  if (x.size() != y.size() || x.size() < live) return false;
  for (std::size_t i = 0; i < x.size(); ++i) {
    const bool same =
        i < live ? counted(x[i]) == counted(y[i])
                 : x[i].shakecount == y[i].shakecount && x[i].xbound == y[i].xbound && x[i].ybound == y[i].ybound;
    if (!same) return false;
  }
  return true;
}

// Stores that outlast what they hold, compared by the part the game reads: a map
// layer's cells past the current map are left from a larger map before.
struct Partly {
  const char* field;
  bool (*same)(const char* field, const Modulestate&, const Modulestate&);
};
const Partly PARTLY[] = {
    {"World::contents", samemap},  {"World::lighting", samemap}, {"World::heatmap", samemap},
    {"World::highlight", samemap}, {"World::laser", samemap},    {"World::fog", samemap},
    {"World::fire", samemap},      {"World::vmult", samerows},   {"Obj::entities", samepool},
};

std::set<std::string> differences(const Modulestate& a, const Modulestate& b) {
  std::set<std::string> out;
  const auto kept = testsupport::keptfields();
  for (std::size_t k = 0; k < kept.size(); ++k)
    for (const std::string& name : kept[k]->differences(a.copies[k], b.copies[k])) {
      const auto partly =
          std::find_if(std::begin(PARTLY), std::end(PARTLY), [&](const Partly& p) { return name == p.field; });
      if (partly == std::end(PARTLY) || !partly->same(partly->field, a, b)) out.insert(name);
    }
  return out;
}

const std::span<const Reason> REASONS[] = {CARRIED, SCRATCH, ASIDE};

bool names(const Reason& r, const std::string& field) {
  return r.scope == Reason::FIELD ? field == r.name : field.substr(0, field.find("::")) == r.name;
}

bool listed(const std::string& field) {
  for (const std::span<const Reason> list : REASONS)
    for (const Reason& r : list)
      if (names(r, field)) return true;
  return false;
}

// The engine's generator drawn the same from here on, whatever the road drew.
constexpr std::int32_t RANDOMSEED = 4242;

// What a road may leave behind at the moment the new run begins: a pop-up open, a
// shop's at a price no shop asks, and a fade-out under way to another room. Not the
// text's alignment or turn: the restart leaves the drawing's settings alone, and every
// road's last drawing leaves them as a fresh start has them.
void leavebehind() {
  Modern::popup("shopkeeper", Modern::currentitem);
  Modern::keygemrate = 999;
  Draw::fadeout("changeroom");
  Obj::activedoor = Obj::activedoordest = "rooftop";
}

// Frames until the closing's next step runs its action; then, after what the road
// leaves behind, the action, as the closing would run it, and the state the moment
// it returns.
void begin(Scriptedgame& game, const std::string& action, const std::function<void()>& leftbehind = {}) {
  ASSERT_TRUE(closingto(game, action));
  ASSERT_TRUE(game.frameuntil([] { return Modern::endlevelanimationstate + 2 > Draw::screentileheight; }));
  ASSERT_EQ(Modern::endlevelanimationaction, action);
  if (leftbehind) leftbehind();
  vantor::Random::setseed(RANDOMSEED);
  if (action == "startgame")
    Logic::titlelogic();
  else
    Modern::restart();
  ASSERT_EQ(Modern::endlevelanimationstate, -1);
}

void until(Scriptedgame& game, const std::function<bool()>& done) { ASSERT_TRUE(game.frameuntil(done, 3000)); }

bool playing() { return Game::gamestate == Game::GAMEMODE && Modern::endlevelanimationstate == 0; }

// Off the map's edge, the fall, and the outside's first screen.
void falltotheoutside(Scriptedgame& game) {
  ASSERT_NO_FATAL_FAILURE(take(game, attheedge(LEFT)));
  ASSERT_NO_FATAL_FAILURE(until(game, [] { return playing() && AIDirector::outside; }));
}

std::int32_t firstenemy() {
  for (std::int32_t i = 0; i < Obj::nentity; ++i)
    if (ent(i).active && ent(i).rule == "enemy") return i;
  return -1;
}

// A run in full swing: a streak begun, glitch mode from a neighbour's stairs,
// floors climbed, items and gadgets used, the alarm with its waves, a stunned
// enemy, a fire, a pop-up seen, the player speaking and a fade under way.
void playarichrun(Scriptedgame& game) {
  ASSERT_NO_FATAL_FAILURE(falltotheoutside(game));
  ASSERT_NO_FATAL_FAILURE(takethestairs(game));
  ASSERT_NO_FATAL_FAILURE(until(game, [] { return playing() && !AIDirector::outside; }));
  ASSERT_EQ(Modern::streakcount, 1);
  ASSERT_NO_FATAL_FAILURE(falltotheoutside(game));
  ASSERT_NO_FATAL_FAILURE(take(game, attheedge(RIGHT)));
  ASSERT_NO_FATAL_FAILURE(until(game, [] { return playing() && Modern::worldx == Modern::TOWERSCREEN + 1; }));
  // Stairs as the far screens have them.
  corvane::World::placetile(15, 9, Localworld::STAIRS);
  ASSERT_NO_FATAL_FAILURE(takethestairs(game));
  ASSERT_NO_FATAL_FAILURE(until(game, [] { return playing() && !AIDirector::outside; }));
  ASSERT_TRUE(AIDirector::glitchmode);
  for (std::int32_t floor = 2; floor <= 3; ++floor) {
    ASSERT_NO_FATAL_FAILURE(takethestairs(game));
    ASSERT_NO_FATAL_FAILURE(until(game, [floor] { return playing() && AIDirector::floor == floor; }));
  }
  const char* kit[] = {"Knockout Gas", "Matchstick", "Lightbulb"};
  for (std::int32_t slot = 0; slot < 3; ++slot) {
    Modern::inventory.set(slot, kit[slot]);
    Modern::inventory_num.set(slot, 2);
  }
  for (const char* key : {"1", "2", "1"}) {
    ASSERT_TRUE(game.untilplayermoves());
    game.press(key);
  }
  Modern::pickupitembyitemclass(modernversion::Itemstats::get("Bomb"));
  ASSERT_TRUE(game.frameuntil([] { return Modern::popupstate == 1; }));
  game.press(SPACE);
  ASSERT_TRUE(game.frameuntil([] { return !Modern::popupwindow; }));
  ASSERT_TRUE(game.untilplayermoves());
  Game::alertallenemies();
  game.press(Z);
  ASSERT_TRUE(game.untilplayermoves());
  const std::int32_t enemy = firstenemy();
  ASSERT_GE(enemy, 0);
  Game::stunenemy(enemy, Modern::STANDARDSTUNTIME);
  const config::Entclass& player = ent(Obj::getplayer());
  Localworld::startfire(player.xp + 1, player.yp);
  ent(Obj::getplayer()).setmessage("Ouch", "player");
  Draw::fadein();
  game.press(Z);
  ASSERT_TRUE(game.untilplayermoves());
  // Its light lasts a few updates into every road.
  game.press("3");
  ASSERT_TRUE(game.untilplayermoves());
  EXPECT_GT(Game::highlightcooldown, 0);
  EXPECT_TRUE(Game::alarm);
  EXPECT_FALSE(Game::reinforcements.empty());
  EXPECT_TRUE(Localworld::onfire);
}

struct Road {
  const char* name;
  std::function<void(Scriptedgame&)> go;  // up to the closing of its action
  const char* action;
};

const Road ROADS[] = {
    {"R in play", [](Scriptedgame& game) { game.press(R); }, "restart"},
    {"R on the game-over line",
     [](Scriptedgame& game) {
       while (Game::health > 0) Game::hurtplayer(corvane::Help::NODIRECTION);
       Game::checkifplayerdead();
       game.frame();
       game.press(R);
     },
     "restart"},
    {"R while the stairs close the screen",
     [](Scriptedgame& game) {
       ASSERT_NO_FATAL_FAILURE(takethestairs(game));
       ASSERT_NO_FATAL_FAILURE(restartduring(game, "next"));
     },
     "restart"},
    {"the rooftop's stairs, the ending and the title",
     [](Scriptedgame& game) {
       ASSERT_NO_FATAL_FAILURE(ontotheroof(game));
       ASSERT_NO_FATAL_FAILURE(takethestairs(game));
       ASSERT_NO_FATAL_FAILURE(throughtheending(game));
       game.press(SPACE);
     },
     "startgame"},
    {"a helix wing, the ending and the title",
     [](Scriptedgame& game) {
       ASSERT_NO_FATAL_FAILURE(usehelixwing(game));
       ASSERT_NO_FATAL_FAILURE(throughtheending(game));
       game.press(SPACE);
     },
     "startgame"},
};

TEST(Main, TheRestartComparisonNamesEachChangedFieldAndEveryReasonNamesKeptFields) {
  Scriptedgame game;
  const Modulestate before = takestate(game);
  Modern::playeronstairs = true;
  corvane::World::contents.set(0, corvane::World::contents[0] + 1);
  EXPECT_EQ(differences(before, takestate(game)), (std::set<std::string>{"Modern::playeronstairs", "World::contents"}));

  std::vector<std::string> kept;
  for (const testsupport::Freshstate* list : testsupport::keptfields())
    for (const std::string& name : list->names()) kept.push_back(name);
  for (const std::span<const Reason> list : REASONS)
    for (const Reason& r : list)
      EXPECT_TRUE(std::any_of(kept.begin(), kept.end(), [&](const std::string& name) { return names(r, name); }))
          << r.name;
  for (const testsupport::Freshstate* list : testsupport::keptfields())
    for (const std::string& name : list->uncompared())
      EXPECT_TRUE(std::any_of(std::begin(ASIDE), std::end(ASIDE), [&](const Reason& r) { return names(r, name); }))
          << name << " cannot be compared";
}

TEST(Main, EveryRoadIntoANewRunLeavesTheModulesAsAFreshStartDoes) {
  Scriptedgame game;
  ASSERT_TRUE(game.booted);
  game.press(SPACE);
  ASSERT_NO_FATAL_FAILURE(begin(game, "startgame"));
  const Modulestate fresh = takestate(game);
  ASSERT_TRUE(game.untilplayermoves());
  ASSERT_NO_FATAL_FAILURE(playarichrun(game));
  const Modulestate rich = takestate(game);
  for (const Road& road : ROADS) {
    SCOPED_TRACE(road.name);
    putstate(rich, game);
    ASSERT_NO_FATAL_FAILURE(road.go(game));
    ASSERT_NO_FATAL_FAILURE(begin(game, road.action, leavebehind));
    std::string unexplained;
    for (const std::string& name : differences(fresh, takestate(game)))
      if (!listed(name)) unexplained += " " + name;
    EXPECT_EQ(unexplained, "");
  }
}

}  // namespace
