// Blocks, triggers and doors of the entity pool.

#include <gtest/gtest.h>

#include "corvane/Kindfixture.h"
#include "corvane/Obj.h"
#include "corvane/World.h"
#include "support/Logcapture.h"

using corvane::Obj;
using kindfixture::ent;
using kindfixture::Freshpool;
using kindfixture::registerkind;
using testsupport::loglines;

namespace {

// A kind that writes down the collisions it is asked to handle.
struct Collidingkind : kindfixture::Recordingkind {
  using Recordingkind::Recordingkind;
  // The pair is logged in call order, so a test sees which record was the first one and which was
  // the one it met.
  void collision(std::int32_t i, std::int32_t j) override {
    calls.push_back(std::to_string(i) + "-" + std::to_string(j));
  }
};

// A 12 x 12 player box with its top-left corner at pixel (x, y).
std::int32_t playerat(std::int32_t x, std::int32_t y) {
  // Recordingkind's create only logs, so the box size is set here, after creation has cleared the
  // record.
  std::int32_t p = Obj::createentity(x, y, "player");
  ent(p).w = ent(p).h = 12;
  return p;
}

// The slots are 0 to count - 1 only when the pool starts empty. The inactive ones are switched off
// by flag, which leaves nblocks as it was, whereas removeblock also trims it.
void blocksbelow(std::int32_t count, const std::vector<std::int32_t>& inactive = {}) {
  for (std::int32_t i = 0; i < count; ++i) Obj::createblock(Obj::BLOCK, i, 0, 1, 1);
  for (std::int32_t i : inactive) Obj::blocks[static_cast<std::size_t>(i)].active = false;
}

}  // namespace

TEST(Obj, BlocksTakeTheLowestFreeSlotAndTrimTheirCount) {
  Freshpool pool;
  EXPECT_EQ(Obj::createblock(Obj::BLOCK), 0);
  EXPECT_EQ(Obj::nblocks, 1);
  // These land in slots 1 and 2. Removing slot 1 then leaves a hole under a live block, so the
  // count stays 3 and the next block fills the hole.
  blocksbelow(2);
  Obj::removeblock(1);
  EXPECT_EQ(Obj::createblock(Obj::DAMAGE, 5, 5, 1, 1), 1);
  EXPECT_EQ(Obj::nblocks, 3);

  Freshpool again;
  blocksbelow(4, {2});
  // Slot 2 is already inactive, so freeing slot 3 trims past both and the count falls from 4 to 2.
  Obj::removeblock(3);
  EXPECT_EQ(Obj::nblocks, 2);
  Obj::removeblock(-1);
  Obj::removeblock(500);
  EXPECT_EQ(Obj::nblocks, 2);
  Obj::removeallblocks();
  EXPECT_EQ(Obj::nblocks, 0);
  EXPECT_FALSE(Obj::blocks[0].active);
}

TEST(Obj, AFullBlockPoolRefusesWithOneLogLine) {
  Freshpool pool;
  blocksbelow(500);
  // Starts at a valid index, so the -1 below can only come from the refused call.
  std::int32_t slot = 0;
  EXPECT_EQ(loglines([&] { slot = Obj::createblock(Obj::DOOR, 1, 1, 1, 1, "a_b"); }), 1u);
  EXPECT_EQ(slot, -1);
  EXPECT_EQ(Obj::nblocks, 500);
  EXPECT_EQ(Obj::blocks[499].type, Obj::BLOCK);
}

TEST(Obj, EachBlockTypeKeepsItsOwnFields) {
  Freshpool pool;
  // A plain block drops the trigger text and the destination it is given; the checks below find
  // "null" and 0 there.
  Obj::createblock(Obj::BLOCK, 1, 2, 3, 4, "ignored", 5, 6, "ignored");
  // Triggers are placed by cell, 12 pixels to a side: cell (2, 3) becomes pixel (24, 36).
  Obj::createtrigger(2, 3);
  Obj::createdoor(1, 1, "stage_level", 7, 22, "north");
  // A type the pool does not know still takes a slot and becomes active, but its type and
  // rectangle stay 0.
  Obj::createblock(9, 1, 2, 3, 4, "x");
  const auto& block = Obj::blocks[0];
  EXPECT_EQ(block.trigger, "null");
  EXPECT_EQ(block.destx, 0);
  EXPECT_EQ(block.rect.height, 4);
  const auto& trigger = Obj::blocks[1];
  EXPECT_EQ(trigger.type, Obj::TRIGGER);
  EXPECT_EQ(trigger.trigger, "null");
  EXPECT_EQ(trigger.rect.x, 24);
  EXPECT_EQ(trigger.rect.y, 36);
  EXPECT_EQ(trigger.rect.width, 12);
  const auto& door = Obj::blocks[2];
  EXPECT_EQ(door.trigger, "stage_level");
  EXPECT_EQ(door.desty, 22);
  EXPECT_EQ(door.doorname, "north");
  const auto& odd = Obj::blocks[3];
  EXPECT_TRUE(odd.active);
  EXPECT_EQ(odd.type, 0);
  EXPECT_EQ(odd.rect.width, 0);
  EXPECT_EQ(Obj::activeblocks(), 4);
}

