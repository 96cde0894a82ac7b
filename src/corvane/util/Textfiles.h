#pragma once
// The file services under the level and script access: whole files, files line by
// line and folder listings.

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace corvane::util {

// The whole content of a regular file; nothing when it cannot be read.
std::optional<std::string> readwholefile(const std::string& path);

// Hands each line to take, in order. A line ends at a line feed, a carriage return
// just before it is dropped, and a last line without a line feed still counts.
// False when the file cannot be opened or a read fails; lines before the failure
// have been handed on.
bool readlines(const std::string& path, const std::function<void(const std::string&)>& take);

// The entry names of a folder, sorted, so generated sources do not depend on the
// file system's order. Throws std::filesystem::filesystem_error.
std::vector<std::string> listfolder(const std::string& path);

}  // namespace corvane::util
