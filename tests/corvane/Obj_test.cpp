/*
 * Checks how the entity, placement and particle pools hand out, reuse and give back their records,
 * and how work on a record reaches the kind named by its rule. The pools and the kind registry are
 * static state of Obj, so each test or case builds a Freshpool first and registers its kinds
 * afterwards. Creation takes a free record, sets it up and then calls the kind; updates and
 * animation go to the same kind, and cleanup lowers the counts. The last test runs the calls that
 * take an index with values outside the pools and compares a snapshot of the state.
 */
#include "corvane/Obj.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <functional>
#include <sstream>

#include "corvane/Help.h"
#include "corvane/Kindfixture.h"
#include "corvane/Textbox.h"
#include "objs/Particlelogic.h"
#include "support/Logcapture.h"

using corvane::Obj;
using kindfixture::ent;
using kindfixture::Freshpool;
using kindfixture::Recordingkind;
using kindfixture::registerkind;
using testsupport::loglines;

namespace {

// Records 0 to count - 1 made live by hand, then the given ones freed again.
void livebelow(std::int32_t count, const std::vector<std::int32_t>& freed = {}) {
  // Writes the count and the flags directly, so no kind is called. Freed records stay below the
  // count until something trims it.
  Obj::nentity = count;
  for (std::int32_t i = 0; i < count; ++i) ent(i).active = true;
  for (std::int32_t i : freed) ent(i).active = false;
}

}  // namespace

TEST(Obj, InitMakesFiveHundredFreeRecordsPerPool) {
  Freshpool pool;
  EXPECT_EQ(Obj::entities.size(), 500u);
  EXPECT_EQ(Obj::initentities.size(), 500u);
  EXPECT_EQ(Obj::particles.size(), 500u);
  EXPECT_EQ(Obj::nentity, 0);
  EXPECT_EQ(Obj::nparticles, 0);
  EXPECT_FALSE(ent(499).active);
  EXPECT_EQ(ent(499).possibleactions.length(), 20);
}

TEST(Obj, CreationTakesTheLowestFreeSlot) {
  struct Case {
    const char* what;
    std::int32_t count;
    std::vector<std::int32_t> freed;
    std::int32_t slot, countafter;
  } cases[] = {
      {"empty pool", 0, {}, 0, 1},
      {"hole reused", 5, {2, 4}, 2, 5},
      {"all live below the count", 5, {}, 5, 6},
      {"last record", 499, {}, 499, 500},
  };
  for (const Case& c : cases) {
    // A new pool for each case, because the records and the count would otherwise carry over.
    Freshpool pool;
    registerkind<Recordingkind>("player");
    livebelow(c.count, c.freed);
    // With 2 and 4 freed out of 5, slot 2 is taken and the count stays 5. The count grows only
    // when no record below it is free.
    EXPECT_EQ(Obj::createentity(1, 2, "player"), c.slot) << c.what;
    EXPECT_EQ(Obj::nentity, c.countafter) << c.what;
    EXPECT_TRUE(ent(c.slot).active) << c.what;
  }
}

TEST(Obj, FullPoolRefusesCreationChangingNothing) {
  Freshpool pool;
  auto& kind = registerkind<Recordingkind>("player");
  livebelow(500);
  // A marker in the last record, which would change if a refused creation wrote there anyway.
  ent(499).rule = "kept";
  // Starts at a valid index, so the -1 has to come from the call.
  std::int32_t slot = 0;
  EXPECT_EQ(loglines([&] { slot = Obj::createentity(3, 4, "player", "7"); }), 1u);
  EXPECT_EQ(slot, -1);
  EXPECT_EQ(Obj::nentity, 500);
  EXPECT_EQ(ent(499).rule, "kept");
  EXPECT_TRUE(kind.calls.empty());

  // The count remains 500 here, so creation must look at the active flags before it decides that
  // the pool is full.
  ent(10).active = false;
  EXPECT_EQ(Obj::createentity(3, 4, "player"), 10) << "a freed record is taken again";
}

