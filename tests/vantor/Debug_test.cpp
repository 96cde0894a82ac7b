#include "vantor/Debug.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Render.h"
#include "support/Engine.h"
#include "support/Logcapture.h"
#include "support/Fonts.h"
#include "support/Golden.h"
#include "vantor/Col.h"
#include "vantor/Core.h"
#include "vantor/Gfx.h"
#include "vantor/Scene.h"
#include "vantor/Text.h"

using namespace vantor;

namespace {

// The messages of captured trace output, less the position before each.
std::vector<std::string> tracedmessages(const std::string& output) {
  std::vector<std::string> messages;
  for (const std::string& line : testsupport::tracelines(output)) messages.push_back(line.substr(line.find(": ") + 2));
  return messages;
}

}  // namespace

TEST(Debug, KeepsNewestTwentyAndTracesEach) {
  testing::internal::CaptureStdout();
  for (int i = 1; i <= 21; ++i) Debug::log(i);
  std::string traced = testing::internal::GetCapturedStdout();
  ASSERT_EQ(Debug::debuglog.size(), 20u);
  EXPECT_EQ(Debug::debuglog.front(), "2");
  EXPECT_EQ(Debug::debuglog.back(), "21");
  EXPECT_TRUE(Debug::showtest);
  EXPECT_NE(traced.find("Debug_test.cpp:"), std::string::npos) << traced;
  EXPECT_NE(traced.find(": 21\n"), std::string::npos);
}

// A fault met every frame is written out once; the on-screen log still takes each
// call. Messages of one kind that differ only in a number are written once in all.
TEST(Debug, EachTextIsTracedOncePerRunThoughTheLogTakesEveryCall) {
  testing::internal::CaptureStdout();
  for (int i = 0; i < 30; ++i) Debug::log("missing");
  for (int i = 0; i < 30; ++i) Debug::logkind("tiles", "tile " + std::to_string(i));
  Debug::log("tile 7");  // its own text, though its kind was written before
  EXPECT_EQ(tracedmessages(testing::internal::GetCapturedStdout()),
            (std::vector<std::string>{"missing", "tile 0", "tile 7"}));
  ASSERT_EQ(Debug::debuglog.size(), 20u);
  EXPECT_EQ(Debug::debuglog.front(), "tile 11");
  EXPECT_EQ(Debug::debuglog.back(), "tile 7");
}

// A run that meets ever new messages keeps a bounded memory of them: once full, the
// trace output says so once and new messages reach the screen only.
TEST(Debug, TheTraceRemembersAThousandMessagesAndSaysOnceWhenFull) {
  testing::internal::CaptureStdout();
  for (std::size_t i = 0; i < Debug::MAXTRACED; ++i) Debug::log("message " + std::to_string(i));
  Debug::log("new");
  Debug::logkind("tiles", "tile 1");
  Debug::log("newer");
  Debug::log("message 0");  // remembered, so still not written again
  const std::vector<std::string> messages = tracedmessages(testing::internal::GetCapturedStdout());
  ASSERT_EQ(messages.size(), Debug::MAXTRACED + 1);
  EXPECT_EQ(messages[Debug::MAXTRACED - 1], "message 999");
  EXPECT_EQ(messages.back(),
            "warning: Debug has written out 1000 different messages, as many as it remembers; new ones from now on "
            "are shown on screen only.");
  EXPECT_EQ(Debug::traced.size(), Debug::MAXTRACED + 1);
  const std::vector<std::string> newest(Debug::debuglog.end() - 4, Debug::debuglog.end());
  EXPECT_EQ(newest, (std::vector<std::string>{"new", "tile 1", "newer", "message 0"}));
}

TEST(Debug, ValuesAreLoggedAsText) {
  testing::internal::CaptureStdout();
  Debug::log(3.0);
  Debug::log(false);
  Debug::log(nullptr);
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(Debug::debuglog, (std::vector<std::string>{"3", "false", "null"}));
}

TEST(Debug, TestReplacesTheOldestLine) {
  Debug::test("first");
  EXPECT_EQ(Debug::debuglog, std::vector<std::string>{"first"});
  testing::internal::CaptureStdout();
  for (int i = 0; i < 25; ++i) Debug::log(i);
  testing::internal::GetCapturedStdout();
  Debug::test("oldest");
  EXPECT_EQ(Debug::debuglog.size(), 20u);
  EXPECT_EQ(Debug::debuglog.front(), "oldest");
}

namespace {

class Blank : public vantor::SceneBase {
 public:
  void render() override {}
  std::string classname() const override { return "Blank"; }
};

}  // namespace

TEST(Debug, ShowlogDrawsTheNewestLineFirstOutlinedInTheTopLeftCorner) {
  testsupport::ScopedFonts fonts;
  ASSERT_TRUE(bootengine());
  testsupport::resettext();
  Text::set_font("tiny");
  Debug::clearlog();
  testing::internal::CaptureStdout();
  Debug::log("A");
  Debug::log("BB");
  Debug::log("A\nB");  // placed by its own height, 20
  testing::internal::GetCapturedStdout();
  Scene::change<Blank>();
  Gfx::clearcolor = Col::DARKBLUE;
  Core::dorender();
  Gfx::clearcolor = Col::BLACK;
  platform::Pixels p = platform::readpixels(&Gfx::backbuffer->texture());
  Debug::clearlog();
  EXPECT_TRUE(matchesgolden(p, "vantor", "log"));
  // Each entry is placed by its own height: "A\nB" at y = 2, "BB" at (10 + 2) + 2 = 14
  // over its second line, "A" at 2 x (10 + 2) + 2 = 26. Glyphs start a pixel lower.
  auto white = [&](int x, int y) { return p.at(x, y) == 0xFFFFFFFFu; };
  EXPECT_TRUE(white(2, 4) && white(2, 14));  // the two lines of "A\nB"
  EXPECT_TRUE(white(7, 16));                  // the second B of "BB"
  EXPECT_TRUE(white(2, 28));                  // "A"
  EXPECT_EQ(p.at(1, 4), 0xFF000000u) << "outlined in black";
}
