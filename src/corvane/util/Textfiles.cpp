#include "corvane/util/Textfiles.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace corvane::util {

namespace {

// Opening a folder as a file succeeds on some systems; only regular files count.
bool isregularfile(const std::string& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}

}  // namespace

std::optional<std::string> readwholefile(const std::string& path) {
  if (!isregularfile(path)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string content{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) return std::nullopt;
  return content;
}

bool readlines(const std::string& path, const std::function<void(const std::string&)>& take) {
  if (!isregularfile(path)) return false;
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    take(line);
  }
  return !in.bad();
}

std::vector<std::string> listfolder(const std::string& path) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(path)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace corvane::util