TEST(Obj, CreationClearsTheRecordAndSetsItUpBeforeTheKind) {
  Freshpool pool;
  auto& kind = registerkind<Recordingkind>("enemy");
  // Leftovers in a free record, as an earlier entity would leave them. Creation must put health
  // back to 3 and the name to "null", but it keeps shakecount.
  ent(0).health = 1;
  ent(0).name = "old";
  ent(0).shakecount = 5;
  EXPECT_EQ(Obj::createentity(7, 8, "enemy", "guard"), 0);
  // The log line is written inside create, so it shows that position, rule and type were already
  // set when the kind was called.
  EXPECT_EQ(kind.calls, std::vector<std::string>{"create 0 at 7,8 [guard||] rule enemy type enemy"});
  EXPECT_EQ(ent(0).health, 3);
  EXPECT_EQ(ent(0).name, "null");
  EXPECT_EQ(ent(0).shakecount, 5) << "the shake outlives the reuse";
  EXPECT_EQ(ent(0).xp, 7);
  EXPECT_EQ(ent(0).yp, 8);
}

TEST(Obj, NumericParameterTextsFillVxVyAndPara) {
  Freshpool pool;
  registerkind<Recordingkind>("item");
  struct Case {
    const char* p1;
    const char* p2;
    const char* p3;
    std::int32_t vx, vy, para;
  } cases[] = {
      {"3", "", "x7", 3, 0, 0},
      {"2.9", "-4", " 12", 2, -4, 12},
      {"guard", "1e3", "0", 0, 1, 0},
  };
  // The leading whole number is read and the rest is dropped: "2.9" gives 2, "1e3" stops at the e
  // and gives 1, and " 12" skips its space. Text without a leading number, such as "guard" or
  // "x7", gives 0.
  for (const Case& c : cases) {
    std::int32_t i = Obj::createentity(0, 0, "item", c.p1, c.p2, c.p3);
    EXPECT_EQ(ent(i).vx, c.vx) << c.p1;
    EXPECT_EQ(ent(i).vy, c.vy) << c.p2;
    EXPECT_EQ(ent(i).para, c.para) << c.p3;
  }
}

TEST(Obj, RegistryIndexesKindsByNameInOrder) {
  Freshpool pool;
  for (const char* name : {"player", "enemy", "item", "treasure", "npc"})
    Obj::templates.push_back(std::make_unique<Recordingkind>(name));
  // One call indexes all five kinds, each under its place in templates.
  Obj::loadtemplates();
  EXPECT_EQ(Obj::numtemplate, 5);
  EXPECT_EQ(Obj::entindex, (std::unordered_map<std::string, std::int32_t>{
                               {"player", 0}, {"enemy", 1}, {"item", 2}, {"treasure", 3}, {"npc", 4}}));
  Obj::templates.push_back(std::make_unique<Recordingkind>("enemy"));
  // The whole list is walked again, so the second "enemy" at index 5 overwrites the entry 1. The
  // earlier object stays in templates but is no longer reached by name.
  Obj::loadtemplates();
  EXPECT_EQ(Obj::entindex["enemy"], 5) << "a name met twice keeps its later index";
  EXPECT_EQ(&Obj::kind("enemy"), Obj::templates[5].get());
}

TEST(Obj, UnknownRulesFallBackToTheFirstKind) {
  Freshpool pool;
  auto& player = registerkind<Recordingkind>("player");
  auto& crate = registerkind<Recordingkind>("crate");
  // Adds a name and an index only. The index 2 equals the size of templates, so using it unchecked
  // would read past the end.
  Obj::addtemplate("ghost");
  EXPECT_EQ(Obj::entindex["ghost"], 2);
  EXPECT_EQ(Obj::templates.size(), 2u) << "addtemplate adds no kind object";

  // Three ways a rule can resolve: indexed without a kind object, not registered at all, and
  // registered with its own object.
  std::int32_t ghost = Obj::createentity(1, 1, "ghost");
  std::int32_t stranger = Obj::createentity(2, 2, "stranger");
  std::int32_t box = Obj::createentity(3, 3, "crate");
  for (std::int32_t i : {ghost, stranger, box}) {
    Obj::updateentities(i);
    Obj::animateentities(i);
  }
  // The fallback picks another kind but leaves the record's own rule and type as they were asked
  // for.
  EXPECT_EQ(ent(stranger).rule, "stranger");
  EXPECT_EQ(ent(stranger).type, "stranger");
  EXPECT_EQ(player.calls, (std::vector<std::string>{
                              "create 0 at 1,1 [||] rule ghost type ghost",
                              "create 1 at 2,2 [||] rule stranger type stranger",
                              "update 0", "animate 0", "update 1", "animate 1"}));
  EXPECT_EQ(crate.calls, (std::vector<std::string>{"create 2 at 3,3 [||] rule crate type crate", "update 2",
                                                   "animate 2"}));
}

