#include "platform/OutlineFont.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <utility>

#include "SdlState.h"

namespace platform {

namespace {

TTF_Font* font(void* handle) { return static_cast<TTF_Font*>(handle); }

bool ready() {
  static const bool initialised = TTF_Init() == 0;
  return initialised;
}

}  // namespace

OutlineFont::~OutlineFont() {
  if (handle) TTF_CloseFont(font(handle));
}

OutlineFont::OutlineFont(OutlineFont&& other) noexcept : handle(std::exchange(other.handle, nullptr)) {}

OutlineFont& OutlineFont::operator=(OutlineFont&& other) noexcept {
  if (this != &other) {
    if (handle) TTF_CloseFont(font(handle));
    handle = std::exchange(other.handle, nullptr);
  }
  return *this;
}

OutlineFont OutlineFont::open(const std::string& path, int pixelsize) {
  OutlineFont opened;
  if (pixelsize >= 1 && ready()) opened.handle = TTF_OpenFont(path.c_str(), pixelsize);
  return opened;
}

std::string OutlineFont::familyname() const {
  const char* name = handle ? TTF_FontFaceFamilyName(font(handle)) : nullptr;
  return name ? name : "";
}

int OutlineFont::lineskip() const { return handle ? TTF_FontLineSkip(font(handle)) : 0; }

std::optional<OutlineFont::Glyph> OutlineFont::glyph(char32_t codepoint) const {
  if (!handle || !TTF_GlyphIsProvided32(font(handle), codepoint)) return std::nullopt;
  int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
  if (TTF_GlyphMetrics32(font(handle), codepoint, &minx, &maxx, &miny, &maxy, &advance) != 0) return std::nullopt;
  Glyph glyph;
  glyph.advance = advance;
  // The library starts the picture at the pen, or at the glyph's left edge when that
  // lies before the pen.
  glyph.xoffset = std::min(0, minx);
  SDL_Surface* rendered = TTF_RenderGlyph32_Blended(font(handle), codepoint, SDL_Color{255, 255, 255, 255});
  if (rendered) {
    glyph.picture = surfacepixels(rendered).value_or(Pixels{});
    SDL_FreeSurface(rendered);
  }
  return glyph;
}

int OutlineFont::kerning(char32_t first, char32_t second) const {
  return handle ? TTF_GetFontKerningSizeGlyphs32(font(handle), first, second) : 0;
}

}  // namespace platform
