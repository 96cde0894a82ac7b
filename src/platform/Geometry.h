#pragma once
// Plain 2-D geometry shared by the drawing calls: points, rectangles and the
// affine matrix every draw is placed with; and the whole-pixel size of a window.

#include <cmath>

namespace platform {

struct Point {
  double x = 0;
  double y = 0;
};

struct Rect {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;
};

struct Size {
  int width = 0;
  int height = 0;
  bool operator==(const Size&) const = default;
};

// x' = a x + c y + tx, y' = b x + d y + ty. translate, scale, rotate and concat
// append: the new step applies after the ones the matrix already holds.
struct Matrix {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  void identity() { *this = Matrix{}; }

  void translate(double dx, double dy) {
    tx += dx;
    ty += dy;
  }

  void scale(double sx, double sy) {
    a *= sx;
    c *= sx;
    tx *= sx;
    b *= sy;
    d *= sy;
    ty *= sy;
  }

  // Radians; with y pointing down a positive angle turns clockwise on screen.
  void rotate(double angle) {
    double cs = std::cos(angle), sn = std::sin(angle);
    concat({cs, sn, -sn, cs, 0, 0});
  }

  void concat(const Matrix& m) {
    *this = {a * m.a + b * m.c,         a * m.b + b * m.d,         c * m.a + d * m.c,
             c * m.b + d * m.d,         tx * m.a + ty * m.c + m.tx, tx * m.b + ty * m.d + m.ty};
  }

  Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
};

}  // namespace platform
