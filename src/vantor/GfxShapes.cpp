/*
 * Draws lines, triangles, boxes, rings, disks and pixels onto drawto. Drawing first checks the
 * colour and the target, then fills a shape object and hands it over; the line, quad, polygon and
 * matrix are statics that a later call overwrites. Outline boxes and pixels go through fillbox,
 * outline triangles through drawline, circles and hexagons through drawround. The line thickness
 * affects lines and rings but not drawbox, whose strips are one unit wide.
 */
#include <cmath>

#include "vantor/Col.h"
#include "vantor/Gfx.h"
#include "vantor/shapes/Ring.h"

namespace vantor {

shapes::Quad Gfx::tempquad;
std::optional<shapes::Line> Gfx::templine;
std::optional<shapes::Poly4> Gfx::temppoly4;
double Gfx::_linethickness = 0;

namespace {

bool candraw(std::int32_t colour) { return colour != Col::TRANSPARENT && Gfx::drawto; }

// Rings and disks lie in a square of twice their radius; the matrix centres them on (x, y).
void drawround(shapes::Ring&& ring, double x, double y, double radius, double alpha) {
  ring.alpha = alpha;
  // The matrix is shared and still holds the last offset, so it starts over; a circle at (100, 50)
  // with radius 10 then moves by (90, 40).
  Gfx::shapematrix.identity();
  Gfx::shapematrix.translate(x - radius, y - radius);
  Gfx::drawto->draw(ring, &Gfx::shapematrix);
}

}  // namespace

double Gfx::setlinethickness(double value) {
  // NaN needs its own test because both comparisons are false for it and would let it through; 0.5
  // becomes 1, 300 becomes 255 and 2.5 stays.
  _linethickness = std::isnan(value) || value < 1 ? 1 : value > 255 ? 255 : value;
  return _linethickness;
}

void Gfx::drawline(double x1, double y1, double x2, double y2, std::int32_t colour, double alpha) {
  if (!candraw(colour)) return;
  templine.emplace(x1, y1, x2, y2, _linethickness, colour);
  templine->alpha = alpha;
  drawto->draw(*templine);
}

void Gfx::drawtri(double x1, double y1, double x2, double y2, double x3, double y3, std::int32_t colour,
                  double alpha) {
  drawline(x1, y1, x2, y2, colour, alpha);
  drawline(x1, y1, x3, y3, colour, alpha);
  drawline(x2, y2, x3, y3, colour, alpha);
}

void Gfx::filltri(double x1, double y1, double x2, double y2, double x3, double y3, std::int32_t colour,
                  double alpha) {
  if (!candraw(colour)) return;
  // The third corner goes in twice, which folds the four-cornered shape into a triangle.
  temppoly4.emplace(x1, y1, x2, y2, x3, y3, x3, y3, colour);
  temppoly4->alpha = alpha;
  drawto->draw(*temppoly4);
}

void Gfx::drawbox(double x, double y, double width, double height, std::int32_t colour, double alpha) {
  // A negative size extends the box left or up: x 10 with width -4 becomes x 6 with width 4.
  if (width < 0) {
    x += width;
    width = -width;
  }
  if (height < 0) {
    y += height;
    height = -height;
  }
  // The bottom strip stops one short and the left strip runs to the bottom row, so
  // the bottom-left pixel is drawn twice.
  fillbox(x, y, width, 1, colour, alpha);
  fillbox(x, y + height - 1, width - 1, 1, colour, alpha);
  fillbox(x, y + 1, 1, height - 1, colour, alpha);
  fillbox(x + width - 1, y + 1, 1, height - 1, colour, alpha);
}

void Gfx::fillbox(double x, double y, double width, double height, std::int32_t colour, double alpha) {
  if (!candraw(colour)) return;
  tempquad.x = x;
  tempquad.y = y;
  tempquad.setwidth(width);
  tempquad.setheight(height);
  tempquad.color = colour;
  tempquad.alpha = alpha;
  drawto->draw(tempquad);
}

void Gfx::drawcircle(double x, double y, double radius, std::int32_t colour, double alpha) {
  if (!candraw(colour)) return;
  // The ring thickens inward: radius 20 with thickness 3 gives radii 17 and 20.
  drawround(shapes::Ring(radius - _linethickness, radius, colour), x, y, radius, alpha);
}

void Gfx::fillcircle(double x, double y, double radius, std::int32_t colour, double alpha) {
  if (!candraw(colour)) return;
  drawround(shapes::Disk(radius, colour), x, y, radius, alpha);
}

void Gfx::drawhexagon(double x, double y, double radius, double angle, std::int32_t colour, double alpha) {
  if (!candraw(colour)) return;
  drawround(shapes::Ring(radius - _linethickness, radius, colour, 6, angle), x, y, radius, alpha);
}

void Gfx::fillhexagon(double x, double y, double radius, double angle, std::int32_t colour, double alpha) {
  if (!candraw(colour)) return;
  drawround(shapes::Disk(radius, colour, 6, angle), x, y, radius, alpha);
}

void Gfx::setpixel(double x, double y, std::int32_t colour, double alpha) { fillbox(x, y, 1, 1, colour, alpha); }

void Gfx::clearscreen(std::int32_t colour) {
  // A transparent colour leaves the target as it is rather than wiping it.
  if (!candraw(colour)) return;
  drawto->clear(colour, 1.0);
}

}  // namespace vantor
