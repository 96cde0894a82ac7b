/*
 * Runs a test's drawing as the render of a small scene, through the engine's own render step. The
 * picture is read from the back buffer, so call frame first.
 */
#include "support/Frame.h"

#include <string>
#include <utility>

#include "platform/Render.h"
#include "vantor/Core.h"
#include "vantor/Gfx.h"
#include "vantor/Scene.h"

namespace testsupport {

namespace {

// A scene whose picture each test chooses.
class Sketch : public vantor::SceneBase {
 public:
  // Static because Scene::change is given only the type, with no object to hand the drawing to.
  static inline std::function<void()> draw;
  void render() override {
    if (draw) draw();
  }
  std::string classname() const override { return "Sketch"; }
};

}  // namespace

void frame(std::function<void()> draw, std::int32_t clearcolor) {
  Sketch::draw = std::move(draw);
  vantor::Scene::change<Sketch>();
  vantor::Gfx::clearcolor = clearcolor;
  vantor::Core::dorender();
}

platform::Pixels picture() { return platform::readpixels(&vantor::Gfx::backbuffer->texture()); }

}  // namespace testsupport
