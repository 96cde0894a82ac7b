#pragma once
// A field of text drawn in one named font at one font size: it lays its text out
// (Textlayout) in the face the font library finds for the name, and draws the glyphs
// tinted in its colour. Sized to its text in both directions, or to a set width
// with its height following the wrapped lines.

#include <cstdint>
#include <optional>
#include <string>

#include "platform/Geometry.h"
#include "vantor/Fontlibrary.h"
#include "vantor/Textlayout.h"
#include "vantor/shapes/DisplayObject.h"

namespace vantor {

class TextField : public shapes::DisplayObject {
 public:
  enum class Autosize { bothdirections, vertical };

  // Starts sized to its text in both directions.
  TextField(double width, std::string text, std::string fontname, double fontsize);

  const std::string& text() const { return mText; }
  void settext(const std::string& value);
  std::int32_t color = 0;  // 0xRRGGBB
  Halign halign() const { return mHalign; }
  void sethalign(Halign value);
  Autosize autosize() const { return mAutosize; }
  void setautosize(Autosize value);
  const std::string& fontname() const { return mFontname; }
  double fontsize() const { return mFontsize; }

  // Setting the width matters while the field sizes itself vertically.
  void setwidth(double value);
  double width() const;
  double height() const;

  void render(const platform::Matrix& modelview, double parentalpha) const override;

 private:
  const Textlayout& layout() const;
  void changed() { laidout = false; }

  std::string mText;
  std::string mFontname;
  double mFontsize;
  Halign mHalign = Halign::left;
  Autosize mAutosize = Autosize::bothdirections;
  double mWidth;

  // The layout of the text as it stands, made when first needed.
  mutable bool laidout = false;
  mutable std::optional<unsigned> libraryseen;  // the library's generation when the face was found
  mutable Fontlibrary::Found found;
  mutable Textlayout laid;
};

}  // namespace vantor
