#pragma once
// The asset library: every asset the manifest lists, by identifier (exact match;
// case-insensitive search is the engine's job). Files are read from below the asset
// root, the folder that holds data/.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ImageFile.h"
#include "platform/Pixels.h"

namespace platform::assets {

enum class AssetType { Binary, Font, Image, Music, Sound, Template, Text };

// The type a manifest names ("BINARY", "FONT", "IMAGE", "MUSIC", "SOUND", "TEMPLATE",
// "TEXT"); no value for any other text.
std::optional<AssetType> assettype(std::string_view name);

struct Entry {
  std::string id;
  std::string path;  // relative to the asset root
  AssetType type = AssetType::Binary;
};

// The folder this program runs from, as the system names it, or why it cannot.
struct Programfolder {
  std::optional<std::string> folder;
  std::string fault;  // what failed, when there is no folder
};
Programfolder programfolder();
// Tests put their own answer in its place, and an empty function puts the system's
// back; either way the asset root is found anew from it.
void setprogramfolder(std::function<Programfolder()> source);

// The folders that may hold data/ for a program in this folder, in the order they are
// searched. A program run from the folder it was built in reads the source tree; any
// other copy, an installed one above all, reads only the data installed beside it
// (bin/../share/quandrel below an install prefix) and never the tree it was built
// from. No folder when the program's folder is unknown (empty). The working
// directory plays no part, so the game starts from anywhere.
std::vector<std::string> rootcandidates(const std::string& programfolder);
// The same for this program, from programfolder().
std::vector<std::string> rootcandidates();
// The first of the folders that holds a data/ folder; no value when none does.
std::optional<std::string> firstroot(const std::vector<std::string>& candidates);
// The asset root: the first candidate holding data/, else the first candidate; none
// (empty) without a candidate, and then no file is read at all, least of all from
// the working directory.
std::string root();
// Points the library at another tree (tests, tools).
void setroot(const std::string& folder);

// A file below the asset root, read whole. No value when it is missing, unreadable or
// too large (platform/Wholefile.h), and for a path that is absolute or climbs out of
// the root.
std::optional<std::string> readfile(const std::string& relativepath);

// Makes these entries the library, in this order, replacing what it held. Their
// identifiers are unique: the manifest reader settles repeats.
void registerlibrary(std::vector<Entry> entries);

// Identifiers in library order: all of them, or those of one type.
std::vector<std::string> list();
std::vector<std::string> list(AssetType type);
bool exists(const std::string& id);
// The file behind an identifier, as a path the process can open; no value when the
// file is missing or its manifest path is refused. Fonts and sounds are opened by it.
std::optional<std::string> path(const std::string& id);
std::optional<std::string> text(const std::string& id);
// Why the file behind an identifier cannot be read whole: its size
// (platform/Wholefile.h) or the system's reason, such as "Permission denied". It is
// read again to learn it, so ask only once a read has failed. No value for a file
// that reads, or none.
std::optional<std::string> unreadable(const std::string& id);
// The picture of a PNG or JPEG asset; no value when it is missing, cannot be decoded
// or is too large (platform/ImageFile.h).
std::optional<Pixels> image(const std::string& id);
// The size a picture asset's header gives, without decoding it.
std::optional<Imagesize> imagesize(const std::string& id);

}  // namespace platform::assets
