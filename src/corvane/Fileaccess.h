#pragma once
// The few text files of the game: level maps in the map-string format and dialogue
// scripts, one command per line, every path below one folder prefix. A relative
// prefix counts from the game's root, the folder that holds data/ (found beside the
// executable or in the source tree), never from the working directory, so the game
// reads the same files wherever it was started from. The game only
// reads them, and falls back to the built-in copies when a file is missing. Two
// development tools turn the level and script folders into the source of those
// built-in copies.
//
// Level, stage and script names are plain names (letters, digits, "_" and "-"), so
// no name reaches a file outside its folder; any other name counts as not found.
// An empty stage means no stage folder.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "vantor/Lang.h"

namespace corvane {

struct Fileaccess {
  // Empty: the game's root itself. Tests point it at a folder of their own.
  static std::string folderoffset;
  static std::string filestring;
  static std::string currentline;
  static vantor::Growable<std::string> rawdirectorylist;
  static std::int32_t directorysize;
  static vantor::Growable<std::string> directorylisting;
  static vantor::Growable<std::string> rawsubdirectorylist;
  static std::int32_t subdirectorysize;
  static vantor::Growable<std::string> subdirectorylisting;

  static void init();

  // The path the module opens for a name below the prefix.
  static std::string fullpath(const std::string& relative);

  static bool isplainname(std::string_view name);
  static bool islevelname(std::string_view stage, std::string_view level);

  // A file of the game's own, read whole as every file the game reads whole is: only
  // up to the platform's limit (vantor::Data::readfile). One that is there but cannot
  // be read, too large or refused by the system, is damaged data, said once as a
  // damaged asset is; one that is not there, where a built-in copy stands in, is a
  // trace line from the caller named, each time.
  static std::optional<std::string> readtext(const std::string& caller, const std::string& path);

  // The whole file below the prefix into World.levelstring. On failure, readtext's
  // line and false, with levelstring left as it was.
  static bool read_levelstring(const std::string& filename);
  // World.levelstring as the whole file below the prefix, made or replaced.
  static bool write_levelstring(const std::string& filename);
  // Makes levels/[stage/]name with its parents when nothing is there. File-system
  // failures reach the caller as std::filesystem::filesystem_error.
  static void createdirectory(const std::string& stage, const std::string& name);
  // Lists levels/ or levels/stage/, sorted by name. File-system failures reach the
  // caller as std::filesystem::filesystem_error.
  static void getdirectorylisting(const std::string& stage);
  // Hands every non-empty line of scripts/name.txt to Script.s; false, with
  // readtext's line, when the file cannot be read, and then hands on none.
  static bool loadscriptfile(const std::string& name);
  // Every line of the file at path (no prefix added) joined with nothing between.
  // Throws std::runtime_error when the file cannot be read.
  static std::string getfilestring(const std::string& path);

  // Rewrite src/config/Scriptcache.h and src/config/Levelcache.h from the scripts
  // and levels folders. Every copied text is escaped into a valid literal.
  static bool createscriptcache();
  static bool createlevelcache();

  // s as a double-quoted C++ string literal that reads back as exactly s.
  static std::string sourceliteral(std::string_view s);
};

}  // namespace corvane