TEST(Obj, WithoutKindsCreationStillWorks) {
  // Nothing is registered, so even the fallback to the first kind has no object. Creation must
  // still fill the record and return its slot.
  Freshpool pool;
  EXPECT_EQ(Obj::createentity(4, 5, "player"), 0);
  EXPECT_TRUE(Obj::updateentities(0));
  Obj::animateentities(0);
  EXPECT_EQ(ent(0).xp, 4);
}

TEST(Obj, StatedelaySitsOutThatManyTurnUpdates) {
  Freshpool pool;
  auto& kind = registerkind<Recordingkind>("enemy");
  std::int32_t i = Obj::createentity(0, 0, "enemy");
  // Drops the line logged by create, so that just the updates are compared.
  kind.calls.clear();
  ent(i).statedelay = 2;
  std::vector<std::int32_t> delays;
  for (int turn = 0; turn < 3; ++turn) {
    // True is returned on waiting turns as well, so the result does not tell whether the kind ran.
    // The delay goes 2, 1, 0 and the third turn is the first to reach the kind.
    EXPECT_TRUE(Obj::updateentities(i));
    delays.push_back(ent(i).statedelay);
  }
  EXPECT_EQ(delays, (std::vector<std::int32_t>{1, 0, 0}));
  EXPECT_EQ(kind.calls, std::vector<std::string>{"update 0"});
}

TEST(Obj, InactiveRecordsAreNeitherUpdatedNorAnimated) {
  Freshpool pool;
  auto& kind = registerkind<Recordingkind>("enemy");
  std::int32_t i = Obj::createentity(0, 0, "enemy");
  kind.calls.clear();
  ent(i).active = false;
  // The delay must stay 3, since an inactive record does not count down either.
  ent(i).statedelay = 3;
  EXPECT_TRUE(Obj::updateentities(i));
  Obj::animateentities(i);
  EXPECT_TRUE(kind.calls.empty());
  EXPECT_EQ(ent(i).statedelay, 3);
}

TEST(Obj, AnimateDefaultShowsTheBaseGlyph) {
  Freshpool pool;
  // Record 3 was never created and lies past the count. The call copies tile to drawframe without
  // looking at the active flag.
  ent(3).tile = 42;
  Obj::animate_default(3);
  EXPECT_EQ(ent(3).drawframe, 42);
}

TEST(Obj, CleanupTrimsOnlyTheInactiveTail) {
  struct Case {
    const char* what;
    std::int32_t count;
    std::vector<std::int32_t> freed;
    std::int32_t countafter;
  } cases[] = {
      {"top two free", 6, {5, 4}, 4},
      {"every record free", 6, {0, 1, 2, 3, 4, 5}, 0},
      {"hole below a live record stays", 6, {1, 5}, 5},
      {"nothing free", 3, {}, 3},
  };
  for (const Case& c : cases) {
    Freshpool pool;
    livebelow(c.count, c.freed);
    // Trimming stops at the first live record from the top. With 1 and 5 free out of 6, record 4
    // is live, so the count becomes 5 and hole 1 waits for the next creation.
    Obj::cleanup();
    EXPECT_EQ(Obj::nentity, c.countafter) << c.what;
  }
}

