// The older room change between the outside map and a short planned tower: the plan
// of its floors, what each floor holds, and the waves of enemies that guard them.
// Every draw from Rand comes in a fixed order, so that one seed gives one tower.

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "corvane/Ent.h"
#include "corvane/Obj.h"
#include "corvane/Rand.h"
#include "gamecontrol/Game.h"
#include "gamecontrol/Generator.h"
#include "gamecontrol/Localworld.h"
#include "gamecontrol/Openworld.h"
#include "modernversion/AIDirector.h"

namespace gamecontrol {

using corvane::Obj;
using corvane::Rand;

namespace {

// Number of rows in each wave table. getenemywave clamps its level to this range, and buildinside
// draws from the chosen row, so every row must name at least one wave.
constexpr std::int32_t WAVELEVELS = 5;
constexpr std::int32_t BANNERTIME = 120;
// Treasure piles grow by a draw of 0 to 3 lots of this many gems.
constexpr std::int32_t TREASURELOT = 25;
constexpr std::int32_t TREASURELOTS = 4;
// The tower's gems are evened out between floors in lots of this many.
constexpr std::int32_t TREASURESHIFT = 50;
// Where an outside screen puts a player it has to create.
constexpr std::int32_t OUTSIDESTARTX = 24;
constexpr std::int32_t OUTSIDESTARTY = 9;
// The river screens hold 3 to 5 firemen.
constexpr std::int32_t FIREMEN = 3;
constexpr std::int32_t MOREFIREMEN = 3;

struct Dweller {
  std::int32_t x, y;
  std::string_view name;
};

// The characters of the camp screens.
constexpr std::array<Dweller, 2> CAMP{{{24, 7, "pellam"}, {11, 6, "pawnshop"}}};

using Wavelevels = std::array<std::vector<std::string_view>, WAVELEVELS>;

// The waves a floor may get, by level 1 to 5; tower types without a row of their own
// take the last one.
const std::map<std::string, Wavelevels, std::less<>> WAVES{
    {"intro",
     {{{"2guards", "2guards1camera"},
       {"2guards", "3guards", "2guardscameras"},
       {"3guards", "4guards", "2guardscameras"},
       {"4guards", "5guards", "3guardscameras", "3guardsdogs"},
       {"3guardscameras", "4guardscameras", "4guardsdogs", "5guards", "6guards", "7guards"}}}},
    {"robot",
     {{{"1rook", "2rooks"},
       {"1rookcameras", "2rooks"},
       {"1rookcameras", "2rooks", "2rookscameras"},
       {"2rooks", "2rookscameras", "3rooks"},
       {"2rookscameras", "3rooks", "3rookscameras"}}}},
};
const Wavelevels OTHERWAVES{{{"2guards", "3guards", "4guards", "5guards"},
                             {"3guards", "4guards", "5guards"},
                             {"4guards", "5guards"},
                             {"4guards", "5guards", "6guards"},
                             {"5guards", "6guards", "7guards"}}};

// One kind of enemy in a wave. createwave places each of the count separately, so a squad of 2
// takes two calls to placeatrandom.
struct Squad {
  std::string_view type;
  std::int32_t count;
};

// The enemies of each wave, placed in this order.
const std::map<std::string, std::vector<Squad>, std::less<>> WAVECONTENTS{
    {"2guards", {{"guard", 2}}},
    {"3guards", {{"guard", 3}}},
    {"4guards", {{"guard", 4}}},
    {"5guards", {{"guard", 5}}},
    {"6guards", {{"guard", 6}}},
    {"7guards", {{"guard", 7}}},
    {"8guards", {{"guard", 8}}},
    {"2guards1camera", {{"guard", 2}, {"camera", 1}}},
    {"2guardscameras", {{"guard", 2}, {"camera", 2}}},
    {"3guardscameras", {{"guard", 3}, {"camera", 3}}},
    {"4guardscameras", {{"guard", 4}, {"camera", 3}}},
    {"3guardsdogs", {{"guard", 3}, {"dog", 2}}},
    {"4guardsdogs", {{"guard", 4}, {"dog", 2}}},
    {"1rook", {{"rook", 1}}},
    {"2rooks", {{"rook", 2}}},
    {"3rooks", {{"rook", 3}}},
    {"1rookcameras", {{"rook", 1}, {"lasercamera", 2}}},
    {"2rookscameras", {{"rook", 2}, {"lasercamera", 3}}},
    {"3rookscameras", {{"rook", 3}, {"lasercamera", 3}}},
};

// The order word is compared in distributefloors, which deals only for "random" and "ordered";
// with another word the blueprint list stays as it was.
struct Blueprintset {
  std::string_view order;
  std::vector<std::string_view> names;
};

// The middle floors' candidate blueprints of each tower type, and how they are dealt.
const std::map<std::string, Blueprintset, std::less<>> BLUEPRINTS{
    {"intro", {"ordered", {"intro_small", "intro_small2", "intro_small3"}}},
    {"robot", {"ordered", {"robot_small", "robot_large"}}},
    {"somethingelse", {"random", {"cross", "square"}}},
    {"normal", {"ordered", {"small", "medium", "big"}}},
};

struct Towerplan {
  // Empty: the palette stays.
  std::string_view palette;
  // Passed on only together with a palette name, so it has no effect when the palette is empty.
  std::int32_t variant;
  // The blueprints name is a key of BLUEPRINTS and also becomes the tower type by which
  // getenemywave picks its table, so the "normal" plan gets the "intro" waves too.
  std::string_view blueprints, firstfloor, lastfloor;
  // Whether the tower gets treasure, gadgets and items.
  bool stocked;
};

// The height counts the basement. With 5, floor 1 and floor 5 have their own blueprints, and
// floors 2 to 4 are the middle ones that get dealt blueprints, items and treasure.
constexpr std::int32_t PLANNEDHEIGHT = 5;
constexpr std::int32_t PLANNEDSTARTLEVEL = 1;
constexpr std::int32_t PLANNEDENDLEVEL = 4;
constexpr std::int32_t PLANNEDITEMLEVEL = 1;

const std::map<std::string, Towerplan, std::less<>> TOWERPLANS{
    {"intro", {"blue", 0, "intro", "intro_firstfloor", "intro_topfloor", true}},
    {"robot", {"gray", 2, "robot", "robot_firstfloor", "robot_topfloor", true}},
    {"normal", {"", 0, "intro", "intro_firstfloor", "intro_topfloor", false}},
};

// The items a stocked tower adds to its two standard ones, by a draw of 1 to 4.
const std::map<std::int32_t, std::vector<std::string_view>> EXTRAITEMS{
    {1, {"First Aid Kit", "Signal Jammer"}},
    {4, {"Lightbulb", "First Aid Kit"}},
};

// Appends at the list's count, which then grows by one.
void append(vantor::Growable<std::string>& list, std::int32_t& count, std::string_view name) {
  // Writes at the count, not at the list's end, because cleartower resets only the count and older
  // names may still lie beyond it.
  list.set(count++, std::string(name));
}

// Swaps each position with one drawn from the whole used part of the list. It takes one draw per
// name, even when a name is swapped with itself, so the number of draws depends only on the count.
void shuffle(vantor::Growable<std::string>& list, std::int32_t count) {
  for (std::int32_t i = 0; i < count; ++i) {
    const std::int32_t j = Rand::pbelow(count);
    const std::string kept = list[i];
    list.set(i, list[j]);
    list.set(j, kept);
  }
}

// Deals the names round the floor indices first to end - 1 in a fresh shuffled
// order, then one rare name, drawn, to the floor after the last.
void handout(vantor::Growable<config::Numlist>& floors, const vantor::Growable<std::string>& names, std::int32_t count,
             const vantor::Growable<std::string>& rare, std::int32_t rarecount, std::int32_t first, std::int32_t end) {
  // The order holds floor indices, one below the floor numbers. For first 1 and end 4 it is a
  // permutation of 1, 2, 3, and five names go to its positions 1, 2, 3, 1, 2, which leaves
  // position 3 for the rare name.
  Game::initpreshuffle(first, end);
  std::int32_t k = first;
  for (std::int32_t i = 0; i < count; ++i) {
    floors.ref(Game::preshuffle[k]).add(names[i]);
    k = k + 1 >= end ? first : k + 1;
  }
  // The check also keeps the random draw from being made with a limit of zero.
  if (rarecount > 0) floors.ref(Game::preshuffle[k]).add(rare[Rand::pbelow(rarecount)]);
}

// Appends to the gadget and item lists, so cleartower must have run first. The sequence of draws
// here is part of what the seed determines; adding or moving one changes everything drawn later
// for the tower.
void stock() {
  Game::towertreasure = 420 + 30 * Rand::ppickint(0, 6);
  // The chance is drawn first and then only the chosen group is drawn from, so both outcomes use
  // one ppickstring call.
  Game::addgadget(Rand::prandom() < 0.2 ? Rand::ppickstring("teleporter", "knockout gas")
                                        : Rand::ppickstring("tazer", "leaf blower", "skateboard"));
  Game::addgadget(Rand::prandom() < 0.05 ? "matchstick" : "pistol");
  Game::shufflegadgets();
  Game::additem("Lightbulb");
  Game::additem("Signal Jammer");
  // Draws 2 and 3 have no entry and add nothing, so a tower ends with two or four items; draw 4
  // gives it a second Lightbulb.
  if (auto extra = EXTRAITEMS.find(Rand::ppickint(1, 4)); extra != EXTRAITEMS.end())
    for (std::string_view name : extra->second) Game::additem(std::string(name));
  Game::shuffleitems();
}

// The height and levels set here are read later by generatetowerblock and buildinside, so a plan
// has to be applied before any floor is dealt or built.
void plan(const Towerplan& p) {
  if (!p.palette.empty()) Localworld::changepalette(std::string(p.palette), p.variant);
  Game::towerheight = PLANNEDHEIGHT;
  Game::initblueprints(std::string(p.blueprints), std::string(p.firstfloor), std::string(p.lastfloor));
  Game::towerstartlevel = PLANNEDSTARTLEVEL;
  Game::towerendlevel = PLANNEDENDLEVEL;
  Game::itemlevel = PLANNEDITEMLEVEL;
  if (p.stocked) stock();
}

// Copies the player's cell and direction into the shared Game fields, where they outlast the
// entity record. Without a player the fields keep their old values.
void rememberplayer(std::int32_t p) {
  if (p < 0) return;
  const config::Entclass& player = corvane::ent(p);
  Game::tx = player.xp;
  Game::ty = player.yp;
  Game::playerdir = player.dir;
}

// Last step of every room change: the lighting is brought up to date and the turn goes back to the
// player.
void relight() {
  Localworld::updatelighting();
  Localworld::updatelighting();
  Game::turn = "playermove";
}

// Builds the floor from the tower's dealt lists, so generatetowerblock must have filled them. The
// order of the steps matters twice: each uses up draws of the floor's generator, and later
// placements depend on what earlier ones put on the map.
void buildinside() {
  const std::int32_t f = Game::floor;
  // Seeding with the room's seed plus the floor number gives each floor its own repeatable
  // sequence. It has to come before the first draw.
  Rand::setseed(vantor::wrapadd(Openworld::getroomseed(Openworld::worldx, Openworld::worldy), f));
  Openworld::inside = true;
  Game::clearroom();
  const bool basement = f == Game::towerheight;
  if (basement)
    Game::showmessage("BASEMENT", "flashing", BANNERTIME);
  else
    Game::showmessage("FLOOR " + std::to_string(f) + " OF " + std::to_string(Game::towerheight), "white", BANNERTIME);
  // Floor 2 reads blueprint index 1, the first that distributefloors fills; index 0 and the
  // basement's index are not dealt, hence the two special cases.
  Game::currentblueprint = f == 1 ? Game::firstfloor : basement ? Game::lastfloor : Game::blueprint[f - 1];
  Generator::generate("indoors", false);

  // placeatentrance searches the map for the entrance tile, so the entrance must be placed before
  // the player.
  Game::changeplacement("stairs");
  Game::place("entrance");
  Game::placeatentrance("player");
  Game::changeplacement("collectable");
  for (const config::Numlist& names : {Game::floorgadgets[f - 1], Game::flooritems[f - 1]})
    for (std::int32_t i = 0; i < names.length; ++i) Game::place("item", names.list[i]);
  Game::placetreasure();

  if (!basement) {
    // With height 5 and levels 1 to 4 this is 5 / 4 + 1 = 2.25. Floor 1 gives 0.44 and stays at
    // level 1; floor 3 gives 1.33 and reaches level 2. The cast keeps the division from dropping
    // its fraction.
    const double floorsperlevel =
        Game::towerheight / static_cast<double>(Game::towerendlevel - Game::towerstartlevel + 1) + 1;
    Game::enemylevel = Game::towerstartlevel + vantor::toint(f / floorsperlevel);
    Game::getenemywave(Game::enemylevel, Game::towertype);
    Game::createwave(Game::floorenemies.list[Rand::pbelow(Game::floorenemies.length)]);
    // placetreasure left "collectable" as the current list. place removes the entry it used for
    // the entrance, so the exit draws from what remains of the stairs list.
    Game::changeplacement("stairs");
    Game::place("exit");
  }
  Localworld::setroomfog(modernversion::AIDirector::roomlit ? 1 : 0);
  relight();
}

// The player is carried over first, because that step empties the entity list; run after the
// firemen or camp characters were created, it would wipe them out.
void buildoutside() {
  Game::updateoutsideplayerposition();
  Openworld::inside = false;
  Rand::setseed(Openworld::getroomseed(Openworld::worldx, Openworld::worldy));
  const std::string kind = Openworld::roomat(Openworld::worldx, Openworld::worldy);
  Generator::generate(kind, false);
  Localworld::setroomfog(1);
  if (kind == "outside_river") {
    const std::int32_t firemen = FIREMEN + Rand::pbelow(MOREFIREMEN);
    for (std::int32_t k = 0; k < firemen; ++k) {
      Generator::getrandompoint_awayfromedge();
      Obj::createentity(Generator::tx, Generator::ty, "enemy", "fireman");
    }
  } else if (kind == "outside_camp") {
    for (const Dweller& d : CAMP) Obj::createentity(d.x, d.y, "npc", std::string(d.name));
  }
  relight();
}

}  // namespace

// The floor is set to 1 so that a later change to "inside" starts at the first floor; buildoutside
// itself turns the inside flag off again.
void Game::teststart() {
  clearroom();
  Openworld::inside = true;
  floor = 1;
  changeroom("outside");
  useteststart = true;
}

// Any word other than "outside" and "inside" keeps the room as it is and only relights it and
// returns the turn to the player.
void Game::changeroom(const std::string& where) {
  if (where == "outside")
    buildoutside();
  else if (where == "inside")
    buildinside();
  else
    relight();
}

// Leaves a player as the only entity kept from before. The position and direction are saved before
// the count drops to zero, and the new player is created at the saved cell.
void Game::updateoutsideplayerposition() {
  temp = Obj::getplayer();
  if (temp < 0) {
    rememberplayer(Obj::createentity(OUTSIDESTARTX, OUTSIDESTARTY, "player"));
    return;
  }
  rememberplayer(temp);
  Obj::nentity = 0;
  Obj::createentity(tx, ty, "player");
}

// Splits the floor's gems among the generator's treasure spots. The gems are taken out of
// floortreasure, so building the same floor again places none until distributeitems refills it.
void Game::placetreasure() {
  const std::int32_t piles = Generator::treasuredrops;
  if (piles <= 0) return;
  temp = 0;
  // preshuffle serves here as the pile amounts. That destroys any floor order in it, which is
  // harmless because users of the order call initpreshuffle first.
  for (std::int32_t i = 0; i < piles; ++i) preshuffle.set(i, 0);
  const std::int32_t f = floor - 1;
  while (floortreasure[f] > 0) {
    // With 140 gems, 3 piles and draws of 3, 0, 2 and 1 lots, the piles take 75, 0 and 50, then
    // the first gets the last 15. They end at 90, 0 and 50, and the empty one is not placed.
    const std::int32_t lot = TREASURELOT * Rand::pbelow(TREASURELOTS);
    const std::int32_t taken = floortreasure[f] > lot ? lot : floortreasure[f];
    preshuffle.ref(temp) += taken;
    floortreasure.ref(f) -= taken;
    temp = (temp + 1) % piles;
  }
  changeplacement("collectable");
  // The loop needs its own counter, since place overwrites temp.
  for (std::int32_t i = 0; i < piles; ++i)
    if (preshuffle[i] > 0) place("treasure", std::to_string(preshuffle[i]));
}

// Levels below 1 use the first row and levels above 5 the last, so the index stays inside the
// table.
void Game::getenemywave(std::int32_t level, const std::string& type) {
  floorenemies.clear();
  auto found = WAVES.find(type);
  const Wavelevels& levels = found != WAVES.end() ? found->second : OTHERWAVES;
  for (std::string_view name : levels[static_cast<std::size_t>(std::clamp(level, 1, WAVELEVELS) - 1)])
    addwave(std::string(name));
}

// A name without contents places nothing.
void Game::createwave(const std::string& name) {
  auto wave = WAVECONTENTS.find(name);
  if (wave == WAVECONTENTS.end()) return;
  for (const Squad& squad : wave->second)
    for (std::int32_t k = 0; k < squad.count; ++k) placeatrandom("enemy", std::string(squad.type));
}

void Game::addwave(const std::string& name) { floorenemies.add(name); }

// Resets only the counts; the old names stay in the lists until overwritten, so the lists must be
// read up to their counts.
void Game::cleartower() {
  numtowergadgets = numtowergadgets_rare = numtoweritems = numtoweritems_rare = numtowerblueprints = 0;
}

void Game::addblueprint(const std::string& name) { append(towerblueprints, numtowerblueprints, name); }
void Game::addgadget(const std::string& name) { append(towergadgets, numtowergadgets, name); }
void Game::addraregadget(const std::string& name) { append(towergadgets_rare, numtowergadgets_rare, name); }
void Game::additem(const std::string& name) { append(toweritems, numtoweritems, name); }
void Game::addrareitem(const std::string& name) { append(toweritems_rare, numtoweritems_rare, name); }

void Game::shufflegadgets() { shuffle(towergadgets, numtowergadgets); }
void Game::shuffleitems() { shuffle(toweritems, numtoweritems); }

// Fills the range with its own indices and shuffles inside it. Entries outside first to end - 1
// are left alone, and an empty range makes no draw.
void Game::initpreshuffle(std::int32_t first, std::int32_t end) {
  for (std::int32_t i = first; i < end; ++i) preshuffle.set(i, i);
  for (std::int32_t i = first; i < end; ++i) {
    const std::int32_t j = first + Rand::pbelow(end - first);
    const std::int32_t kept = preshuffle[i];
    preshuffle.set(i, preshuffle[j]);
    preshuffle.set(j, kept);
  }
}

void Game::distributefloors() {
  // Without blueprints there is nothing to deal, and "ordered" would divide by zero.
  if (numtowerblueprints <= 0) return;
  const std::int32_t middle = towerheight - 2;
  if (blueprintorder == "random") {
    for (std::int32_t i = 1; i <= middle; ++i) blueprint.set(i, towerblueprints[Rand::pbelow(numtowerblueprints)]);
  } else if (blueprintorder == "ordered") {
    // Three middle floors and three blueprints give one floor each. Once the last blueprint is
    // reached it also takes the floors left over, because next stops there.
    const std::int32_t per = vantor::toint(middle / static_cast<double>(numtowerblueprints));
    std::int32_t next = 0, dealt = 0;
    for (std::int32_t i = 1; i <= middle; ++i) {
      blueprint.set(i, towerblueprints[next]);
      if (++dealt >= per && next < numtowerblueprints - 1) {
        ++next;
        dealt = 0;
      }
    }
  }
}

// Empties every floor, then deals only to the indices first to end - 1. The share divides by the
// middle floors, which matches the range generatetowerblock passes.
void Game::distributeitems(std::int32_t first, std::int32_t end) {
  for (std::int32_t f = 0; f < towerheight; ++f) {
    flooritems.ref(f).clear();
    floorgadgets.ref(f).clear();
    floortreasure.set(f, 0);
  }
  handout(floorgadgets, towergadgets, numtowergadgets, towergadgets_rare, numtowergadgets_rare, first, end);
  handout(flooritems, toweritems, numtoweritems, toweritems_rare, numtoweritems_rare, first, end);
  // A tower of two floors has no middle, and the share below would divide by zero.
  if (first >= end) return;
  const std::int32_t share = vantor::toint(towertreasure / static_cast<double>(towerheight - 2));
  for (std::int32_t i = first; i < end; ++i) floortreasure.set(i, share);
  initpreshuffle(first, end);
  for (std::int32_t l = first; l < end; ++l)
    for (std::int32_t j = first; j < end; ++j) {
      const std::int32_t k = preshuffle[l];
      // A floor gives only while it holds more than one lot, so it never runs empty. Starting from
      // 140 on three floors, the first giver drops to 40 and the others rise to 190; the total
      // stays the same, and a gift to itself cancels out.
      if (floortreasure[k] <= TREASURESHIFT) continue;
      floortreasure.ref(k) -= TREASURESHIFT;
      floortreasure.ref(j) += TREASURESHIFT;
    }
}

// Appends the candidates, so it relies on cleartower. An unknown type still sets the names but
// leaves the order word and candidates unchanged.
void Game::initblueprints(const std::string& type, const std::string& first, const std::string& last) {
  towertype = type;
  firstfloor = first;
  lastfloor = last;
  auto found = BLUEPRINTS.find(type);
  if (found == BLUEPRINTS.end()) return;
  blueprintorder = found->second.order;
  for (std::string_view name : found->second.names) addblueprint(std::string(name));
}

void Game::generatetowerblock(const std::string& type) {
  cleartower();
  // "fire" skips the plan and keeps the height and levels already set; its blueprint count is
  // zero, so distributefloors deals nothing.
  if (type != "fire") {
    auto found = TOWERPLANS.find(type);
    if (found == TOWERPLANS.end()) {
      // The second call ends the recursion because "normal" has a plan, and it does all the
      // dealing, so this call must return.
      generatetowerblock("normal");
      return;
    }
    plan(found->second);
  }
  enemylevel = towerstartlevel;
  distributefloors();
  // Indices 1 to height - 2 leave the first floor and the basement without items or treasure.
  distributeitems(1, towerheight - 1);
}

}  // namespace gamecontrol
