// The window shows the same pixels whichever renderer SDL makes for it: the
// platform scales each frame itself and the renderer only copies it.

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <set>
#include <string>

#include "ApplicationMain.h"
#include "Render.h"
#include "Renderfixture.h"
#include "platform/Platform.h"
#include "platform/Render.h"
#include "support/Engine.h"
#include "vantor/Gfx.h"

namespace {

// Reopens the window at that size with the named renderer; false when SDL cannot
// make that renderer here.
bool reopen(const char* renderer, int width, int height) {
  platform::closewindow();
  setenv("SDL_RENDER_DRIVER", renderer, 1);
  platform::WindowSettings settings = ApplicationMain::settings();
  settings.width = width;
  settings.height = height;
  const bool made = platform::openwindow(settings) && platform::renderername() == renderer;
  testsupport::fitviewport();
  return made;
}

// Puts back the window the other tests run on, and the renderer they name.
struct Restored {
  std::optional<std::string> driver;
  Restored() {
    if (const char* named = std::getenv("SDL_RENDER_DRIVER")) driver = named;
  }
  ~Restored() {
    platform::closewindow();
    if (driver)
      setenv("SDL_RENDER_DRIVER", driver->c_str(), 1);
    else
      unsetenv("SDL_RENDER_DRIVER");
    platform::openwindow(ApplicationMain::settings());
    testsupport::fitviewport();
  }
};

std::string listed(const std::set<std::string>& names) {
  std::string text;
  for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
  return text;
}

}  // namespace

TEST(Render, ThePresentedFrameIsTheSameOnEveryRenderer) {
  renderfixture::Screen view;
  ASSERT_TRUE(view.booted);
  drawfixture::drawn(Render::gamerender);
  Restored restored;
  std::set<std::string> missing, compared;
  for (auto [width, height] : {std::pair{1152, 720}, std::pair{800, 600}}) {
    ASSERT_TRUE(reopen("software", width, height)) << "the software renderer, which the others are compared with";
    platform::drawstage();
    const platform::Pixels software = platform::readpixels(nullptr);
    ASSERT_EQ(software.width, width);
    const std::set<std::uint32_t> colours(software.argb.begin(), software.argb.end());
    ASSERT_GT(colours.size(), 8u) << "the play view is not on the window";
    for (const char* other : {"opengl", "opengles2"}) {
      if (!reopen(other, width, height)) {
        missing.insert(other);
        continue;
      }
      compared.insert(other);
      platform::drawstage();
      const platform::Pixels frame = platform::readpixels(nullptr);
      ASSERT_EQ(frame.width, width);
      int differing = 0;
      for (std::size_t i = 0; i < frame.argb.size(); ++i) differing += frame.argb[i] != software.argb[i];
      EXPECT_EQ(differing, 0) << other << " at " << width << " x " << height;
    }
  }
  // A renderer SDL cannot make here leaves its frames unchecked, which is no pass.
  if (!missing.empty())
    GTEST_SKIP() << "no renderer " << listed(missing) << " here to compare with the software renderer; "
                 << (compared.empty() ? "no other renderer could be made" : "compared: " + listed(compared));
}
