// The text and number members of Help. Where a helper means exactly what the
// engine's text helper means, it is that helper.

#include <algorithm>
#include <stdexcept>

#include "corvane/Help.h"
#include "vantor/Random.h"
#include "vantor/S.h"

namespace corvane {

using vantor::S;

namespace {

// Builds "a" to "z" in order, so index 0 is "a" and 25 is "z", the range randomletter draws from.
vantor::Growable<std::string> alphabet() {
  vantor::Growable<std::string> out;
  for (char c = 'a'; c <= 'z'; ++c) out.push(std::string(1, c));
  return out;
}

constexpr const char* smallnumbers[20] = {
    "Zero", "One",    "Two",    "Three",    "Four",     "Five",    "Six",     "Seven",     "Eight",    "Nine",
    "Ten",  "Eleven", "Twelve", "Thirteen", "Fourteen", "Fifteen", "Sixteen", "Seventeen", "Eighteen", "Nineteen",
};
// Indexed by the tens digit. The first two stay empty because number takes everything below 20
// from smallnumbers.
constexpr const char* tensnumbers[10] = {
    "", "", "Twenty", "Thirty", "Forty", "Fifty", "Sixty", "Seventy", "Eighty", "Ninety",
};

constexpr std::string_view base64alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::string decimal(std::int32_t n) { return std::to_string(n); }

std::string joined(std::string head, std::string_view middle, std::string_view tail) {
  head += middle;
  head += tail;
  return head;
}

std::string prefixed(std::string_view prefix, std::int32_t n) { return joined(std::string(prefix), decimal(n), ""); }

}  // namespace

vantor::Growable<std::string> Help::letters = alphabet();

std::string Help::getroot(std::string_view s, std::string_view delimiter) { return S::getroot(s, delimiter); }
std::string Help::getbranch(std::string_view s, std::string_view delimiter) { return S::getbranch(s, delimiter); }
std::string Help::getlastbranch(std::string_view s, std::string_view delimiter) {
  return S::getlastbranch(s, delimiter);
}
bool Help::isinstring(std::string_view s, std::string_view sub) { return S::isinstring(s, sub); }

// Shifts the 1-based start to the helper's 0-based one and the result back again, so a miss of -1
// comes out as 0.
std::int32_t Help::Instr(std::string_view s, std::string_view sub, std::int32_t start) {
  return S::positioninstring(s, sub, std::max(start, 1) - 1) + 1;
}

std::string Help::Mid(std::string_view s, std::int32_t start, std::int32_t length) { return S::mid(s, start, length); }
std::string Help::Left(std::string_view s, std::int32_t length) { return S::left(s, length); }
std::string Help::Right(std::string_view s, std::int32_t length) { return S::right(s, length); }

std::string Help::removefromstring(std::string_view s, std::string_view sub) { return S::removefromstring(s, sub); }
// Two passes, because removefromstring takes out one character at a time and a line may end in
// both.
std::string Help::removenewlines(std::string_view s) { return removefromstring(removefromstring(s, "\n"), "\r"); }
std::string Help::replacechar(std::string_view s, std::string_view ch, std::string_view replacement) {
  return S::replacechar(s, ch, replacement);
}
std::string Help::reversetext(std::string_view s) { return S::reversetext(s); }
std::string Help::trimspaces(std::string_view s) { return S::trimspaces(s); }
std::string Help::getbrackets(std::string_view s) { return S::getbetweenbrackets(s); }
bool Help::isNumber(std::string_view s) { return S::isnumber(s); }

// The last character is replaced whether or not it is a digit: "itemx" becomes "item1", and an
// empty text becomes "1".
std::string Help::stringplusplus(std::string_view s) {
  std::int32_t last = vantor::parseint(S::right(s, 1)).value_or(0);
  return S::removefromright(s, 1) + decimal(last + 1);
}

std::string Help::randomletter(bool capital) {
  std::string letter = letters[vantor::toint(vantor::Random::systemrandom() * 26)];
  return capital ? S::uppercase(letter) : letter;
}

// Each part goes back through number with a smaller value, so the recursion ends and every part
// keeps its capital: 342 gives "Three hundred and Forty Two". Negatives leave first, which keeps
// the table index valid.
std::string Help::number(std::int32_t n) {
  if (n < 0) return "Some";
  if (n < 20) return smallnumbers[n];
  if (n < 100) return n % 10 == 0 ? tensnumbers[n / 10] : joined(tensnumbers[n / 10], " ", number(n % 10));
  if (n < 1000) {
    std::int32_t rest = n % 100;
    return rest == 0 ? joined(number(n / 100), " hundred", "") : joined(number(n / 100), " hundred and ", number(rest));
  }
  std::int32_t rest = n % 1000;
  if (rest == 0) return joined(number(n / 1000), " thousand", "");
  // The comma stands in for "and" when the rest brings its own hundreds: 1105 gives "One thousand,
  // One hundred and Five", 1005 gives "One thousand and Five".
  return joined(number(n / 1000), rest >= 100 ? " thousand, " : " thousand and ", number(rest));
}

std::string Help::twodigits(std::int32_t n) {
  if (n <= 9) return prefixed("0", n);
  if (n <= 99) return decimal(n);
  // Going round again pads the remainder too: 105 leaves 5, which becomes "05".
  return twodigits(n % 100);
}

std::string Help::threedigits(std::int32_t n) {
  if (n <= 9) return prefixed("00", n);
  if (n <= 99) return prefixed("0", n);
  return decimal(n);
}

std::string Help::thousand(std::int32_t n) {
  if (n < 1000) return prefixed("$", n);
  // The lower group is zero-padded to keep its place value: 1005 gives "$1,005".
  if (n < 1000000) return prefixed("$", n / 1000) + "," + threedigits(n % 1000);
  std::int32_t thousands = n / 1000;
  return prefixed("$", thousands / 1000) + "," + threedigits(thousands % 1000) + "," + threedigits(n % 1000);
}

// bits collects bytes from the right and nbits counts those not yet written; older bits above them
// are masked off by 63. "M" is 01001101: 010011 gives "T", the left-over 01 is filled to 010000
// for "Q", and padding makes "TQ==".
std::string Help::encodebase64(std::string_view s) {
  std::string out;
  std::uint32_t bits = 0;
  int nbits = 0;
  // Read as unsigned, since a negative char would set all the higher bits in the OR.
  for (unsigned char byte : s) {
    bits = bits << 8 | byte;
    nbits += 8;
    while (nbits >= 6) {
      nbits -= 6;
      out += base64alphabet[bits >> nbits & 63];
    }
  }
  if (nbits > 0) out += base64alphabet[bits << (6 - nbits) & 63];
  while (out.size() % 4 != 0) out += '=';
  return out;
}

// Reverses encodebase64, taking 6 bits in and giving 8 out. "TQ==" loses its padding, yields 12
// bits, and the first 8 give "M"; the 4 filler bits left at the end are dropped. A "=" before the
// end is outside the alphabet and throws.
std::string Help::decodebase64(std::string_view s) {
  while (!s.empty() && s.back() == '=') s.remove_suffix(1);
  std::string out;
  std::uint32_t bits = 0;
  int nbits = 0;
  for (char c : s) {
    auto value = base64alphabet.find(c);
    if (value == std::string_view::npos) throw std::invalid_argument("Bad character in Base64 text");
    bits = bits << 6 | static_cast<std::uint32_t>(value);
    nbits += 6;
    if (nbits >= 8) {
      nbits -= 8;
      out += static_cast<char>(bits >> nbits & 0xFF);
    }
  }
  return out;
}

}  // namespace corvane
