/*
 * Cuts text into lines by consuming a view from the front, and lists folder entries by bare name,
 * subfolders included.
 */
#include "corvane/util/Textfiles.h"

#include <algorithm>
#include <filesystem>

namespace corvane::util {

std::vector<std::string> splitlines(std::string_view text) {
  std::vector<std::string> lines;
  while (!text.empty()) {
    const std::size_t end = std::min(text.find('\n'), text.size());
    std::string_view line = text.substr(0, end);
    if (line.ends_with('\r')) line.remove_suffix(1);
    lines.emplace_back(line);
    // Without a line feed, end + 1 would lie past the text, and remove_prefix must not be given
    // more than its size.
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  return lines;
}

std::vector<std::string> listfolder(const std::string& path) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(path)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace corvane::util
