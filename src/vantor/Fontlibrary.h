#pragma once
// The fonts text fields find by name: bitmap fonts under their face, outline fonts
// under their family name, and the default face for every other name, so that text
// always draws. The default face "Verdana" is the outline font shipped in the
// assets at DEFAULTFILE.

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "vantor/BitmapFace.h"
#include "vantor/OutlineFace.h"

namespace vantor {

struct Fontlibrary {
  static constexpr const char* DEFAULTFILE = "data/graphics/fonts/verdana/verdana.ttf";

  // A later font of the same name takes the place of the earlier one.
  static void registerbitmapfont(std::shared_ptr<BitmapFace> font);
  static void registeroutlinefont(const std::string& family, const std::string& path);

  struct Found {
    Fontface* face = nullptr;  // null: nothing can draw it
    double scale = 1;          // from the face's pixels to the text's
  };
  // Opens the default face's file, so that a damaged one is reported as the fonts
  // load: the title never draws in it, and text would otherwise find out only when
  // it first does.
  static void checkdefault();
  // The face that text in the named font at that font size is drawn with.
  static Found find(const std::string& name, double fontsize);
  // Changes whenever a registration does, so that text fields find their face again.
  static unsigned generation() { return changes; }
  // Forgets every font and every fault reported, as at start-up; the generation
  // moves on, so that no text field keeps a face this lets go of.
  static void reset();

 private:
  static Found outline(const std::string& path, double fontsize);
  static std::optional<std::string> defaultpath();

  static std::map<std::string, std::shared_ptr<BitmapFace>> bitmapfonts;
  static std::map<std::string, std::string> outlinefonts;  // family to file
  static std::map<std::pair<std::string, int>, std::unique_ptr<OutlineFace>> opened;  // by file and pixel size
  static std::set<std::string> unreadable;  // files reported, once each whatever the size
  static bool defaultreported;  // the default face's file was found missing
  static unsigned changes;
};

}  // namespace vantor
