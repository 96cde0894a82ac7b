/*
 * Chooses typefaces, measures and draws text with them, and runs the one-line entry. Font and size
 * together select an index into typeface, and current() turns that index into the object whose
 * text field does the work. Drawing and measuring share that one field, so each call overwrites
 * the text the previous one left there. display fills the field first, then resolves coordinates
 * against its size, then builds the matrix and draws. input only records an entry, and
 * drawstringinput puts it on the target later.
 */
#include "vantor/Text.h"

#include <algorithm>
#include <cmath>

#include "vantor/Col.h"
#include "vantor/Debug.h"
#include "vantor/Gfx.h"
#include "vantor/Input.h"
#include "vantor/Lang.h"
#include "vantor/S.h"

namespace vantor {

std::vector<std::shared_ptr<Fontfile>> Text::fontfile;
std::map<std::string, std::int32_t> Text::fontfileindex;
// Held by pointer, so a typeface keeps its address while the list grows.
std::vector<std::unique_ptr<Fontclass>> Text::typeface;
std::map<std::string, std::int32_t> Text::typefaceindex;
platform::Matrix Text::fontmatrix;
std::int32_t Text::currentindex = -1;
std::string Text::currentfont = "null";
double Text::currentsize = -1;

std::int32_t Text::textalign = Text::LEFT;
double Text::textrotate = 0;
double Text::textrotatexpivot = 0, Text::textrotateypivot = 0;
double Text::tempxpivot = 0, Text::tempypivot = 0;

std::string Text::inputtext;
std::string Text::lastentry;
std::int32_t Text::inputmaxlength = 0;
double Text::input_textxp = 0, Text::input_textyp = 0, Text::input_responsexp = 0, Text::input_responseyp = 0;
std::int32_t Text::input_textcol = 0, Text::input_responsecol = 0;
std::string Text::input_text, Text::input_response;
std::int32_t Text::input_cursorglow = 0;
std::string Text::input_font;
double Text::input_textsize = 0;
std::int32_t Text::input_show = 0;

std::int32_t Text::wordwrapwidth = 0;
double Text::t1 = 0, Text::t2 = 0, Text::t3 = 0;

namespace {

constexpr const char* DEFAULTFACE = "Verdana";
constexpr double SENTINELS = -5000;  // coordinates at or below this are sentinels
constexpr double DEGREES = 3.1415 / 180;
constexpr int CURSORPERIOD = 48;

// Text sizes compare as values; not-a-number counts as the same size as itself, so
// that choosing it twice does not choose it again and again.
bool samesize(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }

}  // namespace

// Leaves the fonts, the alignment, the rotation and any typed text as they are.
void Text::init() {
  input_cursorglow = 0;
  inputmaxlength = 40;
  wordwrapwidth = 0;
}

void Text::defaultfont() { choosedefault(24); }

void Text::choosedefault(double size) {
  addfont(std::nullopt, size);
  setfont(DEFAULTFACE, size);
}

std::string Text::typefacekey(const std::string& name, double size) { return name + "_" + floattostring(size); }

// Loading a font also changes the current size, even for the font already in use. A name loaded
// again maps to the newer entry, while the older one stays in the list so that the other positions
// remain valid.
void Text::addfont(const std::optional<std::string>& name, double size) {
  fontfile.push_back(std::make_shared<Fontfile>(name));
  fontfileindex[name.value_or(DEFAULTFACE)] = static_cast<std::int32_t>(fontfile.size()) - 1;
  changesize(size);
}

void Text::addtypeface(const std::string& name, double size) {
  typeface.push_back(std::make_unique<Fontclass>(name, size));
  typefaceindex[typefacekey(name, size)] = static_cast<std::int32_t>(typeface.size()) - 1;
}

void Text::changesize(double size) {
  if (samesize(size, currentsize)) return;
  // Stored before choosedefault is called, because that comes back here through addfont and
  // setfont. The sizes are then equal and the recursion ends.
  currentsize = size;
  if (currentfont == "null") {
    choosedefault(size);
    return;
  }
  std::string key = typefacekey(currentfont, size);
  if (!typefaceindex.contains(key)) addtypeface(currentfont, size);
  currentindex = typefaceindex[key];
}

void Text::setfont(const std::string& name, double size) {
  if (!fontfileindex.contains(name)) addfont(name, size);
  // A new font first gets a typeface at the size in force, and changesize then moves on to the
  // requested one. Going from size 24 to a new font at size 1 therefore makes two typefaces, at 24
  // and at 1.
  if (name != currentfont) {
    currentfont = name;
    std::string key = typefacekey(name, currentsize);
    if (!typefaceindex.contains(key)) addtypeface(name, currentsize);
    currentindex = typefaceindex[key];
  }
  changesize(size);
}

const std::string& Text::set_font(const std::string& name) {
  // A copy, since the argument may be currentfont itself, as get_font returns it by reference.
  // Apart from "verdana", names are matched with their case.
  std::string chosen = name.empty() || S::lowercase(name) == "verdana" ? DEFAULTFACE : name;
  if (chosen != currentfont) setfont(chosen, 1);
  return currentfont;
}

double Text::set_size(double size) {
  if (!samesize(size, currentsize)) changesize(size);
  return currentsize;
}

Fontclass* Text::current() {
  if (typeface.empty()) choosedefault(24);
  // Also covers the index of -1 that stands until a typeface is chosen.
  if (currentindex < 0 || currentindex >= static_cast<std::int32_t>(typeface.size())) return nullptr;
  Fontclass* t = typeface[static_cast<std::size_t>(currentindex)].get();
  return t->tf ? t : nullptr;
}

std::function<void(double, double, const std::string&, std::int32_t)> Text::ondisplay;

void Text::display(double x, double y, const std::string& text, std::int32_t col) {
  if (text.empty()) return;
  // Called before the typeface is looked up, so the listener hears a text even when there is no
  // field to draw it with.
  if (ondisplay) ondisplay(x, y, text, col);
  Fontclass* t = current();
  if (!t) return;
  TextField& field = *t->tf;
  field.color = col;
  // Text, alignment and wrapping go into the field before alignx and aligny run, because their
  // sentinels measure this same field.
  field.settext(text);
  if (textalign == LEFT) field.sethalign(Halign::left);
  if (textalign == CENTER) field.sethalign(Halign::center);
  if (textalign == RIGHT) field.sethalign(Halign::right);
  t->updatewidth(wordwrapwidth < 1);
  double xp = alignx(x);
  double yp = aligny(y);
  // How far the text is shifted left of x. With CENTER and a text 61 wide this is floor(30.5) =
  // 30, so x = 100 puts the left edge at 70. It is taken after xp because it overwrites t1 to t3.
  double anchorx = aligntextx(text, textalign);

  fontmatrix.identity();
  if (textrotate != 0) {
    tempxpivot = aligntextx(text, textrotatexpivot);
    tempypivot = textrotateypivot != 0 ? aligntexty(text, textrotateypivot) : 0;
    // The pivot is moved to the origin, the text turned, and the pivot moved back, all relative to
    // the text's own corner. The screen position comes last, so it is not rotated.
    fontmatrix.translate(-tempxpivot, -tempypivot);
    fontmatrix.rotate(textrotate * DEGREES);
    fontmatrix.translate(tempxpivot, tempypivot);
  }
  fontmatrix.translate(xp - anchorx, yp);
  if (Gfx::drawto) Gfx::drawto->draw(field, &fontmatrix, 1.0);
  if (t->type == "ttf") Gfx::fillbox(-1, -1, 1, 1, Col::RED);
}

void Text::rotation(double angle, std::int32_t xpivot, std::int32_t ypivot) {
  textrotate = angle;
  textrotatexpivot = xpivot;
  textrotateypivot = ypivot;
}

void Text::wordwrap(double width) {
  // A width of 0 passes without a message and also turns wrapping off.
  if (width < 0) {
    Debug::log("Error: Word wrap width must be a number greater than 0.");
    wordwrapwidth = 0;
    return;
  }
  wordwrapwidth = toint(width);
}

// Leaves the measured text in the shared field, so currentwidth and currentheight describe it
// afterwards.
double Text::width(const std::string& text) {
  Fontclass* t = current();
  if (!t) return 0;
  t->updatewidth(wordwrapwidth < 1);
  t->tf->settext(text);
  return t->width();
}

double Text::height(const std::string& text) {
  Fontclass* t = current();
  if (!t) return 0;
  t->updatewidth(wordwrapwidth < 1);
  t->tf->settext(text);
  return t->height();
}

double Text::currentwidth() {
  Fontclass* t = current();
  return t ? t->tf->width() : 0;
}

double Text::currentheight() {
  Fontclass* t = current();
  return t ? t->tf->height() : 0;
}

// Picks the sentinel with the smallest distance. For RIGHT - 4 = -20004 the distances are 5004 to
// CENTER, 10004 to LEFT and 4 to RIGHT, so the answer is end and t3 = -4 is the offset the caller
// adds.
Text::Anchor Text::anchor(double value) {
  t1 = value - CENTER;
  t2 = value - LEFT;
  t3 = value - RIGHT;
  const double d1 = std::abs(t1), d2 = std::abs(t2), d3 = std::abs(t3);
  if (t1 == 0 || (d1 < d2 && d1 < d3)) return Anchor::middle;
  if (t2 == 0 || (d2 < d1 && d2 < d3)) return Anchor::start;
  return Anchor::end;
}

// Uses the field as it stands, so the text must be set before the call. On a screen 800 wide, a
// text 60 wide at RIGHT - 4 starts at 740 - 4 = 736. The offset is added after rounding, so a
// fractional offset stays fractional.
double Text::alignx(double x) {
  if (x > SENTINELS) return std::floor(x);
  switch (anchor(x)) {
    case Anchor::middle:
      return std::floor(Gfx::screenwidthmid - currentwidth() / 2) + t1;
    case Anchor::start:
      return t2;
    case Anchor::end:
      break;
  }
  return std::floor(Gfx::screenwidth - currentwidth()) + t3;
}

double Text::aligny(double y) {
  if (y > SENTINELS) return std::floor(y);
  switch (anchor(y)) {
    case Anchor::middle:
      return std::floor(Gfx::screenheightmid - currentheight() / 2) + t1;
    case Anchor::start:
      return t2;
    case Anchor::end:
      break;
  }
  return std::floor(Gfx::screenheight - currentheight()) + t3;
}

// Answers a distance within the text, not a screen position, and measures the text itself. Unlike
// alignx it does not round a plain value.
double Text::aligntextx(const std::string& text, double x) {
  if (x > SENTINELS) return x;
  switch (anchor(x)) {
    case Anchor::middle:
      return t1 + std::floor(width(text) * 0.5);
    case Anchor::start:
      return t2;
    case Anchor::end:
      break;
  }
  return t3 + width(text);
}

double Text::aligntexty(const std::string&, double) {
  trace("warning: unimplemented function aligntexty");
  return 0;
}

bool Text::input(double x, double y, const std::string& text, std::int32_t col, std::int32_t responsecol) {
  // Choosing the default face first, when no font is chosen yet, gives the entry a font to remember.
  Fontclass* t = current();
  input_show = 2;
  input_font = currentfont;
  input_textsize = currentsize;
  // Prompt and answer are aligned as one line, so CENTER centres both together. The field is then
  // set to the prompt alone, whose width tells where the answer starts.
  if (t) t->tf->settext(text + inputtext);
  input_textxp = alignx(x);
  input_textyp = aligny(y);
  if (t) t->tf->settext(text);
  input_responsexp = (t ? t->width() : 0) + input_textxp;
  input_responseyp = input_textyp;
  input_text = text;
  // Taken before inputtext is refreshed, so that the answer shown is the one the position was
  // computed with.
  input_response = inputtext;
  input_textcol = col;
  input_responsecol = responsecol;
  inputtext = Input::keybuffer;
  // ENTER on an empty answer gives false and the entry stays open.
  return Input::justpressed(Key::ENTER) && !inputtext.empty();
}

void Text::input_checkfortext() { inputtext = Input::keybuffer; }

std::string Text::getinput() {
  lastentry = inputtext;
  inputtext.clear();
  // The keyboard's buffer is emptied too, or the next input would read the same text again.
  Input::keybuffer.clear();
  input_show = 0;
  return lastentry;
}

void Text::drawstringinput() {
  if (input_show > 0) {
    // The entry's font and size remain the current ones after the draw.
    setfont(input_font, input_textsize);
    input_cursorglow = input_cursorglow >= 95 ? 0 : input_cursorglow + 1;
    display(input_textxp, input_textyp, input_text, input_textcol);
    // The remainder runs from 0 to 47 and the cursor shows from 24 on, that is at 24 to 47 and 72
    // to 95. The length is counted in bytes, and a full answer shows no cursor.
    bool cursor = static_cast<std::int32_t>(input_response.size()) < inputmaxlength &&
                  input_cursorglow % CURSORPERIOD > CURSORPERIOD / 2 - 1;
    display(input_responsexp, input_responseyp, cursor ? input_response + "_" : input_response, input_responsecol);
  }
  // input sets 2 and each drawn frame takes 1 off, so an entry survives one frame without a new
  // input call and is gone in the one after.
  input_show = std::max(input_show - 1, 0);
}

}  // namespace vantor
