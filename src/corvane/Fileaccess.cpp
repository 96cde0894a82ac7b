/*
 * Reads and writes text files under the data root and lists level folders. Results land in shared
 * state: level text in World::levelstring, folder names in directorylisting with their count in
 * directorysize, and script lines go one by one to gamecontrol::Script. Stage, level and script
 * names are checked by isplainname before a path is built from them, while the level text methods
 * take a relative path as given and getfilestring a complete one.
 */
#include "corvane/Fileaccess.h"

#include <filesystem>
#include <fstream>

#include "corvane/World.h"
#include "corvane/util/Textfiles.h"
#include "gamecontrol/Script.h"
#include "vantor/Data.h"

namespace corvane {

std::string Fileaccess::folderoffset;
std::string Fileaccess::filestring;
std::string Fileaccess::currentline;
vantor::Growable<std::string> Fileaccess::rawdirectorylist;
std::int32_t Fileaccess::directorysize = 0;
vantor::Growable<std::string> Fileaccess::directorylisting;
vantor::Growable<std::string> Fileaccess::rawsubdirectorylist;
std::int32_t Fileaccess::subdirectorysize = 0;
vantor::Growable<std::string> Fileaccess::subdirectorylisting;

namespace {

constexpr int LISTINGSLOTS = 2000;

bool isnamechar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

std::string levelfolder(const std::string& stage) {
  return Fileaccess::fullpath(stage.empty() ? "levels/" : "levels/" + stage + "/");
}

}  // namespace

// Entries are pushed, not set, so a second call would lengthen both lists to 4000 slots.
void Fileaccess::init() {
  for (int i = 0; i < LISTINGSLOTS; ++i) {
    directorylisting.push("");
    subdirectorylisting.push("");
  }
  directorysize = subdirectorysize = 0;
}

// An absolute prefix replaces the root when joined.
std::string Fileaccess::fullpath(const std::string& relative) {
  // folderoffset and relative are glued as plain text before the path join, so the offset must
  // bring its own trailing slash: "mods" with "levels/" gives "modslevels/".
  return (std::filesystem::path(vantor::Data::root()) / (folderoffset + relative)).string();
}

bool Fileaccess::isplainname(std::string_view name) {
  if (name.empty()) return false;
  // Neither dots nor slashes pass, so ".." and "a/b" are refused and an accepted name stays a
  // single path component.
  for (char c : name)
    if (!isnamechar(c)) return false;
  return true;
}

bool Fileaccess::islevelname(std::string_view stage, std::string_view level) {
  // An empty stage is allowed and means the levels folder itself; an empty level name is not.
  return (stage.empty() || isplainname(stage)) && isplainname(level);
}

std::optional<std::string> Fileaccess::readtext(const std::string& caller, const std::string& path) {
  vantor::Data::Wholefile file = vantor::Data::readfile(path);
  if (!file.content) {
    // Passing an error code keeps the file test from throwing; a path whose status cannot be
    // determined is reported by the plain trace below.
    std::error_code unknown;
    if (std::filesystem::is_regular_file(path, unknown))
      vantor::Data::saycannotread(path, file.fault);
    else
      vantor::trace(caller + ": cannot read " + path);
  }
  return std::move(file.content);
}

bool Fileaccess::read_levelstring(const std::string& filename) {
  auto content = readtext("Fileaccess.read_levelstring", fullpath(filename));
  if (!content) return false;
  World::levelstring = std::move(*content);
  return true;
}

bool Fileaccess::write_levelstring(const std::string& filename) {
  const std::string path = fullpath(filename);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << World::levelstring;
  // Closing flushes buffered text, so a failure that shows only at that point is still caught by
  // the test below.
  out.close();
  if (!out) {
    vantor::trace("Fileaccess.write_levelstring: cannot write " + path);
    return false;
  }
  return true;
}

void Fileaccess::createdirectory(const std::string& stage, const std::string& name) {
  World::stage = stage;
  if (!islevelname(stage, name)) {
    vantor::trace("Fileaccess.createdirectory: \"" + stage + "\" / \"" + name + "\" is not a plain name; nothing made");
    return;
  }
  filestring = levelfolder(stage) + name;
  // Missing parent folders are made as well, so a new stage needs no call of its own.
  if (!std::filesystem::exists(filestring)) std::filesystem::create_directories(filestring);
}

void Fileaccess::getdirectorylisting(const std::string& stage) {
  World::stage = stage;
  rawdirectorylist.clear();
  directorysize = 0;
  if (!stage.empty() && !isplainname(stage)) {
    vantor::trace("Fileaccess.getdirectorylisting: \"" + stage + "\" is not a plain name; nothing listed");
    return;
  }
  filestring = levelfolder(stage);
  rawdirectorylist = vantor::Growable<std::string>(util::listfolder(filestring));
  directorysize = rawdirectorylist.length();
  // Only the first directorysize slots are overwritten: 5 names after a listing of 8 leave old
  // names in slots 5 to 7, so readers must stop at directorysize.
  for (std::int32_t i = 0; i < directorysize; ++i) directorylisting.set(i, rawdirectorylist[i]);
}

bool Fileaccess::loadscriptfile(const std::string& name) {
  if (!isplainname(name)) {
    vantor::trace("Fileaccess.loadscriptfile: \"" + name + "\" is not a plain name; not found");
    return false;
  }
  auto content = readtext("Fileaccess.loadscriptfile", fullpath("scripts/" + name + ".txt"));
  if (!content) return false;
  for (const std::string& line : util::splitlines(*content)) {
    // Empty lines pass through currentline too, though they never reach the script; after the loop
    // it still holds the last line.
    currentline = line;
    if (!line.empty()) gamecontrol::Script::s(line);
  }
  return true;
}

std::string Fileaccess::getfilestring(const std::string& path) {
  vantor::Data::Wholefile file = vantor::Data::readfile(path);
  // Unlike readtext, an unreadable file throws here, so callers get no empty result to test for.
  if (!file.content) throw std::runtime_error("cannot read " + path + ": " + file.fault);
  std::string joined;
  // Lines are joined with nothing between them: "ab" followed by "cd" gives "abcd".
  for (const std::string& line : util::splitlines(*file.content)) joined += line;
  return joined;
}

}  // namespace corvane
