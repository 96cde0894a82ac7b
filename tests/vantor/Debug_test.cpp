#include "vantor/Debug.h"

#include <gtest/gtest.h>

using namespace vantor;

TEST(Debug, KeepsNewestTwentyAndTracesEach) {
  Debug::clearlog();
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

TEST(Debug, ValuesAreLoggedAsText) {
  Debug::clearlog();
  testing::internal::CaptureStdout();
  Debug::log(3.0);
  Debug::log(false);
  Debug::log(nullptr);
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(Debug::debuglog, (std::vector<std::string>{"3", "false", "null"}));
}

TEST(Debug, TestReplacesTheOldestLine) {
  Debug::clearlog();
  Debug::test("first");
  EXPECT_EQ(Debug::debuglog, std::vector<std::string>{"first"});
  testing::internal::CaptureStdout();
  for (int i = 0; i < 25; ++i) Debug::log(i);
  testing::internal::GetCapturedStdout();
  Debug::test("oldest");
  EXPECT_EQ(Debug::debuglog.size(), 20u);
  EXPECT_EQ(Debug::debuglog.front(), "oldest");
}
