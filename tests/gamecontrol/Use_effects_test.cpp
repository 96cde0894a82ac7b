/*
 * Uses items and gadgets on small drawn floors and compares what changed. The helper use finds the
 * item by name and calls Use::usegadget or Use::doitemaction by its type; the large table then
 * compares the floor picture before and after, and a text of the counters, screen effects and
 * messages that left their start values. Effects with a shape, a random landing or several victims
 * have tests of their own. The game modules hold static state, so a test that builds several
 * floors calls resetmodules between them.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "corvane/Help.h"
#include "corvane/Rand.h"
#include "gamecontrol/Draw.h"
#include "gamecontrol/Floorfixture.h"
#include "gamecontrol/Game.h"
#include "gamecontrol/Inventory.h"
#include "gamecontrol/Itemfloor.h"
#include "gamecontrol/Use.h"
#include "modernversion/AIDirector.h"
#include "modernversion/Modern.h"
#include "support/Reset.h"
#include "support/Turnkit.h"
#include "vantor/Random.h"

namespace {

using corvane::Help;
using corvane::World;
using gamecontrol::Draw;
using gamecontrol::Game;
using gamecontrol::Inventory;
using gamecontrol::Localworld;
using gamecontrol::Use;
using itemfloor::Floor;
using itemfloor::Rows;
using modernversion::Modern;

// A 12 x 12 floor: two rooms joined by a door, a thin wall, keys, stairs, debris,
// an open door and the entrance. The player is put in per case.
const Rows room{
    "############",  //
    "#....#.....#",  //
    "#....#..K..#",  //
    "#.........S#",  //
    "#..o.......#",  //
    "###+####.###",  //
    "#..........#",  //
    "#....d.....#",  //
    "#..........#",  //
    "#.E........#",  //
    "#..........#",  //
    "############",  //
};

// The rows with marks put on cells: "x,y,c" each.
Rows marked(Rows rows, std::initializer_list<const char*> marks) {
  // For "10,8,$", stoul stops at the comma and gives x 10, the rest "8,$" gives y 8, and the last
  // character is the mark. The cell is not checked against the picture, so it has to lie inside
  // it.
  for (std::string mark : marks) {
    std::size_t x = std::stoul(mark), y = std::stoul(mark.substr(mark.find(',') + 1));
    rows[y][x] = mark.back();
  }
  return rows;
}

Rows with(std::initializer_list<const char*> marks) { return marked(room, marks); }

// An open square floor with marks put on cells.
Rows markedfloor(std::int32_t size, std::initializer_list<const char*> marks) {
  return marked(Rows(static_cast<std::size_t>(size), std::string(static_cast<std::size_t>(size), '.')), marks);
}

// The cells that changed, "x,y:before>after", in reading order.
std::string changes(const Rows& before, const Rows& after) {
  // after is indexed by the size of before, so both pictures must have the same shape. Each entry
  // ends in a blank, which the expected strings repeat.
  std::string out;
  for (std::size_t y = 0; y < before.size(); ++y)
    for (std::size_t x = 0; x < before[y].size(); ++x)
      if (before[y][x] != after[y][x])
        out += std::to_string(x) + "," + std::to_string(y) + ":" + before[y][x] + ">" + after[y][x] + " ";
  return out;
}

// Counters and screen effects that differ from the start, and the messages.
std::string state(const Floor& floor) {
  // A value equal to its start is left out, so an item without effect gives an empty string. The
  // parts follow the order of the calls below, and the expected strings depend on it.
  std::string s;
  auto add = [&](const char* name, std::int32_t value, std::int32_t start) {
    if (value != start) s += std::string(name) + " " + std::to_string(value) + " ";
  };
  add("health", Game::health, 3);
  add("box", Game::cloaked, 0);
  add("time", Game::timestop, 0);
  add("ice", Game::icecube, 0);
  add("flash", Draw::flashlight, 0);
  add("shake", Draw::screenshake, 0);
  add("ending", Modern::endlevelanimationstate, 0);
  if (Game::alarm) s += "alarm ";
  const config::Entclass& p = floor.ent(floor.player);
  // The player's mark hides its tile in the picture, so the tile beneath is read separately. That
  // is how a banana dropped underfoot shows up.
  if (char under = Floor::tiles()[static_cast<std::size_t>(p.yp)][static_cast<std::size_t>(p.xp)]; under != '.')
    s += std::string("under ") + under + " ";
  if (p.health != 3) s += "recordhealth " + std::to_string(p.health) + " ";
  // An entity's message carries its own blank at each end, so none is put after the word here.
  if (!p.message.empty()) s += "says" + p.message + "[" + p.messagecol + "] ";
  if (!Game::message.empty()) s += "line " + Game::message + " [" + Game::messagecol + "] ";
  return s;
}

// As the run director hands items over: usable items by number, gadgets with the
// user's index.
void use(std::int32_t user, const std::string& name) {
  std::int32_t item = Inventory::getitemlistnum(name);
  if (Inventory::itemlist[static_cast<std::size_t>(item)].type == Inventory::GADGET)
    Use::usegadget(user, item);
  else
    Use::doitemaction(item);
}

// One use of one item. The texts changed and state are compared whole, so a side effect nobody
// listed fails the case too. setup may be left out.
struct Case {
  const char* what;
  Rows rows;
  std::int32_t dir;
  const char* item;
  const char* changed;
  const char* state;
  std::function<void(Floor&)> setup = nullptr;
};

// Pairs of cases fix how far an effect goes. The tazer used at x 1 hits a guard at 6, five cells
// off, and misses one at 7. The sword passes over a gem at 4 and lands on 10, but lands on 9 when
// the gem is on 10; the skateboard stops on 3, before a gem at 4.
TEST(Use, ItemAndGadgetEffects) {
  // A banana goes on the cell behind the player: facing up at (3, 2), that is (3, 3). With a wall
  // or the stairs there it goes under the player instead, except on the entrance, which keeps its
  // tile.
  const Case cases[] = {
      {"first aid kit heals past the start", with({"3,2,@"}), Help::UP, "First Aid Kit", "",
       "health 4 recordhealth 4 says HEALTH RESTORED! [good] "},
      {"cardboard box", with({"3,2,@"}), Help::UP, "Cardboard Box", "", "box 50 says Wearing Box! [player] "},
      {"time stopper", with({"3,2,@"}), Help::UP, "Time Stopper", "", "time 20 says Time stopped! [player] "},
      {"ice cube", with({"3,2,@"}), Help::UP, "Ice Cube", "", "ice 60 says Swallowed Ice Cube! [player] "},
      {"portable door into a wall", with({"4,2,@"}), Help::RIGHT, "Portable Door", "5,2:#>+ ", "shake 10 "},
      {"portable door closing a doorway", with({"8,6,@"}), Help::UP, "Portable Door", "8,5:.>+ ", "shake 10 "},
      {"portable door leaves the stairs", with({"9,3,@"}), Help::RIGHT, "Portable Door", "", "shake 10 "},
      {"lockdown shuts open doors", with({"3,2,@"}), Help::UP, "Lockdown", "3,4:o>+ ",
       "shake 10 says Initiating Lockdown! [player] "},
      {"lightbulb", with({"3,2,@"}), Help::UP, "Lightbulb", "", "line LIGHT SWITCHED ON! [good] "},
      {"drill through a thin wall", with({"4,1,@"}), Help::RIGHT, "Drill", "5,1:#>d ", ""},
      {"drill at open ground", with({"3,2,@"}), Help::DOWN, "Drill", "", ""},
      {"helix wing", with({"3,2,@"}), Help::UP, "Helix Wing", "", "ending 1 "},
      {"banana behind on the floor", with({"3,2,@"}), Help::UP, "Banana", "3,3:.>p ", ""},
      {"banana with a wall behind", with({"1,2,@"}), Help::RIGHT, "Banana", "", "under p "},
      {"banana with the stairs behind", with({"9,3,@"}), Help::LEFT, "Banana", "", "under p "},
      {"banana on the entrance with a wall behind", with({"1,9,@"}), Help::RIGHT, "Banana", "", "under E ",
       [](Floor&) { World::placetile(1, 9, Localworld::ENTRANCE); }},
      {"banana stuns an enemy underfoot and drops nothing", with({"3,2,@"}), Help::UP, "Banana", "", "",
       [](Floor& f) { f.create(3, 2, "enemy"); }},
      {"skateboard to the wall, sweeping debris", with({"1,7,@"}), Help::RIGHT, "Skateboard",
       "1,7:@>. 5,7:d>. 10,7:.>@ ", ""},
      {"skateboard against a wall", with({"1,7,@"}), Help::LEFT, "Skateboard", "", ""},
      {"skateboard up to a gem", with({"1,7,@", "4,7,$"}), Help::RIGHT, "Skateboard", "1,7:@>. 3,7:.>@ ", ""},
      {"sword dash over a gem to the wall", with({"1,8,@", "4,8,$"}), Help::RIGHT, "Sword", "1,8:@>. 10,8:.>@ ", ""},
      {"sword dash lands before a gem at the wall", with({"1,8,@", "10,8,$"}), Help::RIGHT, "Sword", "1,8:@>. 9,8:.>@ ",
       ""},
      {"sword into an adjacent wall", with({"1,8,@"}), Help::LEFT, "Sword", "", ""},
      {"tazer reaches five cells", with({"1,6,@", "6,6,g"}), Help::RIGHT, "Tazer", "", "flash 5 shake 10 "},
      {"tazer misses at six", with({"1,6,@", "7,6,g"}), Help::RIGHT, "Tazer", "", ""},
      {"tazer stops at a wall", with({"1,1,@", "6,1,g"}), Help::RIGHT, "Tazer", "", ""},
      {"tranquilizer darts bounce off robots", with({"1,6,@", "9,6,g"}), Help::RIGHT, "Tranquilizer", "", "",
       [](Floor& f) { f.ent(f.guard).isarobot = true; }},
      {"sniper rifle across the room", with({"1,6,@", "10,6,g"}), Help::RIGHT, "Sniper Rifle", "", "flash 5 shake 10 "},
      {"sniper rifle shot into the wall", with({"1,6,@"}), Help::RIGHT, "Sniper Rifle", "", ""},
      {"pistol across the room", with({"1,6,@", "10,6,g"}), Help::RIGHT, "Pistol", "", "flash 5 shake 10 alarm "},
      {"pistol shot into the wall", with({"1,6,@"}), Help::RIGHT, "Pistol", "", "alarm "},
      {"leaf blower pushes to the wall", with({"1,8,@", "3,8,g"}), Help::RIGHT, "Leaf Blower", "3,8:g>. 10,8:.>g ",
       "flash 5 shake 10 "},
      {"leaf blower pushes up to a gem", with({"1,8,@", "3,8,g", "7,8,$"}), Help::RIGHT, "Leaf Blower",
       "3,8:g>. 6,8:.>g ", "flash 5 shake 10 "},
      {"emp blaster reaches a robot at 3 and 1", with({"5,8,@", "8,7,g"}), Help::UP, "EMP Blaster", "",
       "flash 5 shake 10 ", [](Floor& f) { f.ent(f.guard).isarobot = true; }},
      {"emp blaster misses one at 3 and 2", with({"5,8,@", "8,10,g"}), Help::UP, "EMP Blaster", "", "",
       [](Floor& f) { f.ent(f.guard).isarobot = true; }},
      {"knockout gas leaves robots alone", with({"5,8,@", "6,8,g"}), Help::UP, "Knockout Gas", "", "",
       [](Floor& f) { f.ent(f.guard).isarobot = true; }},
      {"knockout gas on a guard", with({"5,8,@", "6,8,g"}), Help::UP, "Knockout Gas", "", "flash 5 shake 10 "},
      {"a gadget ends the box but not stopped time", with({"3,2,@"}), Help::UP, "Tazer", "", "time 5 ",
       [](Floor&) { Game::cloaked = Game::timestop = 5; }},
  };
  for (const Case& c : cases) {
    // Counters such as health, alarm and timestop are static, so without this a case would start
    // with what the one before it left.
    testsupport::resetmodules();
    Floor floor(c.rows);
    floor.ent(floor.player).dir = c.dir;
    // Runs after the floor is built, because it changes or adds records on it.
    if (c.setup) c.setup(floor);
    // Both random generators get a fixed seed, so an effect that draws comes out the same on each
    // run.
    corvane::Rand::setseed(7);
    vantor::Random::setseed(7);
    // Taken after setup, so that what setup puts on the floor does not count as a change.
    const Rows before = Floor::picture();
    use(floor.player, c.item);
    EXPECT_EQ(changes(before, Floor::picture()), c.changed) << c.what;
    EXPECT_EQ(state(floor), c.state) << c.what;
  }
}

}  // namespace

namespace {

// The player stands at (7, 12) facing up, and rows 4 to 12 are compared. From the far end the
// stars add up to 4 + 3 + 5 + 3 + 5 + 3 + 3 = 26. The farthest are in row 5, seven cells ahead,
// and row 4 stays clear.
TEST(Use, MatchstickConeBurnsTwentySixCellsAheadAndSparesTheUser) {
  Floor floor(markedfloor(15, {"7,12,@"}));
  // All these tile kinds get the same value, so the shape does not depend on what a cell is made
  // of.
  for (std::int32_t kind = 0; kind <= Localworld::ROOFSTARS; ++kind) Localworld::worldblock.ref(kind).flamable = -1;
  floor.ent(floor.player).dir = Help::UP;
  // The user's own cell burns beforehand. The last expected row is the user's and has no star, so
  // using the matchstick must also leave this cell without fire.
  World::fire.set(7 + World::vmult[12], 100);
  use(floor.player, "Matchstick");
  const Rows fire = Floor::fire();
  EXPECT_EQ(Rows(fire.begin() + 4, fire.begin() + 13), (Rows{
                                                           "...............",
                                                           "....*.*.*.*....",
                                                           ".....*.*.*.....",
                                                           ".....*****.....",
                                                           "......***......",
                                                           ".....*****.....",
                                                           "......***......",
                                                           "......***......",
                                                           "...............",
                                                       }));
  EXPECT_TRUE(Localworld::onfire);
  EXPECT_EQ(Draw::flashlight, 5);
}

// The column of fire from y 7 to 12, the user's cell included, goes out in both rounds. The second
// round adds a fire at (0, 0), outside the cone, and then checkforfire and the onfire flag must
// both stay true; a flag cleared on each use would fail here.
TEST(Use, ExtinguisherPutsOutItsConeAndEndsTheFireWhenNoneIsLeft) {
  for (bool farfire : {false, true}) {
    testsupport::resetmodules();
    Floor floor(markedfloor(15, {"7,12,@"}));
    floor.ent(floor.player).dir = Help::UP;
    std::int32_t fireman = floor.create(7, 9, "enemy");
    floor.ent(fireman).type = "fireman";
    for (std::int32_t y = 7; y <= 12; ++y) Localworld::startfire(7, y);
    if (farfire) Localworld::startfire(0, 0);
    use(floor.player, "Fire Extinguisher");
    EXPECT_EQ(Localworld::checkforfire(), farfire);
    EXPECT_EQ(Localworld::onfire, farfire);
    // The fireman answers with one of three lines, so each of them is accepted.
    const std::string said = floor.ent(fireman).message;
    EXPECT_TRUE(said == " Stop! " || said == " No!!! " || said == " Hiss!!! ") << said;
    EXPECT_EQ(floor.ent(fireman).messagecol, "flashing");
  }
}

// Where the teleporter's draws would land, skipping the cells given.
std::pair<std::int32_t, std::int32_t> landing(std::int32_t seed, std::int32_t fromx, std::int32_t fromy,
                                              std::pair<std::int32_t, std::int32_t> taken) {
  // Repeats the teleporter's search: x is drawn before y, and a pair is rejected unless it is
  // floor, at least 4 away on both axes and not the taken cell. The number and order of draws must
  // match the teleporter's, or the foretold cell is wrong. The loop has no limit, so the floor
  // must have such a cell.
  corvane::Rand::setseed(seed);
  for (;;) {
    std::int32_t x = vantor::toint(corvane::Rand::prandom() * (World::mapwidth + 1));
    std::int32_t y = vantor::toint(corvane::Rand::prandom() * (World::mapheight + 1));
    if (World::at(x, y) == Localworld::FLOOR && std::abs(x - fromx) >= 4 && std::abs(y - fromy) >= 4 &&
        std::pair(x, y) != taken)
      return {x, y};
  }
}

// The first landing finds where seed 11 leads; (-1, -1) cannot be drawn, so nothing is skipped. A
// treasure put on that cell makes the teleporter pass over it and take the next fitting pair,
// which the second landing foretells.
TEST(Use, TeleporterLandsOnAFarFreeFloorCellNotOnARecord) {
  Floor floor(with({"2,2,@"}));
  const auto first = landing(11, 2, 2, {-1, -1});
  floor.create(first.first, first.second, "treasure");
  const auto second = landing(11, 2, 2, first);
  // landing has used up draws, so the seed is set again right before the use.
  corvane::Rand::setseed(11);
  use(floor.player, "Teleporter");
  const config::Entclass& p = floor.ent(floor.player);
  EXPECT_EQ(std::pair(p.xp, p.yp), second);
  EXPECT_TRUE(Modern::playerjustteleported);
}

// On a map 5 wide no drawn column is 4 away from x 2, so the search fails each time and ends after
// 999 tries. At two draws a try that is 1998 draws, and the seed must stand exactly there
// afterwards.
TEST(Use, TeleporterWithoutAFarFloorCellStepsAboutInstead) {
  Floor floor({"#####", "#.@.#", "#####"});
  corvane::Rand::setseed(11);
  std::int32_t after = 11;
  {
    corvane::Rand::setseed(11);
    for (int draw = 0; draw < 2 * 999; ++draw) corvane::Rand::prandom();
    after = corvane::Rand::seed;
  }
  corvane::Rand::setseed(11);
  // The step taken instead draws from the system generator, so it gets values of its own and
  // leaves Rand's seed alone. It can end only on the three floor cells, x 1 to 3 of row 1.
  testsupport::feedsystemrandom({0.6, 0.9});
  use(floor.player, "Teleporter");
  EXPECT_EQ(corvane::Rand::seed, after);
  const config::Entclass& p = floor.ent(floor.player);
  EXPECT_EQ(p.yp, 1);
  EXPECT_TRUE(p.xp >= 1 && p.xp <= 3);
}

}  // namespace

namespace {

// A floor drawn as the turn kit draws it, with enemies of the game's own kind: 'c'
// a camera, 's' a sentinel, 't' a trip wire, 'w' a light drone, 'g' a guard, 'd' a
// dog, 'r' a robot; the item table and the tile looks as start-up makes them.
struct Guardedfloor : testsupport::Floor {
  explicit Guardedfloor(const Rows& rows)
      : testsupport::Floor(rows, {{'c', {.type = "camera"}},
                                  {'s', {.type = "sentinal"}},
                                  {'t', {.type = "tripwire_left"}},
                                  {'w', {.type = "drone_light"}},
                                  {'g', {.type = "guard"}},
                                  {'d', {.type = "dog"}},
                                  {'r', {.type = "robot"}}}) {
    // The body runs after the base has built the floor. The item table has to be filled because
    // use looks its items up there.
    Inventory::init();
    Localworld::init();
  }
  // Gives the record behind a mark, while the base's [] gives the index that use takes.
  config::Entclass& operator()(char mark) const { return kindfixture::ent((*this)[mark]); }
};

std::int32_t cells() { return World::mapwidth * World::mapheight; }

// Each mark is followed by the stun turns left, or by - when it is not stunned, so one string
// shows who was hit and who was spared. The robot counts among the spared, with the guard and the
// dog.
TEST(Use, TheSignalJammerStunsMachinesForSixtyTurnsAndLeavesTheRestAlone) {
  Guardedfloor floor({"#########", "#@.c.s.t#", "#.w.g.d.#", "#..r....#", "#########"});
  use(floor['@'], "Signal Jammer");
  std::string stuns;
  for (char mark : std::string("cstwgdr"))
    stuns += mark + (floor(mark).state == Game::STUNNED ? std::to_string(floor(mark).life) : "-") + " ";
  EXPECT_EQ(stuns, "c60 s60 t60 w60 g- d- r- ");
  EXPECT_EQ(floor('@').message, " Jamming Camera Signals! ");
  EXPECT_EQ(Draw::screenshake, 10);
}

// The bomb at radius 3: the cells within 2 become void, those up to 3 void or
// rubble; enemies within 3 steps die and the others hear it. The user is unhurt.
TEST(Use, TheBombVoidsItsCoreKillsWithinThreeStepsAndAlertsTheRest) {
  // Tiles go by straight distance, kills by steps along rows and columns. The dog at (9, 9) is 2 +
  // 2 = 4 steps off and lives, although its squared distance of 8 puts its cell inside the blast.
  // The guard at (9, 8) is 2 + 1 = 3 steps off and dies.
  Guardedfloor floor(markedfloor(15, {"7,7,@", "9,8,g", "7,4,r", "9,9,d"}));
  use(floor['@'], "Bomb");
  std::int32_t core = 0, blasted = 0;
  for (std::int32_t y = 0; y < World::mapheight; ++y)
    for (std::int32_t x = 0; x < World::mapwidth; ++x) {
      // Squares are compared, which avoids a root: up to 4 they take in 1 + 4 + 4 + 4 = 13 cells
      // and up to 9 they take in 29, the two counts expected below.
      const std::int32_t d2 = (x - 7) * (x - 7) + (y - 7) * (y - 7);
      core += d2 <= 4 && World::at(x, y) == Localworld::EMPTYBACKGROUND;
      blasted += World::at(x, y) != Localworld::FLOOR;
      if (d2 > 9) {
        EXPECT_EQ(World::at(x, y), Localworld::FLOOR) << x << "," << y;
      }
    }
  EXPECT_EQ(core, 13);
  EXPECT_EQ(blasted, 29);
  EXPECT_FALSE(floor('g').active) << "3 steps away";
  EXPECT_FALSE(floor('r').active) << "3 steps away";
  EXPECT_TRUE(floor('d').active) << "4 steps away";
  EXPECT_EQ(floor('d').state, Game::ALERTED);
  EXPECT_TRUE(Game::alarm);
  EXPECT_EQ(Game::health, 3);
  EXPECT_TRUE(floor('@').active);
}

// The "error" gadget hands its user's cell to the glitch blast of radius 6, which
// spares the user; then everything is alerted.
TEST(Use, TheErrorGadgetSetsOffTheGlitchBlastAroundItsUser) {
  // The blast is first set off directly on a floor of its own, and the tiles it leaves are the
  // expected result. The gadget then runs on an equal floor with the same seed, so a random draw
  // it made before the blast could shift the pattern and fail the comparison.
  const Rows rows = markedfloor(17, {"8,8,@", "8,10,g"});
  Rows glitched;
  {
    Guardedfloor floor(rows);
    corvane::Rand::setseed(21);
    Localworld::glitchexplode(8, 8, 6, false);
    glitched = Floor::tiles();
  }
  // The first floor ends with its block, but the static state the blast changed does not, so it is
  // reset before the second floor is built.
  testsupport::resetmodules();
  Guardedfloor floor(rows);
  corvane::Rand::setseed(21);
  use(floor['@'], "Error");
  EXPECT_EQ(Floor::tiles(), glitched);
  EXPECT_FALSE(floor('g').active);
  EXPECT_EQ(Game::health, 3);
  EXPECT_TRUE(Game::alarm);
}

TEST(Use, TheBoxHidesTheFloorAndEndsTheAlarmAndTheLightbulbShowsAndFlashesIt) {
  Guardedfloor floor({"#######", "#@...g#", "#######"});
  // Sets up what the box has to undo: an alerted guard and, through the fog, a shown floor. The
  // assertion makes sure that the guard's later return to NORMAL is a real change.
  Game::alertallenemies();
  ASSERT_EQ(floor('g').state, Game::ALERTED);
  Localworld::setroomfog(1);
  use(floor['@'], "Cardboard Box");
  EXPECT_EQ(floorfixture::count(World::fog), 0);
  EXPECT_FALSE(Game::alarm);
  EXPECT_EQ(floor('g').state, Game::NORMAL);
  // The guard's usual behaviour is kept in stringpara, and ending the alert copies it back into
  // ai.
  EXPECT_EQ(floor('g').ai, floor('g').stringpara) << "back to its march";

  // The lightbulb starts from the floor the box has just hidden, so a full count of fog and
  // highlight is its own doing.
  modernversion::AIDirector::darkroom = true;
  use(floor['@'], "Lightbulb");
  EXPECT_FALSE(modernversion::AIDirector::darkroom);
  EXPECT_EQ(floorfixture::count(World::fog), cells());
  EXPECT_EQ(floorfixture::count(World::highlight), cells());
}

}  // namespace

namespace {

// An empty list expects silence, as for the photograph. The recorder is made after the floor, so
// it hears nothing from the building of it.
TEST(Use, UsedItemsAndGadgetsSoundAndUnknownOnesDoNothing) {
  struct Case {
    const char* item;
    std::vector<std::string> sounds;
  } cases[] = {{"Ice Cube", {"useitem"}},
               {"Helix Wing", {"nextfloor"}},
               {"Skateboard", {"shoot"}},
               {"Photograph", {}},
               {"Letter from Pellam", {}}};
  for (const Case& c : cases) {
    testsupport::resetmodules();
    Floor floor(with({"3,2,@"}));
    testsupport::Recorder recorder;
    use(floor.player, c.item);
    EXPECT_EQ(recorder.sounds, c.sounds) << c.item;
  }
  testsupport::resetmodules();
  Floor floor(with({"3,2,@"}));
  testsupport::Recorder recorder;
  // Item numbers -1 and 100 and the user index -1 have to be turned down without a sound instead
  // of being used as an index.
  Use::doitemaction(-1);
  Use::doitemaction(100);
  Use::usegadget(floor.player, 100);
  Use::usegadget(-1, 2);
  EXPECT_TRUE(recorder.sounds.empty());
}

}  // namespace
