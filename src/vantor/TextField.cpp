#include "vantor/TextField.h"

#include <array>
#include <vector>

namespace vantor {

TextField::TextField(double width, double height, std::string text, std::string fontname, double fontsize)
    : mText(std::move(text)), mFontname(std::move(fontname)), mFontsize(fontsize), mWidth(width), mHeight(height) {}

void TextField::settext(const std::string& value) {
  if (value == mText) return;
  mText = value;
  changed();
}

void TextField::sethalign(Halign value) {
  if (value == mHalign) return;
  mHalign = value;
  changed();
}

void TextField::setautosize(Autosize value) {
  if (value == mAutosize) return;
  mAutosize = value;
  changed();
}

void TextField::setwidth(double value) {
  if (value == mWidth) return;
  mWidth = value;
  changed();
}

double TextField::width() const {
  const Textlayout& l = layout();
  return mAutosize == Autosize::bothdirections ? l.width : mWidth;
}

double TextField::height() const { return layout().height; }

const Textlayout& TextField::layout() const {
  if (libraryseen != Fontlibrary::generation()) {
    found = Fontlibrary::find(mFontname, mFontsize);
    libraryseen = Fontlibrary::generation();
    laidout = false;
  }
  if (!laidout) {
    std::optional<double> wrapwidth;
    if (mAutosize == Autosize::vertical) wrapwidth = mWidth;
    laid = found.face ? laytext(*found.face, found.scale, mText, wrapwidth, mHalign) : Textlayout{};
    laidout = true;
  }
  return laid;
}

void TextField::render(const platform::Matrix& modelview, double parentalpha) const {
  const Textlayout& l = layout();
  if (!found.face) return;
  const platform::Paint paint{static_cast<std::uint32_t>(color) & 0xFFFFFF, parentalpha * alpha};
  static std::vector<std::array<platform::Vertex, 4>> quads;
  // One batch per run of glyphs cut from the same page.
  for (std::size_t i = 0; i < l.glyphs.size();) {
    const int page = l.glyphs[i].glyph->page;
    quads.clear();
    for (; i < l.glyphs.size() && l.glyphs[i].glyph->page == page; ++i) {
      const Placedglyph& p = l.glyphs[i];
      const Glyph& g = *p.glyph;
      if (g.width <= 0 || g.height <= 0) continue;
      quads.push_back({{{{p.x, p.y}, {g.x, g.y}},
                        {{p.x + p.width, p.y}, {g.x + g.width, g.y}},
                        {{p.x, p.y + p.height}, {g.x, g.y + g.height}},
                        {{p.x + p.width, p.y + p.height}, {g.x + g.width, g.y + g.height}}}});
    }
    const platform::Texture* picture = found.face->page(page);
    if (picture && !quads.empty()) platform::drawquads(quads, modelview, paint, picture);
  }
}

}  // namespace vantor