TEST(Obj, LookupsSeeEveryRecordBelowTheCount) {
  Freshpool pool;
  registerkind<Recordingkind>("player");
  registerkind<Recordingkind>("npc");
  Obj::createentity(0, 0, "npc");
  ent(0).name = "shopkeeper";
  Obj::createentity(1, 0, "player");
  ent(1).active = false;
  EXPECT_EQ(Obj::getplayer(), 1) << "the player is found while inactive";
  // Record 1 still has the name "null", so getnpc also matches on something other than the name.
  EXPECT_EQ(Obj::getnpc("player"), 1);
  EXPECT_EQ(Obj::getnpc("shopkeeper"), 0);
  EXPECT_EQ(Obj::getnpc("nobody"), -1);
  EXPECT_TRUE(Obj::getrule("npc"));
  EXPECT_TRUE(Obj::gettype("player"));
  EXPECT_FALSE(Obj::getrule("enemy"));

  // The records keep their contents, but lookups stop at the count and so find nothing.
  Obj::nentity = 0;
  EXPECT_EQ(Obj::getplayer(), -1);
  EXPECT_FALSE(Obj::getrule("npc"));
  EXPECT_EQ(Obj::getnpc("shopkeeper"), -1);
}

TEST(Obj, GridpointTruncatesTowardZero) {
  Freshpool pool;
  struct Case {
    std::int32_t a, b, result;
  } cases[] = {{7, 2, 3}, {-7, 2, -3}, {7, -2, -3}, {-7, -2, 3}, {0, 5, 0}, {11, 12, 0},
               {24, 12, 2}, {5, 0, 0}, {INT_MIN, -1, INT_MIN}};
  // Two cases cannot be left to plain division: 5 / 0 must give 0, and INT_MIN / -1 does not fit
  // in 32 bits, where C++ leaves the result undefined. The function returns INT_MIN for it.
  for (const Case& c : cases) EXPECT_EQ(Obj::getgridpoint(c.a, c.b), c.result) << c.a << " / " << c.b;
}

TEST(Obj, RandomWalkStepsOnlyIntoFreeCells) {
  Freshpool pool;
  std::int32_t walker = Obj::createentity(10, 10, "teleporter");
  // The number passed is one less than the attempts made: 0 gives one, 12 gives thirteen.
  Obj::randomwalk(walker, 0);
  EXPECT_EQ(std::abs(ent(walker).xp - 10) + std::abs(ent(walker).yp - 10), 1) << "one attempt, one step";

  // Every step succeeds in an open field, so 13 attempts end an odd distance away.
  for (int trial = 0; trial < 20; ++trial) {
    ent(walker).xp = ent(walker).yp = 10;
    Obj::randomwalk(walker, 12);
    // A step changes one coordinate by 1, so it flips the sum between even and odd. Thirteen steps
    // therefore end at an odd distance of at most 13.
    std::int32_t distance = std::abs(ent(walker).xp - 10) + std::abs(ent(walker).yp - 10);
    EXPECT_EQ(distance % 2, 1);
    EXPECT_LE(distance, 13);
  }

  ent(walker).xp = ent(walker).yp = 10;
  // The crates take records 1 to 4 and fill the four neighbouring cells, so the walker has nowhere
  // to go and all attempts fail.
  for (auto [x, y] : {std::pair{9, 10}, {11, 10}, {10, 9}, {10, 11}}) Obj::createentity(x, y, "crate");
  Obj::randomwalk(walker, 12);
  EXPECT_EQ(ent(walker).xp, 10);
  EXPECT_EQ(ent(walker).yp, 10);

  // The crates stay active in their cells; only the collidable flag changes, and that is enough to
  // free the way.
  for (std::int32_t i = 1; i <= 4; ++i) ent(i).collidable = false;
  Obj::randomwalk(walker, 0);
  EXPECT_EQ(std::abs(ent(walker).xp - 10) + std::abs(ent(walker).yp - 10), 1)
      << "records that do not occupy their cell block nothing";
}

