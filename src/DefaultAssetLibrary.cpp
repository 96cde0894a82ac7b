/*
 * Fills the library once, from its constructor: the manifest's text is parsed as JSON, split into
 * records, and each decoded record passes through add, which keeps identifiers unique. A missing
 * manifest or a standard exception on the way ends in a printed warning, so construction goes on
 * with what was added until then.
 */
#include "DefaultAssetLibrary.h"

#include <cstdio>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "vantor/S.h"

using platform::assets::Entry;
using vantor::S;

namespace {

constexpr const char* TAB = "\t";
constexpr const char* NEWLINE = "\n";

void warn(const std::string& message) {
  std::printf("[DefaultAssetLibrary] WARNING: %s\n", message.c_str());
  std::fflush(stdout);
}

// Throws on a wrong field count or an unknown type. The record number counts from 1 and serves the
// error text alone.
Entry decoderecord(const std::string& line, std::size_t number) {
  auto fields = S::split(line, TAB);
  std::string where = "asset record " + std::to_string(number);
  if (fields.size() != 3)
    throw std::runtime_error(where + " has " + std::to_string(fields.size()) + " fields instead of 3");
  auto type = platform::assets::assettype(fields[2]);
  if (!type) throw std::runtime_error(where + " has the unknown type \"" + fields[2] + "\"");
  return Entry{fields[0], fields[1], *type};
}

}  // namespace

DefaultAssetLibrary::DefaultAssetLibrary() { loadManifest(); }

void DefaultAssetLibrary::loadManifest() {
  auto text = platform::assets::readfile(MANIFEST);
  if (!text) {
    warn("Could not load asset manifest (bytes was null)");
    return;
  }
  try {
    auto manifest = nlohmann::json::parse(*text);
    bool versionone = manifest.is_object() && manifest.contains("version") && manifest["version"].is_number() &&
                      manifest["version"] == 1;
    // Another version ends the load without a warning, unlike a parse error.
    if (!versionone) return;
    auto records = manifest.at("assets").get<std::string>();
    // Writers commonly end the last record with a line break; that is not a record.
    if (!records.empty() && records.back() == '\n') records.pop_back();
    if (records.empty()) return;
    auto lines = S::split(records, NEWLINE);
    for (std::size_t i = 0; i < lines.size(); ++i) {
      Entry entry = decoderecord(lines[i], i + 1);
      entry.path = rootPath + entry.path;
      add(std::move(entry));
    }
  } catch (const std::exception& error) {
    warn(std::string("Could not load asset manifest (") + error.what() + ")");
  }
}

void DefaultAssetLibrary::add(Entry entry) {
  // Replacing in place keeps manifest order: identifiers a, b, a give a with the third record's
  // data, then b.
  for (auto& known : entries)
    if (known.id == entry.id) {
      known = std::move(entry);
      return;
    }
  entries.push_back(std::move(entry));
}
