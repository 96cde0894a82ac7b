/*
 * Checks the entity-kind base class from two sides. Called directly, its operations must leave the
 * compared fields of an entity as they were, and its two queries must answer false. Through a
 * small derived kind, its parameter lists are filled and then matched against init entities, which
 * store the position found. The init entities are static members of Obj, so a test sets up a
 * Freshpool before it touches them.
 */
#include "corvane/Ent_generic.h"

#include <gtest/gtest.h>

#include "corvane/Kindfixture.h"

using corvane::Obj;

namespace {

using kindfixture::ent;

struct Kind : corvane::Ent_generic {
  explicit Kind(std::int32_t drawframe) { init_drawframe = drawframe; }
};

}  // namespace

TEST(Ent_generic, BaseOperationsChangeNothingAndAnswerFalse) {
  kindfixture::Freshpool pool;
  corvane::Ent_generic base;
  std::int32_t i = Obj::createentity(3, 4, "player");
  ent(i).startshake(1, 0);
  // A copy by value, since after below refers to the live entity; two references to the same
  // entity would compare equal whatever the calls had done.
  config::Entclass before = ent(i);
  base.create(i, 3, 4, "a", "b", "c");
  base.insight(i);
  base.dealert(i);
  base.alert(i);
  base.stun(i, 30);
  base.kill(i);
  base.setupcollision(i);
  base.update(i);
  base.animate(i);
  base.drawentity(i);
  base.drawinit(1, 2, 3, 4);
  base.collision(i, i);
  base.setinsights_thisframe(i);
  base.setalerted_thisframe(i);
  EXPECT_FALSE(base.getinsights_thisframe(i));
  EXPECT_FALSE(base.getalerted_thisframe(i));
  const config::Entclass& after = ent(i);
  EXPECT_EQ(after.xp, before.xp);
  EXPECT_EQ(after.health, before.health);
  EXPECT_EQ(after.shakecount, before.shakecount);
  EXPECT_EQ(after.insights_thisframe, before.insights_thisframe);
  EXPECT_EQ(after.alerted_thisframe, before.alerted_thisframe);
  EXPECT_EQ(after.state, before.state);
  EXPECT_EQ(after.drawframe, before.drawframe);
}

TEST(Ent_generic, AddedParameterValuesTakeTheKindFrameUnlessGivenOne) {
  kindfixture::Freshpool pool;
  Kind kind(1);
  // An explicit 0 is kept as a frame, while -1 or no frame at all falls back to init_drawframe,
  // here 1, so the three calls give 0, 1, 1.
  kind.addpara1("guard", 0);
  kind.addpara1("x");
  kind.addpara1("y", -1);
  kind.addpara2("two", 7);
  kind.addpara3("three");
  EXPECT_EQ(kind.para1.vec(), (std::vector<std::string>{"guard", "x", "y"}));
  EXPECT_EQ(kind.para1_drawframe.vec(), (std::vector<std::int32_t>{0, 1, 1}));
  EXPECT_EQ(kind.para2.vec(), std::vector<std::string>{"two"});
  EXPECT_EQ(kind.para2_drawframe.vec(), std::vector<std::int32_t>{7});
  EXPECT_EQ(kind.para3_drawframe.vec(), std::vector<std::int32_t>{1});
}

TEST(Ent_generic, SelectionsRecordTheLastMatchingPosition) {
  kindfixture::Freshpool pool;
  Kind kind(1);
  for (const char* value : {"guard", "camera", "guard"}) kind.addpara1(value);
  kind.addpara2("2");
  kind.addpara3("a");
  kind.addpara3("b");
  Obj::createinitentity(0, 0, "enemy", "guard", "2", "b");
  Obj::createinitentity(0, 0, "enemy", "dog", "9", "c");
  // A selection of 5 is no position in the three-value list, so finding it again afterwards shows
  // that a failed match writes nothing.
  Obj::initentities[1].para1_selection = 5;
  for (std::int32_t p : {0, 1}) {
    kind.setpara1selection(p);
    kind.setpara2selection(p);
    kind.setpara3selection(p);
  }
  const corvane::Initentclass& matched = Obj::initentities[0];
  // "guard" stands at positions 0 and 2, and the later one is recorded.
  EXPECT_EQ(matched.para1_selection, 2);
  EXPECT_EQ(matched.para2_selection, 0);
  EXPECT_EQ(matched.para3_selection, 1);
  const corvane::Initentclass& unmatched = Obj::initentities[1];
  EXPECT_EQ(unmatched.para1_selection, 5) << "no match leaves the selection as it was";
  EXPECT_EQ(unmatched.para2_selection, 0);
  EXPECT_EQ(unmatched.para3_selection, 0);
}