TEST(Obj, PlacementsRoundTripIntoLiveEntities) {
  Freshpool pool;
  // The second argument is the frame a placement shows. It is 0 here and 1 for the enemy, so a
  // frame taken from the wrong kind would show.
  registerkind<Recordingkind>("player", 0);
  registerkind<Recordingkind>("enemy", 1);
  EXPECT_EQ(Obj::createinitentity(2, 3, "player"), 0);
  EXPECT_EQ(Obj::createinitentity(5, 6, "enemy", "guard", "2", "x"), 1);
  EXPECT_EQ(Obj::createinitentity(8, 9, "mystery"), 2);
  EXPECT_EQ(Obj::ninitentities, 3);
  EXPECT_EQ(Obj::initentities[1].drawframe, 1);
  EXPECT_EQ(Obj::initentities[2].drawframe, 0) << "an unknown kind shows the player kind's frame";

  for (std::int32_t p = 0; p < Obj::ninitentities; ++p) {
    corvane::Initentclass& placement = Obj::initentities[static_cast<std::size_t>(p)];
    // A placement is only a description and has no live entity yet. The caller creates one and
    // stores its slot in the placement.
    EXPECT_EQ(placement.entity, -1);
    placement.entity = Obj::createentity(placement.xp, placement.yp, placement.rule, placement.para1,
                                         placement.para2, placement.para3);
  }
  const corvane::Initentclass& enemy = Obj::initentities[1];
  EXPECT_EQ(ent(enemy.entity).rule, "enemy");
  EXPECT_EQ(ent(enemy.entity).xp, 5);
  // The text "2" passed through para2 and was turned into a number by creation.
  EXPECT_EQ(ent(enemy.entity).vy, 2);
  EXPECT_EQ(enemy.para1, "guard");
  EXPECT_EQ(enemy.para3, "x");

  // The later placements move down one place: enemy from 1 to 0 and mystery from 2 to 1. The last
  // record is not cleared, so readers must stop at ninitentities.
  Obj::removeinitentity(0);
  EXPECT_EQ(Obj::ninitentities, 2);
  EXPECT_EQ(Obj::initentities[0].rule, "enemy");
  EXPECT_EQ(Obj::initentities[1].rule, "mystery");
  EXPECT_EQ(Obj::initentities[2].rule, "mystery") << "the record past the count keeps a copy";

  // Source and target are the same record, so the copy must not clear the target before reading
  // from it.
  Obj::copyinitentity(0, 0);
  EXPECT_EQ(Obj::initentities[0].para1, "guard");
  // Removing the last placement shifts nothing and just lowers the count.
  Obj::removeinitentity(1);
  EXPECT_EQ(Obj::ninitentities, 1);
  EXPECT_EQ(Obj::initentities[0].rule, "enemy");

  // Index 1 now equals the count. The record exists and holds old data, but it is not a placement.
  Obj::removeinitentity(1);
  Obj::removeinitentity(-1);
  EXPECT_EQ(Obj::ninitentities, 1) << "no placement there, nothing removed";

  EXPECT_EQ(Obj::createinitentity(1, 1, "enemy"), 1);
  EXPECT_EQ(Obj::initentities[1].para1, "") << "every field is written again";
  EXPECT_EQ(Obj::initentities[1].entity, -1);
}

TEST(Obj, FullPlacementListRefusesWithOneLogLine) {
  Freshpool pool;
  // Setting the count is enough to make the list full, since placements are appended at the count
  // and not searched for by flag.
  Obj::ninitentities = 500;
  std::int32_t index = 0;
  EXPECT_EQ(loglines([&] { index = Obj::createinitentity(1, 1, "enemy"); }), 1u);
  EXPECT_EQ(index, -1);
  EXPECT_EQ(Obj::ninitentities, 500);
}

