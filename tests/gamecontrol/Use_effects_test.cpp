#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "corvane/Help.h"
#include "corvane/Rand.h"
#include "gamecontrol/Draw.h"
#include "gamecontrol/Game.h"
#include "gamecontrol/Inventory.h"
#include "gamecontrol/Itemfloor.h"
#include "gamecontrol/Use.h"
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

// The room with marks put on cells: "x,y,c" each.
Rows with(std::initializer_list<const char*> marks) {
  Rows rows = room;
  for (std::string mark : marks) {
    std::size_t x = std::stoul(mark), y = std::stoul(mark.substr(mark.find(',') + 1));
    rows[y][x] = mark.back();
  }
  return rows;
}

// The cells that changed, "x,y:before>after", in reading order.
std::string changes(const Rows& before, const Rows& after) {
  std::string out;
  for (std::size_t y = 0; y < before.size(); ++y)
    for (std::size_t x = 0; x < before[y].size(); ++x)
      if (before[y][x] != after[y][x])
        out += std::to_string(x) + "," + std::to_string(y) + ":" + before[y][x] + ">" + after[y][x] + " ";
  return out;
}

// Counters and screen effects that differ from the start, and the messages.
std::string state(const Floor& floor) {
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
  const config::Entclass& p = floor.ent(floor.player);
  if (char under = Floor::tiles()[static_cast<std::size_t>(p.yp)][static_cast<std::size_t>(p.xp)]; under != '.')
    s += std::string("under ") + under + " ";
  if (p.health != 3) s += "recordhealth " + std::to_string(p.health) + " ";
  if (!p.message.empty()) s += "says" + p.message + "[" + p.messagecol + "] ";
  if (!Game::message.empty()) s += "line " + Game::message + " [" + Game::messagecol + "] ";
  return s;
}

// As the run director hands items over: usable items by number, gadgets with the
// user's index.
void use(const Floor& floor, const std::string& name) {
  std::int32_t item = Inventory::getitemlistnum(name);
  if (Inventory::itemlist[static_cast<std::size_t>(item)].type == Inventory::GADGET)
    Use::usegadget(floor.player, item);
  else
    Use::doitemaction(item);
}

struct Case {
  const char* what;
  Rows rows;
  std::int32_t dir;
  const char* item;
  const char* changed;
  const char* state;
  std::function<void(Floor&)> setup = nullptr;
};

TEST(Use, ItemAndGadgetEffects) {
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
    testsupport::resetmodules();
    Floor floor(c.rows);
    floor.ent(floor.player).dir = c.dir;
    if (c.setup) c.setup(floor);
    corvane::Rand::setseed(7);
    vantor::Random::setseed(7);
    const Rows before = Floor::picture();
    use(floor, c.item);
    EXPECT_EQ(changes(before, Floor::picture()), c.changed) << c.what;
    EXPECT_EQ(state(floor), c.state) << c.what;
  }
}

}  // namespace

namespace {

Rows openfloor(std::int32_t size, std::int32_t px, std::int32_t py) {
  Rows rows(static_cast<std::size_t>(size), std::string(static_cast<std::size_t>(size), '.'));
  rows[static_cast<std::size_t>(py)][static_cast<std::size_t>(px)] = '@';
  return rows;
}

TEST(Use, MatchstickConeBurnsTwentySixCellsAheadAndSparesTheUser) {
  Floor floor(openfloor(15, 7, 12));
  for (std::int32_t kind = 0; kind <= Localworld::ROOFSTARS; ++kind) Localworld::worldblock.ref(kind).flamable = -1;
  floor.ent(floor.player).dir = Help::UP;
  World::fire.set(7 + World::vmult[12], 100);
  use(floor, "Matchstick");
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

TEST(Use, ExtinguisherPutsOutItsConeAndEndsTheFireWhenNoneIsLeft) {
  for (bool farfire : {false, true}) {
    testsupport::resetmodules();
    Floor floor(openfloor(15, 7, 12));
    floor.ent(floor.player).dir = Help::UP;
    std::int32_t fireman = floor.create(7, 9, "enemy");
    floor.ent(fireman).type = "fireman";
    for (std::int32_t y = 7; y <= 12; ++y) Localworld::startfire(7, y);
    if (farfire) Localworld::startfire(0, 0);
    use(floor, "Fire Extinguisher");
    EXPECT_EQ(Localworld::checkforfire(), farfire);
    EXPECT_EQ(Localworld::onfire, farfire);
    const std::string said = floor.ent(fireman).message;
    EXPECT_TRUE(said == " Stop! " || said == " No!!! " || said == " Hiss!!! ") << said;
    EXPECT_EQ(floor.ent(fireman).messagecol, "flashing");
  }
}

// Where the teleporter's draws would land, skipping the cells given.
std::pair<std::int32_t, std::int32_t> landing(std::int32_t seed, std::int32_t fromx, std::int32_t fromy,
                                              std::pair<std::int32_t, std::int32_t> taken) {
  corvane::Rand::setseed(seed);
  for (;;) {
    std::int32_t x = vantor::toint(corvane::Rand::prandom() * (World::mapwidth + 1));
    std::int32_t y = vantor::toint(corvane::Rand::prandom() * (World::mapheight + 1));
    if (World::at(x, y) == Localworld::FLOOR && std::abs(x - fromx) >= 4 && std::abs(y - fromy) >= 4 &&
        std::pair(x, y) != taken)
      return {x, y};
  }
}

TEST(Use, TeleporterLandsOnAFarFreeFloorCellNotOnARecord) {
  Floor floor(with({"2,2,@"}));
  const auto first = landing(11, 2, 2, {-1, -1});
  floor.create(first.first, first.second, "treasure");
  const auto second = landing(11, 2, 2, first);
  corvane::Rand::setseed(11);
  use(floor, "Teleporter");
  const config::Entclass& p = floor.ent(floor.player);
  EXPECT_EQ(std::pair(p.xp, p.yp), second);
  EXPECT_TRUE(Modern::playerjustteleported);
}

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
  testsupport::feedsystemrandom({0.6, 0.9});
  use(floor, "Teleporter");
  EXPECT_EQ(corvane::Rand::seed, after);
  const config::Entclass& p = floor.ent(floor.player);
  EXPECT_EQ(p.yp, 1);
  EXPECT_TRUE(p.xp >= 1 && p.xp <= 3);
}

}  // namespace

namespace {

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
    use(floor, c.item);
    EXPECT_EQ(recorder.sounds, c.sounds) << c.item;
  }
  testsupport::resetmodules();
  Floor floor(with({"3,2,@"}));
  testsupport::Recorder recorder;
  Use::doitemaction(-1);
  Use::doitemaction(100);
  Use::usegadget(floor.player, 100);
  Use::usegadget(-1, 2);
  EXPECT_TRUE(recorder.sounds.empty());
}

}  // namespace
