#pragma once
// The text services under the level and script access: text split into lines and
// folder listings. The files themselves are read as every file the game reads whole
// is (vantor::Data::readfile).

#include <string>
#include <string_view>
#include <vector>

namespace corvane::util {

// The lines of a text, in order. A line ends at a line feed, a carriage return just
// before it is dropped, and a last line without a line feed still counts.
std::vector<std::string> splitlines(std::string_view text);

// The entry names of a folder, sorted, so generated sources do not depend on the
// file system's order. Throws std::filesystem::filesystem_error.
std::vector<std::string> listfolder(const std::string& path);

}  // namespace corvane::util
