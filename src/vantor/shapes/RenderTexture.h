#pragma once
// A drawing target that keeps its picture between frames; one bundle of drawing
// stays open on it for a whole frame.

namespace vantor::shapes {

class RenderTexture {
 public:
  void bundlelock(int antialiasing = 0) { (void)antialiasing; drawing = true; }
  void bundleunlock() { drawing = false; }
  bool isdrawing() const { return drawing; }

 private:
  bool drawing = false;
};

}  // namespace vantor::shapes
