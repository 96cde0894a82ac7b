/*
 * Builds the text field for one loaded font at one size and measures text with it. The constructor
 * looks for the font's record in Text's table; without one no field is made, and width and height
 * read 0. Measuring goes through updatewidth, which sets the field either to fit its text or to
 * wrap.
 */
#include "vantor/Fontclass.h"

#include "vantor/Gfx.h"
#include "vantor/Lang.h"
#include "vantor/Text.h"

namespace vantor {

namespace {

std::shared_ptr<Fontfile> loadedfont(const std::string& name) {
  auto it = Text::fontfileindex.find(name);
  if (it == Text::fontfileindex.end() || it->second < 0 || it->second >= static_cast<int>(Text::fontfile.size()))
    return nullptr;
  return Text::fontfile[static_cast<std::size_t>(it->second)];
}

}  // namespace

Fontclass::Fontclass(const std::string& name, double size) {
  auto record = loadedfont(name);
  if (record) type = record->type;
  // Called from the constructor, this runs Fontclass's own version even when a derived class
  // overrides it.
  if (type == "bitmap" || type == "ttf") loadbitmapfont(name, size);
}

void Fontclass::loadbitmapfont(const std::string& name, double size) {
  this->name = name;
  this->size = size;
  fontfile = loadedfont(name);
  std::string fontname = fontfile ? fontfile->typename_ : "";
  double sizescale = fontfile ? fontfile->sizescale : 1;
  // A font whose sizescale is 16, asked for at size 2, gets a field of font size 32.
  tf = std::make_unique<TextField>(Gfx::screenwidth, "???", fontname, sizescale * size);
  tf->sethalign(Halign::left);
  tf->setautosize(TextField::Autosize::bothdirections);
}

void Fontclass::updatewidth(bool value) {
  autosize = value;
  if (!tf) return;
  if (autosize) {
    tf->setautosize(TextField::Autosize::bothdirections);
  } else {
    tf->setautosize(TextField::Autosize::vertical);
    tf->setwidth(Text::wordwrapwidth);
  }
}

std::int32_t Fontclass::get_width() {
  updatewidth(autosize);
  return tf ? toint(tf->width()) : 0;
}

std::int32_t Fontclass::get_height() {
  updatewidth(autosize);
  return tf ? toint(tf->height()) : 0;
}

}  // namespace vantor
