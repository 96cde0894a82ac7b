/*
 * Checks the text helpers: cutting and searching strings, cleaning them, writing numbers as words
 * or padded digits, base64, and random letters. Most tests are tables of calls with the text
 * expected from them, handed to expectall. Many rows pin down edge cases such as a missing
 * separator, an empty text, a negative number or leftover bits, so changing a helper means
 * checking its rows first. The random letters are tested by what a long run of draws contains.
 */
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>

#include "corvane/Help.h"
#include "corvane/Rand.h"

using corvane::Help;

namespace {

// got is computed while the table is built, so the calls of a table have all run before its first
// comparison.
struct Case {
  std::string got, want;
};

void expectall(std::initializer_list<Case> cases) {
  int row = 0;
  for (const auto& c : cases) EXPECT_EQ(c.got, c.want) << "row " << row++;
}

}  // namespace

TEST(Help, CuttingSearchingAndSlicing) {
  // Mid counts positions from 0, so 1 and 3 give "ell", while Instr below counts from 1 and keeps
  // 0 for "not found". Without the separator, root and branch are both the whole text. With
  // several separators the branch starts after the first and the last branch after the last.
  expectall({
      {Help::getroot("move_up", "_"), "move"},
      {Help::getbranch("move_up", "_"), "up"},
      {Help::getroot("wait", "_"), "wait"},
      {Help::getbranch("wait", "_"), "wait"},
      {Help::getlastbranch("a_b_c", "_"), "c"},
      {Help::getbranch("a_b_c", "_"), "b_c"},
      {Help::getroot("a__b", "__"), "a__b"},
      {Help::getroot("", "_"), ""},
      {Help::Mid("hello", 1, 3), "ell"},
      {Help::Mid("hello"), "h"},
      {Help::Right("hello", 2), "lo"},
      {Help::Right("abc", 5), "bc"},
      {Help::Left("abc", 5), "abc"},
      {Help::Left("abc"), "a"},
  });
  // The third argument of Instr is the position where the search starts, itself included: from 4,
  // the second l of "hello" is found at 4. The bool of isinstring becomes 1 or 0 and so fits the
  // same table.
  struct Search {
    std::int32_t got, want;
  } searches[] = {
      {Help::Instr("hello", "l"), 3},          {Help::Instr("hello", "l", 4), 4},
      {Help::Instr("hello", "z"), 0},          {Help::Instr("hello", "lo"), 4},
      {Help::Instr("hello", "h", 0), 1},       {Help::isinstring("floor_a", "_"), true},
      {Help::isinstring("floor", "_"), false},
  };
  for (auto s : searches) EXPECT_EQ(s.got, s.want);
}

TEST(Help, RemovingTrimmingAndBrackets) {
  // getbrackets reaches from the first opening bracket to the last closing one, which is why two
  // pairs give "b)c(d"; when the closing one comes first the answer is empty.
  expectall({
      {Help::removenewlines("a\n\rb"), "ab"},
      {Help::removefromstring("a-b-c", "-"), "abc"},
      {Help::removefromstring("a--b", "--"), "a--b"},  // only one character is ever removed
      {Help::removefromstring("ab", ""), "ab"},
      {Help::replacechar("a|b|c"), "abc"},
      {Help::replacechar("a.b", ".", "-"), "a-b"},
      {Help::replacechar("a..b", "..", "-"), "a..b"},
      {Help::reversetext("abc"), "cba"},
      {Help::trimspaces("  x  "), "x"},
      {Help::trimspaces("\t x"), " x"},
      {Help::trimspaces(" \t "), ""},
      {Help::getbrackets("say(hello)"), "hello"},
      {Help::getbrackets("a(b)c(d)e"), "b)c(d"},
      {Help::getbrackets("a)b(c"), ""},
  });
}

TEST(Help, StringplusplusAndIsNumber) {
  // The last character is counted up as a digit: 9 becomes 10 and lengthens the text, and a
  // character that is no digit gives way to 1.
  expectall({
      {Help::stringplusplus("item3"), "item4"},
      {Help::stringplusplus("item9"), "item10"},
      {Help::stringplusplus("itemx"), "item1"},
      {Help::stringplusplus(""), "1"},
  });
  // A text passes when it begins with a number, so "12abc" is accepted and a lone minus sign is
  // not.
  for (const char* yes : {"12", " 3.5", "12abc", "-4e2"}) EXPECT_TRUE(Help::isNumber(yes)) << yes;
  for (const char* no : {"abc", "", "-"}) EXPECT_FALSE(Help::isNumber(no)) << no;
}