TEST(Obj, ParticleSlotsFollowThePoolRule) {
  Freshpool pool;
  Obj::createparticle(0, 0, "pixel");
  EXPECT_EQ(Obj::nparticles, 1);
  Obj::createparticle(0, 0, "pixel");
  Obj::createparticle(0, 0, "pixel");
  // Makes a hole in slot 1 under the live slot 2, so the next particle goes there and the count
  // stays 3.
  Obj::particles[1].active = false;
  // This form takes a colour as its fourth argument. The checks below see it in colour and not in
  // ax, where the longer form puts its value.
  Obj::createparticle(5, 6, "rpgtext", 0xFF0000);
  EXPECT_EQ(Obj::nparticles, 3);
  EXPECT_EQ(Obj::particles[1].type, "rpgtext");
  EXPECT_EQ(Obj::particles[1].colour, 0xFF0000);
  EXPECT_EQ(Obj::particles[1].ax, 0);
  EXPECT_EQ(Obj::particles[1].life, 10);
  // An unknown type still takes a slot, but its life stays 0.
  Obj::createparticle(0, 0, "spark");
  EXPECT_EQ(Obj::nparticles, 4);
  EXPECT_EQ(Obj::particles[3].life, 0);

  Obj::particles[3].active = Obj::particles[2].active = false;
  // The same cleanup that trims entities trims particles, here past slots 3 and 2.
  Obj::cleanup();
  EXPECT_EQ(Obj::nparticles, 2);

  // Flags and count are both set, so the pool is full by either measure.
  for (auto& p : Obj::particles) p.active = true;
  Obj::nparticles = 500;
  EXPECT_EQ(loglines([] { Obj::createparticle(0, 0, "pixel"); }), 1u);
  EXPECT_EQ(Obj::nparticles, 500);
  EXPECT_EQ(Obj::particles[1].type, "rpgtext");
}

TEST(Obj, PixelParticlesFlyFortyFiveUpdates) {
  Freshpool pool;
  // The last four numbers are ax, ay, vx and vy. Speed grows before the move: vx becomes 1.5 and x
  // 11.5, then vx 2 and x 13.5.
  Obj::createparticle(10, 20, "pixel", 0.5, 0, 1, -1);
  const auto& p = Obj::particles[0];
  Obj::updateparticles();
  EXPECT_DOUBLE_EQ(p.xp, 11.5);
  EXPECT_DOUBLE_EQ(p.yp, 19);
  Obj::updateparticles();
  EXPECT_DOUBLE_EQ(p.xp, 13.5);
  // Two updates are done already and these 42 bring the total to 44, one short of the end.
  for (int k = 2; k < 44; ++k) Obj::updateparticles();
  EXPECT_TRUE(p.active);
  Obj::updateparticles();
  EXPECT_FALSE(p.active) << "inactive after the 45th update";
  double x = p.xp;
  // Updating with no live particle still returns true and moves nothing.
  EXPECT_TRUE(Obj::updateparticles());
  EXPECT_EQ(p.xp, x);
}

TEST(Obj, ParticlesWaitOutTheirStatedelay) {
  Freshpool pool;
  Obj::createparticle(0, 0, "pixel", 0, 0, 2, 0);
  Obj::particles[0].statedelay = 2;
  // These two updates only use up the delay. The third moves the particle by its speed of 2.
  Obj::updateparticles();
  Obj::updateparticles();
  EXPECT_EQ(Obj::particles[0].xp, 0);
  Obj::updateparticles();
  EXPECT_EQ(Obj::particles[0].xp, 2);

  Obj::createparticle(0, 0, "spark", 0, 0, 1, 0);
  // With life 0 the particle gets this one update and is then inactive.
  Obj::updateparticles();
  EXPECT_FALSE(Obj::particles[1].active) << "other types fly once";
}

TEST(Obj, TextMarkersHopUpAndBackOverThirtyFiveUpdates) {
  Freshpool pool;
  Obj::createparticle(50, 100, "rpgtext", 0x00FF00);
  const auto& p = Obj::particles[0];
  Obj::updateparticles();
  // The first update shifts the marker sideways by a varying amount, so only the range from 45 up
  // to, but not including, 56 can be checked.
  EXPECT_GE(p.xp, 45);
  EXPECT_LT(p.xp, 56);
  std::vector<double> heights;
  // Starts at 1 for the update made above. The limit of 100 ends the loop if the marker never
  // turns inactive.
  int updates = 1;
  while (p.active && updates < 100) {
    Obj::updateparticles();
    ++updates;
    heights.push_back(p.yp);
  }
  EXPECT_EQ(updates, 35);
  // Smaller y is higher on the screen. Five steps of 3 lift the marker from 100 to 85, it rests
  // there for two more updates, and five steps bring it back.
  std::vector<double> rise{97, 94, 91, 88, 85, 85, 85, 88, 91, 94, 97, 100};
  EXPECT_EQ(std::vector<double>(heights.begin(), heights.begin() + 12), rise);
  EXPECT_EQ(heights.back(), 100);
}

