#pragma once
// Text drawing and measuring. Fonts are loaded by name on first use and kept; a
// typeface is a font at one size. The current font and size, the alignment, the
// rotation and the word-wrap width are settings that stay in force until changed,
// and every draw goes at once into the drawing target Gfx::drawto. Also a one-line
// text entry that shows a prompt and what is typed on the keyboard.
//
// Coordinates at or below -5000 are a sentinel plus an offset: LEFT (TOP) -10000,
// CENTER -15000, RIGHT (BOTTOM) -20000, the nearest one counting (halfway counts as
// RIGHT). So RIGHT - 4 puts the text's right edge 4 pixels in from the screen's.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Geometry.h"
#include "vantor/Fontclass.h"
#include "vantor/Fontfile.h"

namespace vantor {

struct Text {
  static constexpr std::int32_t LEFT = -10000;
  static constexpr std::int32_t RIGHT = -20000;
  static constexpr std::int32_t TOP = -10000;
  static constexpr std::int32_t BOTTOM = -20000;
  static constexpr std::int32_t CENTER = -15000;

  // Every loaded font file in loading order, and font name to position (the default
  // face under "Verdana").
  static std::vector<std::shared_ptr<Fontfile>> fontfile;
  static std::map<std::string, std::int32_t> fontfileindex;
  // Every typeface, and the key name + "_" + size to position.
  static std::vector<std::unique_ptr<Fontclass>> typeface;
  static std::map<std::string, std::int32_t> typefaceindex;
  static platform::Matrix fontmatrix;  // the one transform every draw uses
  static std::int32_t currentindex;    // the typeface in use
  static std::string currentfont;      // "null" until a font is chosen
  static double currentsize;

  static std::int32_t textalign;  // where x lies on the text: LEFT, CENTER or RIGHT
  static double textrotate;       // degrees, clockwise on the screen
  static double textrotatexpivot, textrotateypivot;
  static double tempxpivot, tempypivot;  // the pivot of the rotated draw in progress

  // The text entry.
  static std::string inputtext;  // the typed text as last read from the keyboard
  static std::string lastentry;  // what the last getinput took
  static std::int32_t inputmaxlength;  // most characters the keyboard's buffer accepts
  static double input_textxp, input_textyp, input_responsexp, input_responseyp;
  static std::int32_t input_textcol, input_responsecol;
  static std::string input_text, input_response;
  static std::int32_t input_cursorglow;  // 0 to 95; the cursor shows in the upper half of every 48
  static std::string input_font;
  static double input_textsize;
  static std::int32_t input_show;  // the entry is drawn while this is above 0

  static std::int32_t wordwrapwidth;  // below 1: no wrapping
  // The last aligned value minus CENTER, minus LEFT and minus RIGHT.
  static double t1, t2, t3;

  // Each time the logical screen size is set.
  static void init();
  // Once at start-up: the default face at size 24.
  static void defaultfont();

  static void setfont(const std::string& name, double size = 1);
  static void changesize(double size);
  // No name loads the default face.
  static void addfont(const std::optional<std::string>& name, double size = 1);
  static void addtypeface(const std::string& name, double size);

  static const std::string& get_font() { return currentfont; }
  // "" and "verdana" in any case mean "Verdana"; another font than the current one
  // is chosen at size 1.
  static const std::string& set_font(const std::string& name);
  static double get_size() { return currentsize; }
  static double set_size(double size);

  static void display(double x, double y, const std::string& text, std::int32_t col = 0xFFFFFF);
  // Hears every text display draws, with the font, size and alignment then in force.
  static std::function<void(double x, double y, const std::string& text, std::int32_t col)> ondisplay;
  static void align(std::int32_t a) { textalign = a; }
  static void rotation(double angle, std::int32_t xpivot = CENTER, std::int32_t ypivot = CENTER);
  // Below 0 logs and means no wrapping; the fraction is dropped.
  static void wordwrap(double width = 0);
  // Whole pixels, in the current typeface.
  static double width(const std::string& text);
  static double height(const std::string& text = "?");
  // The current typeface's field as the last draw or measurement left it.
  static double currentwidth();
  static double currentheight();
  static double alignx(double x);
  static double aligny(double y);
  // The anchor's offset within the text: 0 for LEFT, half the width for CENTER, the
  // width for RIGHT (plus the offset), a plain value as it is.
  static double aligntextx(const std::string& text, double x);
  // Not implemented: traces a warning and answers 0.
  static double aligntexty(const std::string& text, double y);

  // Shows the entry for this update; true when ENTER ended it with something typed.
  static bool input(double x, double y, const std::string& text, std::int32_t col = 0xFFFFFF,
                    std::int32_t responsecol = 0xCCCCCC);
  static void input_checkfortext();
  // Takes the typed text and closes the entry.
  static std::string getinput();
  // Once per drawn frame, after the scene.
  static void drawstringinput();

 private:
  // The typeface in use, the default face chosen first when there is none yet; null
  // when it has no text field.
  static Fontclass* current();
  static void choosedefault(double size);
  static std::string typefacekey(const std::string& name, double size);
  // Which sentinel a coordinate at or below -5000 means, after t1 to t3 are set.
  enum class Anchor { start, middle, end };
  static Anchor anchor(double value);
};

}  // namespace vantor
