/*
 * Setters only mark the layout stale, and the next width, height or render rebuilds it through
 * layout(), so several changes in a row cost one layout. Colour and alpha are read at drawing time
 * and need no new layout.
 */
#include "vantor/TextField.h"

namespace vantor {

TextField::TextField(double width, std::string text, std::string fontname, double fontsize)
    : mText(std::move(text)), mFontname(std::move(fontname)), mFontsize(fontsize), mWidth(width) {}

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
  // libraryseen starts empty, so the first call looks the face up as well. The layout points at
  // the face's glyphs and has to be dropped whenever the face is found anew.
  if (libraryseen != Fontlibrary::generation()) {
    found = Fontlibrary::find(mFontname, mFontsize);
    libraryseen = Fontlibrary::generation();
    laidout = false;
  }
  if (!laidout) {
    std::optional<double> wrapwidth;
    if (mAutosize == Autosize::vertical) wrapwidth = mWidth;
    // Without a face the layout is empty, so the height is 0 and render draws nothing.
    laid = found.face ? laytext(*found.face, found.scale, mText, wrapwidth, mHalign) : Textlayout{};
    laidout = true;
  }
  return laid;
}

void TextField::render(const platform::Matrix& modelview, double parentalpha) const {
  const Textlayout& l = layout();
  if (!found.face) return;
  const platform::Paint paint{static_cast<std::uint32_t>(color) & 0xFFFFFF, parentalpha * alpha};
  for (const Placedglyph& p : l.glyphs) {
    const Glyph& g = *p.glyph;
    // Glyphs without area, such as blanks, take up space in the layout but have nothing to draw.
    const platform::Texture* picture = g.width > 0 && g.height > 0 ? found.face->page(g.page) : nullptr;
    if (!picture) continue;
    // Each corner pairs a scaled position in the field with an unscaled position on the glyph
    // page.
    platform::drawquad({{{{p.x, p.y}, {g.x, g.y}},
                         {{p.x + p.width, p.y}, {g.x + g.width, g.y}},
                         {{p.x, p.y + p.height}, {g.x, g.y + g.height}},
                         {{p.x + p.width, p.y + p.height}, {g.x + g.width, g.y + g.height}}}},
                       modelview, paint, picture);
  }
}

}  // namespace vantor