TEST(Obj, PlayerAndTestKindLiveThroughUpdateAndAnimate) {
  Freshpool pool;
  struct Crate : corvane::Ent_generic {
    Crate() {
      name = "crate";
      init_drawframe = 1;
    }
    void create(std::int32_t i, double, double, const std::string& label, const std::string&,
                const std::string&) override {
      // Creation has already reset the record when the kind runs, so these values last.
      ent(i).tile = 61;
      ent(i).name = label;
      ent(i).tileset = "terminal";
    }
    // Counts the updates that reached this crate, for the checks on life below.
    void update(std::int32_t i) override { ++ent(i).life; }
    void animate(std::int32_t i) override { Obj::animate_default(i); }
  };
  auto& player = registerkind<Recordingkind>("player");
  registerkind<Crate>();

  std::int32_t hero = Obj::createentity(4, 4, "player");
  std::vector<std::int32_t> crates;
  for (const char* label : {"red", "green", "blue"}) crates.push_back(Obj::createentity(6, 4, "crate", label));
  ent(crates[1]).active = false;

  for (int turn = 0; turn < 2; ++turn) {
    // Read once before the loops, so a record added during the turn would wait for the next one.
    const std::int32_t count = Obj::nentity;
    for (std::int32_t i = 0; i < count; ++i) Obj::updateentities(i);
    // Animation starts when all updates are done, so it shows the state at the end of the turn.
    for (std::int32_t i = 0; i < count; ++i) Obj::animateentities(i);
  }
  EXPECT_EQ(Obj::getplayer(), hero);
  EXPECT_EQ(player.calls.back(), "animate 0");
  EXPECT_EQ(Obj::getnpc("blue"), crates[2]);
  EXPECT_EQ(ent(crates[2]).life, 2);
  // The 61 went from create into tile, and animate_default copied it to drawframe.
  EXPECT_EQ(ent(crates[2]).drawframe, 61);
  EXPECT_EQ(ent(crates[1]).life, 0) << "a removed crate sits still";
  EXPECT_TRUE(Obj::getrule("crate"));

  ent(crates[2]).active = false;
  // Record 3 was just freed and record 2 was free already, so the count falls from 4 to 2 and the
  // next crate gets the slot that green had.
  Obj::cleanup();
  EXPECT_EQ(Obj::nentity, 2);
  EXPECT_EQ(Obj::createentity(1, 1, "crate", "gold"), crates[1]);
}

namespace {

// What the pools and the overlap scratch hold, to see that nothing changed.
std::string poolstate() {
  // Looks at the counts, at record 0 of three pools and at the scratch rectangle. A call that
  // clamps a bad index to 0 would therefore show up.
  const config::Entclass& e = ent(0);
  const auto& p = Obj::particles[0];
  const auto& placement = Obj::initentities[0];
  const auto& r = Obj::temprect;
  std::ostringstream s;
  s << Obj::nentity << " " << e.xp << "," << e.yp << " v" << e.vx << "," << e.vy << " a" << e.ax << "," << e.ay
    << " f" << e.drawframe << " n" << e.newxp << " | " << Obj::nparticles << " " << p.xp << " " << p.life << " | "
    << Obj::ninitentities << " " << placement.para1_selection << " | " << Obj::nblocks << " | " << r.x << ","
    << r.y << "," << r.width << "," << r.height;
  return s.str();
}

}  // namespace

