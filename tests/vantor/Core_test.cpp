/*
 * Checks the frame loop's timing, first as plain arithmetic on a table of clock and target times,
 * then through whole frames. The frame tests put a counting scene and a hand-set clock in place of
 * the real ones, so each frame's updates, renders and hook calls can be compared exactly. The
 * scene's counters are static because the engine makes the scene itself from its type, and the
 * fixture must therefore zero them for each test.
 */
#include "vantor/Core.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "platform/Platform.h"
#include "vantor/Gfx.h"
#include "vantor/Scene.h"

using namespace vantor;

// The period is 100. The stall case is 3000 late, which makes 31 updates due; four run and the
// target skips the other 27, giving 1000 + 2700. Lateness has to survive the clock's wrap: from
// INT_MAX - 9 to INT_MIN + 10 is 20 units, not a huge negative number.
TEST(Core, ScheduleTable) {
  struct Case {
    const char* what;
    std::int32_t now, target;
    int updates;
    std::int32_t newtarget;  // before the per-update advances
  } cases[] = {
      {"exactly on time", 1000, 1000, 1, 1000},
      {"40 early: one update, nudged one unit earlier", 960, 1000, 1, 999},
      {"60 early: nothing", 940, 1000, 0, 1000},
      {"50 early: runs", 950, 1000, 1, 999},
      {"10 late: no nudge", 1010, 1000, 1, 1000},
      {"11 late: nudged later", 1011, 1000, 1, 1001},
      {"60 late: two updates", 1060, 1000, 2, 1000},
      {"one second stall: cut to four", 4000, 1000, 4, 1000 + 27 * 100},
      {"clock wrapped, 20 late: nudged later", INT_MIN + 10, INT_MAX - 9, 1, INT_MAX - 8},
      {"clock wrapped, early", INT_MIN + 10, INT_MIN + 80, 0, INT_MIN + 80},
      {"target wrapped during a stall", INT_MIN + 2950, INT_MAX - 49, 4, INT_MIN + 2650},
  };
  for (const auto& c : cases) {
    auto step = Core::schedule(c.now, c.target, 100);
    EXPECT_EQ(step.updates, c.updates) << c.what;
    EXPECT_EQ(step.target3, static_cast<std::int32_t>(static_cast<std::uint32_t>(c.newtarget))) << c.what;
  }
}

namespace {

// Counts what the frame loop asks of it.
class CountingScene : public SceneBase {
 public:
  void update() override { ++updates; }
  void render() override { ++renders; }
  void reset() override { ++resets; }
  bool hasrender() const override { return withrender; }
  bool hasreset() const override { return true; }
  std::string classname() const override { return "CountingScene"; }
  static inline int updates = 0, renders = 0, resets = 0;
  static inline bool withrender = true;
};

class Core_ : public testing::Test {
 protected:
  void SetUp() override {
    Gfx::initgfx(384, 240);
    // Zeroed before the scene change below, which itself calls reset, so a test starts with resets
    // at 1.
    CountingScene::updates = CountingScene::renders = CountingScene::resets = 0;
    CountingScene::withrender = true;
    Scene::change<CountingScene>();
    Core::timer = [this] { return clock; };
    // 100 thirds of a millisecond are 33 1/3 ms, or 30 updates a second. The target of 300 equals
    // the clock's 100 ms, so a test starts exactly on time.
    Core::_rate3 = 100;
    Core::_target3 = 300;
    Core::callfunctionafterupdate([this](int index, int count) { hookcalls.push_back({index, count}); });
  }
  std::int32_t clock = 100;  // 300 in thirds of a millisecond
  std::vector<std::pair<int, int>> hookcalls;
};

}  // namespace

TEST_F(Core_, FixedStepRunsCatchUpUpdatesThenOneRender) {
  clock = 120;  // now 360: 60 late
  Core::onEnterFrame();
  EXPECT_EQ(CountingScene::updates, 2);
  EXPECT_EQ(CountingScene::renders, 1);
  // Each update moves the target on by the rate: 300 + 2 x 100.
  EXPECT_EQ(Core::_target3, 500);
  EXPECT_EQ(hookcalls, (std::vector<std::pair<int, int>>{{0, 2}, {1, 2}}));

  clock = 140;  // now 420, 80 early: nothing at all
  Core::onEnterFrame();
  EXPECT_EQ(CountingScene::updates, 2);
  EXPECT_EQ(CountingScene::renders, 1);
}

TEST_F(Core_, SceneWithoutRenderGetsOneUpdatePerFrameWhateverTheClock) {
  CountingScene::withrender = false;
  // The scene's answer was taken at the change in SetUp, so the new one counts only after this
  // check.
  Scene::checkforrenderfunction();
  for (std::int32_t t : {0, 5000, 5000}) {
    clock = t;
    Core::onEnterFrame();
  }
  EXPECT_EQ(CountingScene::updates, 3);
  EXPECT_EQ(CountingScene::renders, 0);
  EXPECT_EQ(hookcalls, (std::vector<std::pair<int, int>>{{0, 1}, {0, 1}, {0, 1}}));
}

TEST_F(Core_, TimeCountsSecondsFromStartTime) {
  clock = 5000;
  // At 5000 ms this places the start at 2500 ms, so at 5250 ms 2.75 seconds have passed.
  Core::settime(2.5);
  EXPECT_DOUBLE_EQ(Core::time(), 2.5);
  clock = 5250;
  EXPECT_DOUBLE_EQ(Core::time(), 2.75);
}

TEST_F(Core_, SceneChangeResetsAndRechecksRender) {
  EXPECT_EQ(CountingScene::resets, 1);
  EXPECT_TRUE(Scene::hasseperaterenderfunction);
  CountingScene::withrender = false;
  // Changing to the class already shown is still a full change: it resets and asks hasrender
  // again.
  Scene::change<CountingScene>();
  EXPECT_EQ(CountingScene::resets, 2);
  EXPECT_FALSE(Scene::hasseperaterenderfunction);
  EXPECT_EQ(Scene::name<CountingScene>(), "CountingScene");
}
