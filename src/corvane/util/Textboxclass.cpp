/*
 * Holds the layout and the frame-by-frame life of a dialogue box. clear() readies it, addline()
 * fills it, and centerx(), centery() and adjust() place it from a freshly measured size. update()
 * then moves it from appearing to typing to visible, and after remove() or removefast() from
 * shrinking to deleting. The ready state does not advance by itself: the appearing state has to be
 * set from outside, with lerptimer naming its timer.
 */
#include "corvane/util/Textboxclass.h"

#include "corvane/Lerp.h"
#include "corvane/Textbox.h"
#include "vantor/Gfx.h"
#include "vantor/Text.h"

namespace corvane::util {

namespace {

constexpr std::int32_t LINEHEIGHT = 12;
constexpr std::int32_t MAXLINES = 12;
constexpr std::int32_t MARGIN = 3;
// A closing box shrinks by this much of its size each frame.
constexpr double SHRINKSTEP = 0.2;
// Characters typed per frame.
constexpr std::int32_t TYPINGSPEED = 3;

}  // namespace

Textboxclass::Textboxclass() { firstcreate(); }

void Textboxclass::firstcreate() {
  for (int i = 0; i < 10; ++i) line.push("");
  lerp = 0;
  active = false;
  xp = yp = linewidth = width = height = numlines = 0;
  showname = true;
  tbcursor = 0;
  tbline = 1;
  textboxstate = Textbox::STATE_READY;
  col = 0;
}

// numlines starts at 1 to keep entry 0 for the name, so the first addline() fills entry 1.
void Textboxclass::clear() {
  for (std::int32_t i = 0; i < MAXLINES; ++i) line.set(i, "");
  xp = yp = linewidth = width = height = 0;
  numlines = 1;
  lerp = 0;
  active = true;
  showname = true;
  tbcursor = 0;
  tbline = 1;
  textboxstate = Textbox::STATE_READY;
}

void Textboxclass::resize() {
  std::int32_t widest = 0;
  for (std::int32_t i = 0; i < numlines; ++i) {
    double w = vantor::Text::width(line[i]);
    if (w > widest) widest = vantor::toint(w);
  }
  linewidth = widest;
  // The name line starts further left than the text lines.
  width = widest + (showname ? 44 : 32);
  // Three lines give 3 * 12 + 16 = 52 pixels.
  height = numlines * LINEHEIGHT + 16;
}

void Textboxclass::addline(const std::string& text) {
  line.set(numlines, text);
  ++numlines;
  resize();
  if (numlines >= MAXLINES) numlines = 0;
}

void Textboxclass::adjust() {
  using vantor::Gfx;
  resize();
  if (xp < MARGIN) xp = MARGIN;
  if (yp < MARGIN) yp = MARGIN;
  // Tested after the left margin, so this edge wins. On a screen 320 wide, a box 100 wide at 250
  // moves to 217.
  if (xp + width > Gfx::screenwidth - MARGIN) xp = Gfx::screenwidth - MARGIN - width;
  if (yp + height > Gfx::screenheight - MARGIN) yp = Gfx::screenheight - MARGIN - height;
  resize();
}

void Textboxclass::centerx() {
  resize();
  xp = vantor::toint(vantor::Gfx::screenwidth * 0.5 - width * 0.5);
  resize();
}

void Textboxclass::centery() {
  resize();
  yp = vantor::toint(vantor::Gfx::screenheight * 0.5 - height * 0.5);
  resize();
}

void Textboxclass::update() {
  switch (textboxstate) {
    case Textbox::STATE_BOXAPPEARING:
      lerp = Lerp::to_float(lerptimer, "back_out", 0, 1);
      if (Lerp::justfinished(lerptimer)) {
        lerp = 1;
        tbcursor = 0;
        tbline = 0;
        textboxstate = Textbox::STATE_TEXTAPPEARING;
      }
      break;
    case Textbox::STATE_TEXTAPPEARING:
      tbcursor += TYPINGSPEED;
      // The cursor must pass the end, so a line of 6 characters takes three frames (3, 6, 9) and
      // an empty line takes one.
      if (tbcursor > static_cast<std::int32_t>(line[tbline].size())) {
        ++tbline;
        tbcursor = 0;
        if (tbline >= numlines) textboxstate = Textbox::STATE_VISABLE;
      }
      break;
    case Textbox::STATE_DISAPPEARING:
      lerp -= SHRINKSTEP;
      // From 1, five steps leave a tiny remainder above 0 in floating point, so the sixth ends the
      // shrinking; from 0.4 the second step lands on 0.
      if (lerp <= 0) {
        lerp = 0;
        tbcursor = 0;
        tbline = 0;
        textboxstate = Textbox::STATE_DELETING;
      }
      break;
    default:
      break;
  }
}

void Textboxclass::remove() {
  textboxstate = Textbox::STATE_DISAPPEARING;
  lerp = 1.0;
}

void Textboxclass::removefast() {
  textboxstate = Textbox::STATE_DISAPPEARING;
  lerp = 0.4;
}

}  // namespace corvane::util
