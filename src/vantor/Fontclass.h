#pragma once
// One typeface: a loaded font at one size, with the one text field that draws and
// measures all text in it. Made only by Text, which keeps every typeface.

#include <cstdint>
#include <memory>
#include <string>

#include "vantor/Fontfile.h"
#include "vantor/TextField.h"

namespace vantor {

class Fontclass {
 public:
  // The font must have been loaded into Text's font table under that name.
  Fontclass(const std::string& name, double size);
  virtual ~Fontclass() = default;

  std::unique_ptr<TextField> tf;  // none when the font was never loaded
  std::shared_ptr<Fontfile> fontfile;
  std::string name;
  std::string type;  // "bitmap" or "ttf"
  double size = 0;
  // True: the field sizes itself to its text; false: it wraps at Text::wordwrapwidth.
  bool autosize = true;

  std::int32_t width() { return get_width(); }
  std::int32_t height() { return get_height(); }

  virtual void loadbitmapfont(const std::string& name, double size);
  virtual void updatewidth(bool autosize);
  // The size of the field's text in whole pixels, after applying the sizing rule
  // again so that a new wrap width counts.
  virtual std::int32_t get_width();
  virtual std::int32_t get_height();
};

}  // namespace vantor
