#include "seamcheck/Seam.h"

#include <gtest/gtest.h>

using seamcheck::breaches;

namespace {

struct Case {
  const char* source;
  std::int32_t line;  // 0: no breach
  const char* what;
};

}  // namespace

TEST(Seamcheck, EverySpellingOfAnSdlIncludeAndEverySdlNameIsABreach) {
  const Case cases[] = {
      {"#include <SDL.h>\n", 1, "includes <SDL.h>"},
      {"#include <SDL2/SDL.h>\n", 1, "includes <SDL2/SDL.h>"},
      {"int a;\n#include \"SDL_image.h\"\n", 2, "includes \"SDL_image.h\""},
      {"  #  include   <SDL2/SDL_mixer.h>\n", 1, "includes <SDL2/SDL_mixer.h>"},
      {"#include_next <SDL_ttf.h>\n", 1, "includes <SDL_ttf.h>"},
      {"#if __has_include(<SDL2/SDL.h>)\n#endif\n", 1, "includes <SDL2/SDL.h>"},
      {"#include \"platform/sdl/SdlState.h\"\n", 1, "includes \"platform/sdl/SdlState.h\""},
      {"#include \"SdlState.h\"\n", 1, "includes \"SdlState.h\""},
      {"void f() {\n  SDL_Init(0);\n}\n", 2, "names SDL_Init"},
      {"#ifdef SDL_VERSION\n#endif\n", 1, "names SDL_VERSION"},
      {"/* a\ncomment */ SDL_Quit();\n", 2, "names SDL_Quit"},
      {"auto s = R\"x(\n)\" )x\"; SDL_Delay(1);\n", 2, "names SDL_Delay"},
      {"int n = 1'000; char q = '\"'; SDL_Delay(n);\n", 1, "names SDL_Delay"},
  };
  for (const Case& c : cases) {
    auto found = breaches(c.source);
    ASSERT_EQ(found.size(), 1u) << c.source;
    EXPECT_EQ(found[0].line, c.line) << c.source;
    EXPECT_EQ(found[0].what, c.what) << c.source;
  }
}

TEST(Seamcheck, CommentsLiteralsAndLookalikesAreNoBreach) {
  const char* clean[] = {
      "setenv(\"SDL_AUDIODRIVER\", \"dummy\", 0);\n",
      "// SDL_Init is called by the platform\n",
      "/* #include <SDL.h>\n SDL_Quit */\n",
      "const char* s = R\"(\n#include <SDL.h>\nSDL_Init\n)\";\n",
      "auto w = L\"SDL_x\"; auto c = u8'S';\n",
      "int MY_SDL_THING = 0; int SDLx = 1;\n",
      "#include \"platform/Platform.h\"\n#include <vector>\n",
  };
  for (const char* source : clean) EXPECT_TRUE(breaches(source).empty()) << source;
}
