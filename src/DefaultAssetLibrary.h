#pragma once
// The game's asset library, read from the manifest "data/manifest" when it is created:
// every asset's identifier, path and type, for the platform to serve by identifier.
//
// The manifest is a JSON object: "version" (the number 1, else the library stays
// empty), "name", "libraryType", "libraryArgs" (read by nothing), and "assets", a text
// of one record per line, lines separated by "\n", each "id<TAB>path<TAB>type".

#include <string>
#include <vector>

#include "platform/Assets.h"

class DefaultAssetLibrary {
 public:
  static constexpr const char* MANIFEST = "data/manifest";

  DefaultAssetLibrary();

  // Reads the manifest into the library. A failure is a warning on the trace output;
  // the records read before it stay.
  void loadManifest();

  // The records in manifest order; a repeated identifier keeps its first place and
  // takes the later record's path and type.
  const std::vector<platform::assets::Entry>& assets() const { return entries; }

  // Prefix of every path.
  std::string rootPath;

 private:
  void add(platform::assets::Entry entry);

  std::vector<platform::assets::Entry> entries;
};
