#include "vantor/Fontfile.h"

#include <algorithm>

#include "platform/OutlineFont.h"
#include "vantor/Data.h"
#include "vantor/Debug.h"
#include "vantor/Fontlibrary.h"
#include "vantor/Gfx.h"
#include "vantor/Lang.h"
#include "vantor/S.h"

namespace vantor {

namespace {

std::string fontpath(const std::string& name) { return "data/graphics/fonts/" + name + "/" + name; }

// The family an outline font file gives; no value when the file is no font.
std::optional<std::string> familyof(const std::string& path) {
  platform::OutlineFont opened = platform::OutlineFont::open(path, 12);
  return opened ? std::optional(opened.familyname()) : std::nullopt;
}

// The pixels of a page that is already a loaded picture (a piece of a texture
// atlas, or an image loaded under that name), drawn into a picture of its own.
std::optional<platform::Pixels> loadedpage(const std::string& key) {
  if (!Gfx::imageindex.contains(key)) return std::nullopt;
  auto texture = Gfx::starlingassets.getTexture(key);
  if (!texture) return std::nullopt;
  shapes::RenderTexture copy(toint(texture->width()), toint(texture->height()));
  platform::Matrix identity;
  copy.draw(shapes::Image(texture), &identity);
  return platform::readpixels(&copy.texture());
}

// Glyphs of the loaded page that meet the test.
template <class Test>
long glyphsofpage(const platform::BitmapFontDescription& font, Test test) {
  return std::count_if(font.chars.begin(), font.chars.end(),
                       [&](const platform::BitmapGlyph& g) { return g.page == 0 && test(g); });
}

// Glyphs whose region does not lie wholly on the page's picture: the page's text would
// draw them blank or cut.
long glyphsoffpage(const platform::BitmapFontDescription& font, const platform::Pixels& page) {
  return glyphsofpage(font, [&](const platform::BitmapGlyph& g) {
    return g.x < 0 || g.y < 0 || g.x + g.width > page.width || g.y + g.height > page.height;
  });
}

// Glyphs whose region has a negative width or height: there is no such region to cut.
long glyphsofnegativesize(const platform::BitmapFontDescription& font) {
  return glyphsofpage(font, [](const platform::BitmapGlyph& g) { return g.width < 0 || g.height < 0; });
}

}  // namespace

Fontfile::Fontfile(const std::optional<std::string>& name) {
  if (!name) {
    // The default face: the font library draws the name "Verdana" with the shipped file.
    type = "ttf";
    filename = "";
    typename_ = "Verdana";
    Fontlibrary::checkdefault();
    return;
  }
  const std::string description = fontpath(*name) + ".fnt";
  if (Data::assetexists(description))
    loadbitmap(*name, Data::gettextasset(description));
  else
    loadoutline(*name);
}

void Fontfile::loadbitmap(const std::string& name, const std::optional<std::string>& description) {
  type = "bitmap";
  platform::BitmapFontReading reading = platform::readbitmapfont(description ? *description : std::string_view());
  if (!reading.ok) {
    if (description || !Data::saidunreadable(fontpath(name) + ".fnt"))
      Debug::log("ERROR: Bitmap font XML file \"" + name + ".fnt\" cannot be read: " + reading.error + ".");
    sizescale = 0;
    return;
  }
  fontxml = std::move(reading.font);
  typename_ = fontxml->face;
  std::optional<std::string> file = fontxml->pages.empty() ? std::nullopt : fontxml->pages.front();
  if (!file) Debug::log("ERROR: Bitmap font XML file \"" + name + ".fnt\" does not reference a .png file.");
  pngname = file.value_or("");
  if (S::right(pngname, 4) == ".png") pngname = S::removefromright(pngname, 4);
  sizescale = parseint(fontxml->size).value_or(0);
  if (!file) return;

  const std::string page = "data/graphics/fonts/" + name + "/" + pngname + ".png";
  auto picture = loadedpage("fonts/" + name + "/" + pngname);
  if (!picture) picture = Data::getgraphicsasset(page);
  if (!picture) {
    if (!Data::assetexists(page))
      Debug::log("ERROR: Bitmap font \"" + name + "\" cannot find its page \"" + page + "\".");
    else if (!Gfx::refusedastoolarge(page))
      Debug::log("ERROR: Bitmap font \"" + name + "\" cannot read its page \"" + page + "\".");
    return;
  }
  if (long astray = glyphsoffpage(*fontxml, *picture))
    Debug::log("ERROR: Bitmap font XML file \"" + name + ".fnt\" places " + std::to_string(astray) +
               " glyphs outside its page \"" + page + "\" of " + std::to_string(picture->width) + " x " +
               std::to_string(picture->height) + " pixels.");
  if (long negative = glyphsofnegativesize(*fontxml))
    Debug::log("ERROR: Bitmap font XML file \"" + name + ".fnt\" gives " + std::to_string(negative) +
               " glyphs a negative width or height.");
  fonttex = std::make_shared<Fontpage>(std::move(*picture));
  bitmapfont = std::make_shared<BitmapFace>(*fontxml, fonttex, sizescale);
  // A font without a face cannot be found by name; its text draws in the default face.
  if (!typename_.empty()) Fontlibrary::registerbitmapfont(bitmapfont);
}

void Fontfile::loadoutline(const std::string& name) {
  type = "ttf";
  filename = fontpath(name) + ".ttf";
  auto path = Data::getfontasset(*filename);
  auto family = path ? familyof(*path) : std::nullopt;
  if (!family) {
    Debug::log("ERROR: Cannot set font to \"" + name + "\", no TTF or Bitmap Font found.");
    return;
  }
  font = path;
  typename_ = *family;
  if (!typename_.empty()) Fontlibrary::registeroutlinefont(typename_, *path);
}

}  // namespace vantor
