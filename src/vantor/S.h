#pragma once
// Text helpers of the engine. Texts are byte strings holding UTF-8; lengths and
// positions count bytes.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "vantor/Convert.h"

namespace vantor {

struct S {
  static int asciicode(std::string_view s);
  // No value for a code outside -256..255.
  static std::optional<std::string> fromascii(int code);
  template <class T>
  static std::string join(const std::vector<T>& list, std::string_view separator) {
    std::string out;
    for (std::size_t i = 0; i < list.size(); ++i) {
      if (i) out += separator;
      out += Convert::tostring(list[i]);
    }
    return out;
  }
  static std::vector<std::string> seperate(std::string_view s, std::string_view delimiter);
  static std::vector<std::string> split(std::string_view s, std::string_view delimiter) { return seperate(s, delimiter); }
  static std::string uppercase(std::string_view s);
  static std::string lowercase(std::string_view s);
  // A negative start searches from 0.
  static int positioninstring(std::string_view s, std::string_view sub, int start = 0);
  static bool isinstring(std::string_view s, std::string_view sub) { return positioninstring(s, sub, 0) != -1; }
  static std::string getroot(std::string_view s, std::string_view delimiter);
  static std::string getbranch(std::string_view s, std::string_view delimiter);
  static std::string getlastbranch(std::string_view s, std::string_view delimiter);
  // Only a one-character sub is removed; any other sub leaves s unchanged.
  static std::string removefromstring(std::string_view s, std::string_view sub);
  static std::string letterat(std::string_view s, int position = 0) { return slice(s, position, 1); }
  static std::string mid(std::string_view s, int start = 0, int length = 1) { return slice(s, start, length); }
  static std::string left(std::string_view s, int length = 1) { return slice(s, 0, length); }
  static std::string right(std::string_view s, int length = 1) { return slice(s, len(s) - length, length); }
  static std::string removefromleft(std::string_view s, int length = 1) { return slice(s, length, len(s) - length); }
  static std::string removefromright(std::string_view s, int length = 1) { return slice(s, 0, len(s) - length); }
  static std::string reversetext(std::string_view s);
  static std::string replacechar(std::string_view s, std::string_view ch = "|", std::string_view replacement = "");
  static std::string getbetweenbrackets(std::string_view s);
  static std::string trimspaces(std::string_view s);
  static bool isnumber(std::string_view s);

  // The shared slice rule: negative positions count from the end, a negative length
  // leaves that many bytes off the end.
  static std::string slice(std::string_view s, int pos, int len);

 private:
  static int len(std::string_view s) { return static_cast<int>(s.size()); }
};

}  // namespace vantor
