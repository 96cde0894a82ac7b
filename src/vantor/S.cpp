/*
 * Stateless text helpers that take a view and return a new value. They work on bytes, and changes
 * of case touch ASCII letters alone; splitting on an empty delimiter is the one place that
 * respects UTF-8 characters. The functions that look for a single character treat a delimiter of
 * any other length as not found and hand back the whole text.
 */
#include "vantor/S.h"

#include <algorithm>
#include <cmath>

namespace vantor {

// The cast keeps bytes above 127 positive, in the range 128 to 255.
int S::asciicode(std::string_view s) { return s.empty() ? 0 : static_cast<unsigned char>(s[0]); }

std::optional<std::string> S::fromascii(int code) {
  if (code < -256 || code > 255) return std::nullopt;
  // Negative codes count back from 256: -1 gives byte 255 and -256 gives byte 0.
  if (code < 0) code += 256;
  return std::string(1, static_cast<char>(code));
}

std::vector<std::string> S::seperate(std::string_view s, std::string_view delimiter) {
  std::vector<std::string> pieces;
  if (delimiter.empty()) {
    // One piece per UTF-8 character: a lead byte starts a piece, continuation bytes join it.
    for (char c : s) {
      // The check for no pieces covers a text that opens with a continuation byte, where back()
      // would have nothing to refer to.
      if ((static_cast<unsigned char>(c) & 0xC0) != 0x80 || pieces.empty()) pieces.emplace_back();
      pieces.back() += c;
    }
    return pieces;
  }
  std::size_t from = 0;
  for (std::size_t at; (at = s.find(delimiter, from)) != std::string_view::npos; from = at + delimiter.size())
    pieces.emplace_back(s.substr(from, at - from));
  // The rest after the last delimiter is added even when empty: "a,,b" gives "a", "" and "b", and
  // "a," gives "a" and "".
  pieces.emplace_back(s.substr(from));
  return pieces;
}

std::string S::uppercase(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return out;
}

std::string S::lowercase(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

int S::positioninstring(std::string_view s, std::string_view sub, int start) {
  if (start < 0) start = 0;
  int length = len(s);
  if (sub.size() == 1) {
    for (int p = start; p < length; ++p)
      if (s[static_cast<std::size_t>(p)] == sub[0]) return p;
    return -1;
  }
  int sublength = len(sub);
  // The bound keeps a match inside the text, so a longer sub gives -1. An empty sub matches at
  // start as long as start is not past the end.
  for (int p = start; p <= length - sublength; ++p)
    if (s.substr(static_cast<std::size_t>(p), sub.size()) == sub) return p;
  return -1;
}

namespace {

// Position of the first (or last) byte equal to a one-character delimiter, npos otherwise.
std::size_t findchar(std::string_view s, std::string_view delimiter, bool last) {
  if (delimiter.size() != 1) return std::string_view::npos;
  return last ? s.rfind(delimiter[0]) : s.find(delimiter[0]);
}

}  // namespace

// For "a.b.c" and "." this gives "a", getbranch() gives "b.c" and getlastbranch() gives "c".
std::string S::getroot(std::string_view s, std::string_view delimiter) {
  auto at = findchar(s, delimiter, false);
  return std::string(at == std::string_view::npos ? s : s.substr(0, at));
}

std::string S::getbranch(std::string_view s, std::string_view delimiter) {
  auto at = findchar(s, delimiter, false);
  return std::string(at == std::string_view::npos ? s : s.substr(at + 1));
}

std::string S::getlastbranch(std::string_view s, std::string_view delimiter) {
  auto at = findchar(s, delimiter, true);
  return std::string(at == std::string_view::npos ? s : s.substr(at + 1));
}

std::string S::removefromstring(std::string_view s, std::string_view sub) {
  if (sub.size() != 1) return std::string(s);
  std::string out;
  for (char c : s)
    if (c != sub[0]) out += c;
  return out;
}

std::string S::reversetext(std::string_view s) { return std::string(s.rbegin(), s.rend()); }

// The replacement may have any length, and its own characters are not searched again.
std::string S::replacechar(std::string_view s, std::string_view ch, std::string_view replacement) {
  if (ch.size() != 1) return std::string(s);
  std::string out;
  for (char c : s) {
    if (c == ch[0])
      out += replacement;
    else
      out += c;
  }
  return out;
}

std::string S::getbetweenbrackets(std::string_view s) {
  while (!s.empty() && s.front() != '(') s.remove_prefix(1);
  while (!s.empty() && s.back() != ')') s.remove_suffix(1);
  // What is left runs from the first opening bracket to the last closing one, so it has at least
  // two characters and the length below cannot be negative. "f(a(b)c)" gives "a(b)c".
  if (s.empty()) return "";
  return slice(s, 1, len(s) - 2);
}

std::string S::trimspaces(std::string_view s) {
  auto dropfront = [&](char c) { while (!s.empty() && s.front() == c) s.remove_prefix(1); };
  auto dropback = [&](char c) { while (!s.empty() && s.back() == c) s.remove_suffix(1); };
  // Spaces go first, then tabs, once each: a space that follows a leading tab stays.
  dropfront(' ');
  dropback(' ');
  dropfront('\t');
  dropback('\t');
  return std::string(s);
}

// A numeric prefix is enough, so "12abc" counts as a number, while the text "nan" does not.
bool S::isnumber(std::string_view s) { return !std::isnan(parsefloat(s)); }

std::string S::slice(std::string_view s, int pos, int length) {
  int total = len(s);
  // A negative position counts from the end, stopping at the start: -3 in "hello" is 2, and -9 is
  // 0.
  if (pos < 0) pos = std::max(0, pos + total);
  if (length < 0) {
    // A negative length has the total added: "hello" from 1 with -2 takes 3 characters, "ell".
    // With -1 it would take 4, which reaches the end, and the result is empty.
    length += total;
    if (pos + length >= total) return "";
  }
  if (length <= 0 || pos >= total) return "";
  return std::string(s.substr(static_cast<std::size_t>(pos), static_cast<std::size_t>(std::min(length, total - pos))));
}

}  // namespace vantor
