#pragma once
// Something that can be drawn into a render texture: where it sits, how it is
// scaled, how opaque it is, and how it puts itself on the target.

#include "platform/Geometry.h"

namespace vantor::shapes {

class DisplayObject {
 public:
  virtual ~DisplayObject() = default;

  double x = 0;
  double y = 0;
  double scalex = 1;
  double scaley = 1;
  double alpha = 1;

  // Its own placement: scaled, then moved to (x, y).
  platform::Matrix transformationmatrix() const {
    return {scalex, 0, 0, scaley, x, y};
  }

  // Draws the object on the current target. The model-view matrix already holds
  // its placement; parentalpha multiplies its own alpha.
  virtual void render(const platform::Matrix& modelview, double parentalpha) const = 0;
};

}  // namespace vantor::shapes