TEST(Help, NumberWords) {
  // Thousands are the largest unit, so 2000000 is worded as 2000 thousands. A comma stands before
  // hundreds, "and" before what is below a hundred, and a negative number has no words of its own.
  expectall({
      {Help::number(0), "Zero"},
      {Help::number(13), "Thirteen"},
      {Help::number(20), "Twenty"},
      {Help::number(21), "Twenty One"},
      {Help::number(42), "Forty Two"},
      {Help::number(100), "One hundred"},
      {Help::number(115), "One hundred and Fifteen"},
      {Help::number(1000), "One thousand"},
      {Help::number(1005), "One thousand and Five"},
      {Help::number(1234), "One thousand, Two hundred and Thirty Four"},
      {Help::number(2000000), "Two thousand thousand"},
      {Help::number(-1), "Some"},
  });
}

TEST(Help, PaddedAndMoneyNumbers) {
  // twodigits keeps the last two digits, 105 giving 05, while threedigits pads but does not cut.
  // Grouping in thousand ends at the millions, so 2000000005 keeps 2000 together, and a negative
  // amount is not grouped.
  expectall({
      {Help::twodigits(7), "07"},
      {Help::twodigits(42), "42"},
      {Help::twodigits(100), "00"},
      {Help::twodigits(105), "05"},
      {Help::twodigits(-5), "0-5"},
      {Help::threedigits(7), "007"},
      {Help::threedigits(42), "042"},
      {Help::threedigits(1234), "1234"},
      {Help::thousand(999), "$999"},
      {Help::thousand(1000), "$1,000"},
      {Help::thousand(5000), "$5,000"},
      {Help::thousand(1000000), "$1,000,000"},
      {Help::thousand(1234567), "$1,234,567"},
      {Help::thousand(-5000), "$-5000"},
      {Help::thousand(2000000005), "$2000,000,005"},
  });
}

TEST(Help, Base64BothWays) {
  // The bytes FF FE split into the six-bit values 63, 63 and 56, written //4, with one = to fill
  // the group.
  expectall({
      {Help::encodebase64("abc"), "YWJj"},
      {Help::encodebase64("ab"), "YWI="},
      {Help::encodebase64("a"), "YQ=="},
      {Help::encodebase64(""), ""},
      {Help::encodebase64("\xFF\xFE"), "//4="},
      {Help::decodebase64("YWI="), "ab"},
      {Help::decodebase64("YWJj"), "abc"},
      {Help::decodebase64("YQ"), "a"},  // leftover bits dropped
      {Help::decodebase64("//4="), "\xFF\xFE"},
      {Help::decodebase64("w6k="), "\xC3\xA9"},
  });
}

TEST(Help, Decodebase64RejectsCharactersOutsideTheAlphabet) {
  // A = in the middle is refused although it is accepted at the end. The byte 80 is negative where
  // char is signed, so it must not be used as a table index unconverted.
  for (const char* bad : {"YW J", "YW=J", "YW-J", "Y\x80"})
    EXPECT_THROW(Help::decodebase64(bad), std::invalid_argument) << bad;
}

TEST(Help, RandomletterUsesTheSystemSourceNotRand) {
  corvane::Rand::setseed(5);
  std::set<std::string> small, capital;
  // With 2000 even draws the chance of missing one of 26 letters is negligible, so the size checks
  // below do not fail by chance.
  for (int i = 0; i < 2000; ++i) {
    small.insert(Help::randomletter());
    capital.insert(Help::randomletter(true));
  }
  EXPECT_EQ(small.size(), 26u);
  EXPECT_EQ(*small.begin(), "a");
  EXPECT_EQ(*capital.rbegin(), "Z");
  EXPECT_EQ(capital.size(), 26u);
  EXPECT_EQ(corvane::Rand::seed, 5);
}
