#include "vantor/Fontlibrary.h"

#include <cmath>

#include "vantor/Data.h"
#include "vantor/Debug.h"

namespace vantor {

std::map<std::string, std::shared_ptr<BitmapFace>> Fontlibrary::bitmapfonts;
std::map<std::string, std::string> Fontlibrary::outlinefonts;
std::map<std::pair<std::string, int>, std::unique_ptr<OutlineFace>> Fontlibrary::opened;
std::set<std::string> Fontlibrary::unreadable;
bool Fontlibrary::defaultreported = false;
unsigned Fontlibrary::changes = 0;

namespace {

// Outline glyphs are rendered no larger than this; bigger text scales them up, so a
// huge size cannot ask for pictures that fill the memory.
constexpr int LARGESTPIXELS = 512;
// The size the default face is first drawn at.
constexpr int DEFAULTPIXELS = 24;

}  // namespace

void Fontlibrary::registerbitmapfont(std::shared_ptr<BitmapFace> font) {
  std::string name = font->name;
  bitmapfonts[name] = std::move(font);
  ++changes;
}

void Fontlibrary::registeroutlinefont(const std::string& family, const std::string& path) {
  outlinefonts[family] = path;
  ++changes;
}

void Fontlibrary::reset() {
  bitmapfonts.clear();
  outlinefonts.clear();
  opened.clear();
  unreadable.clear();
  defaultreported = false;
  ++changes;
}

void Fontlibrary::checkdefault() {
  // A missing file is reported by the first text drawn in it.
  if (auto path = Data::getfontasset(DEFAULTFILE)) outline(*path, DEFAULTPIXELS);
}

Fontlibrary::Found Fontlibrary::find(const std::string& name, double fontsize) {
  if (auto bitmap = bitmapfonts.find(name); bitmap != bitmapfonts.end()) {
    const BitmapFace& face = *bitmap->second;
    // Without a usable size either way the glyphs stay as the page holds them.
    bool scalable = face.size > 0 && fontsize > 0;
    return {bitmap->second.get(), scalable ? fontsize / face.size : 1.0};
  }
  if (auto family = outlinefonts.find(name); family != outlinefonts.end()) return outline(family->second, fontsize);
  auto fallback = defaultpath();
  return fallback ? outline(*fallback, fontsize) : Found{};
}

Fontlibrary::Found Fontlibrary::outline(const std::string& path, double fontsize) {
  if (!(std::round(fontsize) >= 1)) return {};
  int pixels = fontsize > LARGESTPIXELS ? LARGESTPIXELS : static_cast<int>(std::lround(fontsize));
  auto [it, added] = opened.try_emplace({path, pixels});
  if (added) {
    platform::OutlineFont font = platform::OutlineFont::open(path, pixels);
    if (font)
      it->second = std::make_unique<OutlineFace>(std::move(font));
    else if (unreadable.insert(path).second)
      Debug::log("ERROR: Cannot read the font file \"" + path + "\".");
  }
  return {it->second.get(), fontsize > LARGESTPIXELS ? fontsize / LARGESTPIXELS : 1.0};
}

std::optional<std::string> Fontlibrary::defaultpath() {
  auto path = Data::getfontasset(DEFAULTFILE);
  if (!path && !defaultreported) {
    defaultreported = true;
    Debug::log(std::string("ERROR: Cannot find the default font \"") + DEFAULTFILE + "\".");
  }
  return path;
}

}  // namespace vantor
