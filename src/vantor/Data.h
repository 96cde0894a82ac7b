#pragma once
// Stored things: assets found by identifier without regard to case, text files, blank
// integer tables and named save data.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/ImageFile.h"
#include "platform/Pixels.h"
#include "platform/SaveStore.h"
#include "platform/Wholefile.h"

namespace vantor {

struct Data {
  using SaveValue = platform::savestore::Value;
  using Wholefile = platform::Wholefile;

  static constexpr const char* DEFAULTSAVEFILE = "vantorgame";

  // The asset library's identifiers as listed at start-up, and the same lower-cased.
  static std::vector<std::string> embeddedassets_original;
  static std::vector<std::string> embeddedassets;
  static std::string _savefile;
  // The open save store's pairs, as held in memory; its name is _savefile.
  static std::optional<platform::savestore::Entries> so;
  // The pairs set since the open store was last written: each save writes them over
  // the store as it is on disk then, so that another process's pairs stay.
  static platform::savestore::Entries unsaved;

  static void initassets();
  // The game's root, the folder holding data/; the game's own files are read below it.
  static std::string root();
  // A listed asset whose file is there: one removed after the library was listed is
  // as absent as one never listed, so that its loader says it cannot find it.
  static bool assetexists(const std::string& name);
  static bool assetexists_infolder(const std::string& folder, const std::string& name);
  static std::optional<platform::Pixels> getgraphicsasset(const std::string& name);
  // The size a picture's header claims, read without decoding the picture.
  static std::optional<platform::Imagesize> getgraphicssize(const std::string& name);
  // Fonts and sounds are handed on as the file the platform opens.
  static std::optional<std::string> getfontasset(const std::string& name);
  static std::optional<std::string> getsoundasset(const std::string& name);
  static std::optional<std::string> gettextasset(const std::string& name);
  // Whether the file of this name is there but cannot be read whole, for its size
  // (platform/Wholefile.h) or the system's reason; if so, says so once, naming the
  // file and why, in place of what its loader says of a file it cannot read.
  static bool saidunreadable(const std::string& name);
  // The line, written once, of a file that is there but cannot be read whole.
  static void saycannotread(const std::string& name, const std::string& fault);
  // The game's own files that are no assets (levels, dialogue scripts) are read as
  // assets are: whole, and only up to the platform's limit.
  static Wholefile readfile(const std::string& path);

  // The lines of "data/text/" + name + ".txt", found by its exact identifier.
  static std::vector<std::string> loadtext(const std::string& name);

  // width lists of height zeros, indexed [x][y].
  static std::vector<std::vector<std::int32_t>> blank2darray(std::int32_t width, std::int32_t height);

  static const std::string& savefile() { return _savefile; }
  static void setsavefile(const std::string& name);
  static void changesavefile(const std::string& name);
  static void save(const std::string& key, const SaveValue& value);
  static std::optional<SaveValue> load(const std::string& key);
  static void deletesave(const std::string& name = DEFAULTSAVEFILE);

 private:
  static void openstore(const std::string& name);
  static void opendefaultstore();
};

}  // namespace vantor
