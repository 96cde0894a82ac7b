#pragma once
// The asset manifest: every file of the asset folders with its identifier,
// path and kind, in the JSON form the game's asset library reads.

#include <set>
#include <string>

namespace assetgen {

// Lists the files under <root>/data/graphics and <root>/data/sounds, sorted by
// path; sounds named in `songs` are music, other sounds effects.
std::string buildManifest(const std::string& root, const std::set<std::string>& songs);

}  // namespace assetgen
