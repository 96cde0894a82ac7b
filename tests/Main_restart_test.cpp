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

struct Reason {
  const char* field;  // a name, or a module's prefix "Gfx::"
  const char* why;
};

// Kept from one run to the next by the rules.
const Reason CARRIED[] = {
    {"Modern::highestfloor", "the highest floor reached is a record across runs"},
    {"Modern::worldx", "the outside screen waits for the next arrival outside to set it"},
    {"Modern::worldy", "the outside screen waits for the next arrival outside to set it"},
    {"Modern::itemtopleft", "the rewards are dealt again at the next arrival outside"},
    {"Modern::itemtopright", "the rewards are dealt again at the next arrival outside"},
    {"Modern::itembottomleft", "the rewards are dealt again at the next arrival outside"},
    {"Modern::itembottomright", "the rewards are dealt again at the next arrival outside"},
    {"Modern::keygemrate", "the key price stands until the next talk to a shopkeeper sets it"},
    {"Game::speedframe", "the slow enemies' turn cycle runs on from start-up"},
    {"World::worldmap", "the outside world grid is built once, at start-up"},
    {"World::worldmapfog", "the outside world grid is built once, at start-up"},
    {"World::worldmapseed", "the outside world grid is built once, at start-up"},
    {"Openworld::worldblock", "the outside world grid is built once, at start-up"},
    {"Render::star_", "the title's stars move on from where they were"},
    {"Render::title", "the title's walking figure goes on from where it was"},
    {"Render::scrolloffset", "the hills behind the title and the ending scroll on"},
};

// Written before anything reads them, so what they held last never shows.
const Reason SCRATCH[] = {
    {"AIDirector::temp", "working values of the floor design and the acceptance test"},
    {"AIDirector::t1", "a working value of the acceptance test"},
    {"AIDirector::t2", "a working value of the acceptance test"},
    {"AIDirector::guardspace", "counted afresh for every guard the acceptance test looks at"},
    {"Astar::", "the path finder's grids, set up by every search"},
    {"Game::placement", "the placement lists, emptied for every floor; entries past a list's length are never read"},
    {"Generator::rooms", "room records, cleared as each blueprint loads them"},
    {"Generator::thingstoplace", "the spawn queue, counted from 0 for every attempt"},
    {"Generator::xplace", "the spawn queue, counted from 0 for every attempt"},
    {"Generator::yplace", "the spawn queue, counted from 0 for every attempt"},
    {"Use::t", "working values of the item effects"},
    {"Draw::playerindex", "found by every map drawing"},
    {"Draw::currentblock", "the cell being drawn"},
    {"Draw::backcolour", "the cell being drawn"},
    {"Draw::frontcolour", "the cell being drawn"},
    {"Render::texty", "placed by every drawing of the status bar"},
    {"Localworld::light", "the layers of the cell last looked up"},
    {"Localworld::fog", "the layers of the cell last looked up"},
    {"Localworld::highlight", "the layers of the cell last looked up"},
    {"Localworld::laser", "the layers of the cell last looked up"},
    {"Localworld::fire", "the layers of the cell last looked up"},
    {"Localworld::foregroundcolour_needschanging", "left by the cell last looked up"},
    {"Localworld::backgroundcolour_needschanging", "left by the cell last looked up"},
    {"World::camerax", "placed by every map drawing"},
    {"World::cameray", "placed by every map drawing"},
    {"Modern::currentitem", "looked up again by every drawing of the inventory bar"},
    {"Modern::popup", "set by every pop-up as it opens; read only while one is open"},
    {"Modern::menuselection", "set by every pop-up as it opens"},
    {"Modern::endlevelanimationaction", "set by every closing of the screen"},
    {"Modern::lefttowerdir", "set as the player leaves the tower, before the fall reads it"},
    {"Logic::endingstate", "set as the ending or the fall begins"},
    {"Lerp::", "a named timer is started before it is read"},
    {"Random::temp", "a working value of the engine's picks"},
    {"Text::t", "working values of the text drawing"},
    {"Text::fontmatrix", "set by every text drawn"},
    {"Text::typefaceindex", "looked up by every text drawn"},
};

// Not the run's state.
const Reason ASIDE[] = {
    {"Core::", "the engine's clocks and scheduling"},
    {"Help::glow", "glow counters, moving every update"},
    {"Help::fastglow", "glow counters, moving every update"},
    {"Help::longglow", "glow counters, moving every update"},
    {"Help::slowsine", "glow counters, moving every update"},
    {"Help::tenseconds", "glow counters, moving every update"},
    {"Profiler::", "the frame timer"},
    {"Gfx::", "the drawing state"},
    {"Music::musicchan", "the plays of the sounds still sounding, not which sounds"},
    {"Music::efchan", "the plays of the sounds still sounding, not which sounds"},
    {"Music::currentefchan", "the plays of the sounds still sounding, not which sounds"},
    {"Input::", "the keyboard as the player holds it"},
    {"Mouse::", "the mouse as the player holds it"},
    {"Controls::", "the keyboard as the player holds it"},
    {"GameInput::", "the keyboard as the player holds it"},
    {"ApplicationMain::config", "the window's settings"},
    {"Draw::flashlight", "set by hits; nothing reads it"},
    {"Draw::fade", "only dialogue scripts and doors start a fade, and a run has neither"},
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

bool names(const Reason& r, const std::string& field) { return field.starts_with(r.field); }

bool listed(const std::string& field) {
  for (const std::span<const Reason> list : REASONS)
    for (const Reason& r : list)
      if (names(r, field)) return true;
  return false;
}

// The engine's generator drawn the same from here on, whatever the road drew.
constexpr std::int32_t RANDOMSEED = 4242;

// Frames until the closing's next step runs its action; then the action, as the
// closing would run it, and the state the moment it returns.
void begin(Scriptedgame& game, const std::string& action) {
  ASSERT_TRUE(closingto(game, action));
  ASSERT_TRUE(game.frameuntil([] { return Modern::endlevelanimationstate + 2 > Draw::screentileheight; }));
  ASSERT_EQ(Modern::endlevelanimationaction, action);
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
          << r.field;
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
    ASSERT_NO_FATAL_FAILURE(begin(game, road.action));
    std::string unexplained;
    for (const std::string& name : differences(fresh, takestate(game)))
      if (!listed(name)) unexplained += " " + name;
    EXPECT_EQ(unexplained, "");
  }
}

}  // namespace
