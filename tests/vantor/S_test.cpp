/*
 * Pins the string helpers and the number conversions at their edges: negative and oversized
 * counts, absent delimiters, empty text and bytes beyond ASCII. The calls share no state, so the
 * cases can stand in any order.
 */
#include "vantor/S.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace vantor;

TEST(S, SliceFamily) {
  struct Case {
    std::string got, want;
  } cases[] = {
      {S::letterat("abc", 5), ""},          {S::mid("hello", -1), "o"},          {S::left("abc", 10), "abc"},
      {S::left("abcde", -2), "abc"},        {S::right("abc", 4), "c"},           {S::right("abc", 6), "abc"},
      {S::removefromleft("abc", 3), ""},    {S::removefromleft("abc", 0), "abc"}, {S::removefromright("abc", 3), ""},
      {S::removefromright("abc", 0), "abc"}, {S::removefromright("abcd", 6), "ab"}, {S::mid("abcdef", 2, 3), "cde"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
}

TEST(S, SearchAndBranches) {
  EXPECT_EQ(S::positioninstring("banana", "an"), 1);
  EXPECT_EQ(S::positioninstring("banana", "n", 3), 4);
  // An empty needle is found at the start position as long as that is no greater than the length,
  // here 6.
  EXPECT_EQ(S::positioninstring("banana", "", 6), 6);
  EXPECT_EQ(S::positioninstring("banana", "", 7), -1);
  EXPECT_EQ(S::positioninstring("banana", "b", -4), 0);
  EXPECT_TRUE(S::isinstring("player_move", "_"));
  EXPECT_EQ(S::getroot("move_up", "_"), "move");
  EXPECT_EQ(S::getbranch("a_b_c", "_"), "b_c");
  EXPECT_EQ(S::getlastbranch("font.fnt", "."), "fnt");
  EXPECT_EQ(S::getlastbranch("plain", "."), "plain");
  EXPECT_EQ(S::getroot("a__b", "__"), "a__b");  // multi-character delimiters never match
}

TEST(S, RemoveReplaceAndTrim) {
  EXPECT_EQ(S::removefromstring("a-b-c", "-"), "abc");
  EXPECT_EQ(S::removefromstring("a--b", "--"), "a--b");
  EXPECT_EQ(S::removefromstring("ab", ""), "ab");
  EXPECT_EQ(S::replacechar("a|b|c"), "abc");
  EXPECT_EQ(S::replacechar("a.b", ".", "::"), "a::b");
  EXPECT_EQ(S::trimspaces(" \t x"), " x");
  EXPECT_EQ(S::trimspaces("  x  "), "x");
  EXPECT_EQ(S::trimspaces(" \t "), "");
  // Taken from the first opening bracket to the last closing one, so an inner pair stays in the
  // result.
  EXPECT_EQ(S::getbetweenbrackets("say(hi (you))!"), "hi (you)");
  EXPECT_EQ(S::getbetweenbrackets("none"), "");
  EXPECT_EQ(S::getbetweenbrackets("()"), "");
}

TEST(S, SplitAndCase) {
  using V = std::vector<std::string>;
  EXPECT_EQ(S::split("a,b,,c,", ","), (V{"a", "b", "", "c", ""}));
  EXPECT_EQ(S::split("abc", ";"), (V{"abc"}));
  EXPECT_EQ(S::split("", ","), (V{""}));
  EXPECT_EQ(S::split("", ""), V{});
  // An empty delimiter splits into UTF-8 characters, so the two bytes of the accented letter stay
  // together.
  EXPECT_EQ(S::split("h\xC3\xA9!", ""), (V{"h", "\xC3\xA9", "!"}));
  // The letter after \xA9 must not be a hex digit, or the compiler would read it as part of the
  // escape.
  EXPECT_EQ(S::uppercase("abc\xC3\xA9z"), "ABC\xC3\xA9Z");
  EXPECT_EQ(S::lowercase("ABC"), "abc");
  EXPECT_EQ(S::reversetext("abc"), "cba");
  EXPECT_EQ(S::join(std::vector<double>{1.0, 2.5}, "-"), "1-2.5");
}

TEST(S, CodesAndNumbers) {
  EXPECT_EQ(S::asciicode(""), 0);
  EXPECT_EQ(S::asciicode("A"), 65);
  EXPECT_EQ(S::fromascii(-1), std::string(1, '\xFF'));
  EXPECT_EQ(S::fromascii(256), std::nullopt);
  // A number at the start is enough; what follows it is ignored.
  EXPECT_TRUE(S::isnumber("12abc"));
  EXPECT_FALSE(S::isnumber(""));
  EXPECT_FALSE(S::isnumber("nan"));
  EXPECT_EQ(Convert::toint(3.7), 3);
  EXPECT_EQ(Convert::toint(true), 0);
  EXPECT_EQ(Convert::tostring(nullptr), "null");
  EXPECT_EQ(Convert::tostring(4.0), "4");
  // NaN is unequal even to itself, so this needs isnan and not EXPECT_EQ.
  EXPECT_TRUE(std::isnan(Convert::tofloat(nullptr)));
}