TEST(Obj, RemovalByPlaceAndByTriggerName) {
  Freshpool pool;
  Obj::createtrigger(1, 1, "talk");
  Obj::createblock(Obj::BLOCK, 12, 12, 1, 1);
  Obj::createtrigger(2, 2, "talk");
  Obj::createtrigger(3, 3, "other");
  // Slots 0 and 2 are freed, yet the count stays 4 because "other" is live in slot 3.
  Obj::removetrigger("talk");
  EXPECT_EQ(Obj::activeblocks(), 2);
  EXPECT_EQ(Obj::nblocks, 4);
  // Removal by place takes pixels, and (36, 36) is the corner of cell (3, 3). Freeing slot 3 trims
  // down to the block in slot 1.
  Obj::removeblockat(36, 36);
  EXPECT_EQ(Obj::nblocks, 2) << "trimmed past the freed triggers";
  Obj::removeblockat(12, 12);
  EXPECT_EQ(Obj::nblocks, 0);
}

TEST(Obj, TriggersFireOnceDoorsOnEveryPass) {
  Freshpool pool;
  registerkind<kindfixture::Recordingkind>("player");
  // The player exactly covers cell (2, 2), where the trigger and the door are put, and the damage
  // block at (30, 30) lies inside it.
  playerat(24, 24);
  Obj::createtrigger(2, 2, "hello");
  Obj::createdoor(2, 2, "newgame_room2", 4, 5);
  Obj::createblock(Obj::DAMAGE, 30, 30, 2, 2);
  EXPECT_TRUE(Obj::checkdamage());
  EXPECT_EQ(Obj::checktrigger(), "hello");
  // Firing freed slot 0. The door and the damage block sit above it, so nblocks remains 3 while
  // two blocks are active.
  EXPECT_EQ(Obj::checktrigger(), "null");
  EXPECT_EQ(Obj::activeblocks(), 2);
  EXPECT_EQ(Obj::nblocks, 3);
  for (int pass = 0; pass < 2; ++pass) {
    // Cleared on each pass, so the 4 read below must have been written by that pass.
    Obj::doortox = 0;
    EXPECT_EQ(Obj::checkdoor(), "newgame_room2");
    EXPECT_EQ(Obj::doortox, 4);
    EXPECT_EQ(Obj::actualdoor, 1);
  }
}

TEST(Obj, BoxesThatOnlyTouchDoNotOverlap) {
  Freshpool pool;
  registerkind<kindfixture::Recordingkind>("player");
  playerat(12, 24);
  // The player spans x 12 to 24 and y 24 to 36. Four boxes share an edge with it and the last two
  // share just a corner.
  for (auto [x, y] : {std::pair{0, 24}, {24, 24}, {12, 12}, {12, 36}, {0, 12}, {24, 36}}) {
    Obj::createblock(Obj::DAMAGE, x, y, 12, 12);
    EXPECT_FALSE(Obj::checkdamage()) << x << "," << y;
    Obj::removeallblocks();
  }
  // One pixel further in, at (23, 35), the boxes share a single pixel and that counts as overlap.
  Obj::createblock(Obj::DAMAGE, 23, 35, 12, 12);
  EXPECT_TRUE(Obj::checkdamage());
}

TEST(Obj, CollisionPassConnectsKindsTriggersAndDoors) {
  Freshpool pool;
  auto& kind = registerkind<Collidingkind>("player");
  corvane::World::init();
  corvane::World::changemapsize(10, 10);
  corvane::World::clearmap();
  std::int32_t a = Obj::createentity(0, 0, "npc");
  std::int32_t b = Obj::createentity(0, 0, "npc");
  Obj::createentity(0, 0, "npc");
  std::int32_t p = playerat(24, 24);
  // Only record 0 asks for collisions, so no pair starts with 1 or 3, and inactive record 2 is
  // passed over. The npc records have no kind of their own and use the player kind, which is why
  // their calls are logged here.
  ent(a).checkcollision = true;
  ent(2).active = false;
  ent(p).vx = 3;
  ent(p).ay = 2;
  Obj::createtrigger(2, 2, "hello");
  Obj::createdoor(2, 2, "newgame_room2", 4, 5, "back door");
  kind.calls.clear();
  Obj::entitycollisioncheck();
  EXPECT_EQ(kind.calls, (std::vector<std::string>{"0-1", "0-3"})) << b;
  // Trigger and door share the cell, and the name left here is the door's, not "hello".
  EXPECT_EQ(Obj::activetrigger, "newgame_room2");
  EXPECT_EQ(ent(p).vx, 0) << "a trigger stops the player";
  EXPECT_EQ(ent(p).ay, 0);
  EXPECT_EQ(Obj::activedoor, "newgame_room2");
  EXPECT_EQ(Obj::roomname, "back door");
  EXPECT_EQ(Obj::roomnamemode, -1);
  EXPECT_EQ(ent(p).yp, 24);

  Obj::removeallblocks();
  // Cell (2, 2) covers pixels 24 to 35 both ways, the whole player box. With the blocks gone, the
  // pass also resets both names to "null".
  corvane::World::placetile(2, 2, 3);
  Obj::entitycollisioncheck();
  EXPECT_EQ(Obj::activedoor, "null");
  EXPECT_EQ(Obj::activetrigger, "null");
  EXPECT_EQ(ent(p).yp, 21) << "a player inside a wall moves 3 up";
}
