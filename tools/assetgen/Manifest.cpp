/*
 * Walks the asset folders, sorts the relative paths and packs one record per file into a single
 * JSON string. Fields are split by tabs and records by newlines, and the whole text is escaped
 * only once it is complete. A missing asset folder makes the directory walk throw.
 */
#include "Manifest.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <vector>

namespace assetgen {

namespace {

namespace fs = std::filesystem;

const char* const kAssetFolders[] = {"data/graphics", "data/sounds"};

const std::map<std::string, std::string> kTypeByExtension = {
    {".png", "IMAGE"}, {".jpg", "IMAGE"}, {".fnt", "TEXT"}, {".xml", "TEXT"},
    {".txt", "TEXT"},  {".ttf", "FONT"},  {".ogg", "SOUND"},
};

std::string typeOf(const fs::path& file, const std::set<std::string>& songs) {
  // The match is case-sensitive, so ".PNG" would end up as BINARY.
  const auto known = kTypeByExtension.find(file.extension().string());
  const std::string type = known == kTypeByExtension.end() ? "BINARY" : known->second;
  // Only a SOUND can become MUSIC, and songs holds names without folder or extension.
  return type == "SOUND" && songs.count(file.stem().string()) ? "MUSIC" : type;
}

std::string jsonEscaped(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\n') out += "\\n";
    else if (c == '\t') out += "\\t";
    else if (c == '"' || c == '\\') out += std::string("\\") + c;
    else out += c;
  }
  return out;
}

}  // namespace

std::string buildManifest(const std::string& root, const std::set<std::string>& songs) {
  std::vector<std::string> files;
  for (const char* folder : kAssetFolders)
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(root) / folder))
      if (entry.is_regular_file()) files.push_back(fs::relative(entry.path(), root).generic_string());
  // Directory order is unspecified; sorting makes the same files give the same manifest.
  std::sort(files.begin(), files.end());

  std::string records;
  for (const std::string& file : files) {
    if (!records.empty()) records += '\n';
    // The path serves as the identifier too, so it appears twice.
    records += file + '\t' + file + '\t' + typeOf(file, songs);
  }
  return "{\"version\":1,\"name\":\"default\",\"libraryType\":null,\"libraryArgs\":[],\"assets\":\"" +
         jsonEscaped(records) + "\"}\n";
}

}  // namespace assetgen