TEST(Obj, EveryOperationTakingAnIndexIgnoresOneOutsideThePool) {
  Freshpool pool;
  auto& player = registerkind<Recordingkind>("player", 0);
  player.addpara1("a");
  // The texts give record 0 the speeds 2 and 1, so a stray stopmovement or applyfriction would
  // change the snapshot. ASSERT ends the test here on failure, because the rest relies on slot 0.
  ASSERT_EQ(Obj::createentity(3, 4, "player", "2", "1"), 0);
  // Differs from drawframe, so an animate_default that reached record 0 would be seen.
  ent(0).tile = 7;
  Obj::createparticle(1, 2, "pixel");
  Obj::createinitentity(1, 1, "player", "a");
  Obj::createblock(Obj::BLOCK, 0, 0, 12, 12);
  // Known values in the scratch rectangle, which the overlap calls must not touch before they have
  // checked both indexes.
  Obj::rectset(1, 2, 3, 4);
  corvane::Textbox::init();
  corvane::Textbox::m = 0;

  using Call = std::function<double(std::int32_t)>;
  // Wraps calls of different result types as functions returning double. Calls without a result
  // are followed by 0.0, so they compare equal to neutral, and updateentities expects 1 for true.
  const struct {
    const char* name;
    Call call;
    double neutral;
  } operations[] = {
      {"updateentities", [](std::int32_t i) { return double(Obj::updateentities(i)); }, 1},
      {"animateentities", [](std::int32_t i) { return Obj::animateentities(i), 0.0; }, 0},
      {"animate_default", [](std::int32_t i) { return Obj::animate_default(i), 0.0; }, 0},
      {"randomwalk", [](std::int32_t i) { return Obj::randomwalk(i, 3), 0.0; }, 0},
      {"entitycollide first", [](std::int32_t i) { return double(Obj::entitycollide(i, 0)); }, 0},
      {"entitycollide second", [](std::int32_t i) { return double(Obj::entitycollide(0, i)); }, 0},
      {"testwallsx", [](std::int32_t i) { return double(Obj::testwallsx(i, 0, 0)); }, 0},
      {"testwallsy", [](std::int32_t i) { return double(Obj::testwallsy(i, 0, 0)); }, 0},
      {"entitycollidefloor", [](std::int32_t i) { return double(Obj::entitycollidefloor(i)); }, 0},
      {"updateentitylogic", [](std::int32_t i) { return Obj::updateentitylogic(i), 0.0; }, 0},
      {"entitymapcollision", [](std::int32_t i) { return Obj::entitymapcollision(i), 0.0; }, 0},
      {"applyfriction", [](std::int32_t i) { return Obj::applyfriction(i, 1, 1), 0.0; }, 0},
      {"stopmovement", [](std::int32_t i) { return Obj::stopmovement(i), 0.0; }, 0},
      {"removeblock", [](std::int32_t i) { return Obj::removeblock(i), 0.0; }, 0},
      {"copyinitentity target", [](std::int32_t i) { return Obj::copyinitentity(i, 0), 0.0; }, 0},
      {"copyinitentity source", [](std::int32_t i) { return Obj::copyinitentity(0, i), 0.0; }, 0},
      {"removeinitentity", [](std::int32_t i) { return Obj::removeinitentity(i), 0.0; }, 0},
      {"setpara1selection", [&](std::int32_t i) { return player.setpara1selection(i), 0.0; }, 0},
      {"getarctan", [](std::int32_t i) { return corvane::Help::getarctan(i, 0); }, 0},
      {"getarctan_rad", [](std::int32_t i) { return corvane::Help::getarctan_rad(0, i); }, 0},
      {"initparticle", [](std::int32_t i) { return objs::Particlelogic::initparticle(i), 0.0; }, 0},
      {"updateparticle", [](std::int32_t i) { return objs::Particlelogic::updateparticle(i), 0.0; }, 0},
      {"textboxposition", [](std::int32_t i) { return corvane::Textbox::textboxposition(i), 0.0; }, 0},
  };
  const std::string before = poolstate();
  // The indexes are just below the range, the first one past its end, far past it, and the lowest
  // integer, which overflows if it is negated.
  for (const auto& op : operations)
    for (std::int32_t index : {-1, Obj::POOLSIZE, 1000000, INT_MIN}) {
      EXPECT_EQ(op.call(index), op.neutral) << op.name << "(" << index << ")";
      // Compared after each call, so a failure names the operation and the index that caused it.
      EXPECT_EQ(poolstate(), before) << op.name << "(" << index << ")";
    }
  // The single entry is from the creation at the top. An updateentities or animateentities that
  // passed a bad index on would have added more.
  EXPECT_EQ(player.calls.size(), 1u) << "only the creation reached the kind";
}
