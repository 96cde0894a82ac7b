/*
 * Gives short pieces of source text to the seam checker under chosen paths and compares the line,
 * the wording and the seam of what it reports. The path matters as much as the text: the same
 * include passes in one folder and is a breach in another. Most tests are tables run through a
 * loop and call the checker in this process, so the paths need not exist. The last one writes real
 * files and runs the built program on them, to see its exit status, its error output and its
 * stamp.
 */
#include "seamcheck/Seam.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <span>
#include <string>

#include "support/TempFolder.h"

using seamcheck::breaches;
using seamcheck::Seam;

namespace {

// The SDL seam holds in every file outside the platform; the engine may include the
// platform, so its files show that seam alone.
constexpr const char* ENGINEFILE = "src/vantor/Core.cpp";

// A piece of source checked as if it stood in ENGINEFILE, so a row needs no path of its own.
struct Case {
  const char* source;
  std::int32_t line;  // 0: no breach
  const char* what;
};

// A file at a place in the tree: one breach of the seam on its first line, or none.
struct PlaceCase {
  const char* path;
  const char* source;
  const char* what;  // null: no breach
  // Left out of rows that break the engine seam; a row with no breach never has it compared.
  Seam seam = Seam::Engine;
};

// The path goes in every failure message, as the rows of a table share one call and the line
// number of the check cannot tell them apart.
void expectbreaches(std::span<const PlaceCase> cases) {
  for (const PlaceCase& c : cases) {
    auto found = breaches(c.path, c.source);
    // A row without a breach ends here, before its null text could be compared and before an empty
    // result is indexed.
    if (!c.what) {
      EXPECT_TRUE(found.empty()) << c.path << ": " << c.source;
      continue;
    }
    // Stops the helper when the count is wrong, since the checks below index the first breach; the
    // rows after it are then not tried.
    ASSERT_EQ(found.size(), 1u) << c.path << ": " << c.source;
    EXPECT_EQ(found[0].line, 1) << c.path;
    EXPECT_EQ(found[0].what, c.what) << c.path;
    EXPECT_EQ(found[0].seam, c.seam) << c.path;
  }
}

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
    auto found = breaches(ENGINEFILE, c.source);
    // Exactly one: a header such as SDL_image.h is reported as an include and not a second time as
    // a name.
    ASSERT_EQ(found.size(), 1u) << c.source;
    EXPECT_EQ(found[0].line, c.line) << c.source;
    EXPECT_EQ(found[0].what, c.what) << c.source;
  }
}

TEST(Seamcheck, CommentsLiteralsAndLookalikesAreNoBreach) {
  // The counterpart of the table above: SDL text inside strings, raw strings and comments, and
  // names that only resemble SDL's. MY_SDL_THING has SDL_ in its middle and SDLx has no underscore
  // after SDL, so neither counts.
  const char* clean[] = {
      "setenv(\"SDL_AUDIODRIVER\", \"dummy\", 0);\n",
      "// SDL_Init is called by the platform\n",
      "/* #include <SDL.h>\n SDL_Quit */\n",
      "const char* s = R\"(\n#include <SDL.h>\nSDL_Init\n)\";\n",
      "auto w = L\"SDL_x\"; auto c = u8'S';\n",
      "int MY_SDL_THING = 0; int SDLx = 1;\n",
      "#include \"platform/Platform.h\"\n#include <vector>\n",
  };
  for (const char* source : clean) EXPECT_TRUE(breaches(ENGINEFILE, source).empty()) << source;
}

TEST(Seamcheck, AboveTheEngineOnlyTheStartUpIncludesThePlatform) {
  // Files directly in src are not treated alike: Logic.cpp and Mainmenu.cpp breach, while
  // ApplicationMain.cpp, Main.h and DefaultAssetLibrary.h may include the platform. The rows near
  // the end fix what counts as the platform's folder: corvane/Platform.h has only the file name in
  // common, and platformer/Jump.h only the first letters.
  const PlaceCase cases[] = {
      {"src/corvane/Fileaccess.cpp", "#include \"platform/Assets.h\"\n", "includes \"platform/Assets.h\""},
      {"src/corvane/util/Textfiles.cpp", "#include <platform/Platform.h>\n", "includes <platform/Platform.h>"},
      {"src/objs/Ent_player.cpp", "#include \"../platform/Platform.h\"\n", "includes \"../platform/Platform.h\""},
      {"src/gamecontrol/Generator.h", "#if __has_include(\"platform/Geometry.h\")\n#endif\n",
       "includes \"platform/Geometry.h\""},
      {"src/modernversion/Modern_run.cpp", "#include \"platform/Platform.h\"\n", "includes \"platform/Platform.h\""},
      {"src/config/Roomcache.h", "#include \"platform/Pixels.h\"\n", "includes \"platform/Pixels.h\""},
      {"src/Logic.cpp", "#include \"platform/Platform.h\"\n", "includes \"platform/Platform.h\""},
      {"src/Mainmenu.cpp", "#include \"platform/Platform.h\"\n", "includes \"platform/Platform.h\""},
      {"src/vantor/Random.cpp", "#include \"platform/Platform.h\"\n", nullptr},
      {"src/vantor/shapes/Texture.h", "#include \"platform/Render.h\"\n", nullptr},
      {"src/ApplicationMain.cpp", "#include \"platform/Assets.h\"\n", nullptr},
      {"src/Main.h", "#include \"platform/Geometry.h\"\n", nullptr},
      {"src/DefaultAssetLibrary.h", "#include \"platform/Assets.h\"\n", nullptr},
      {"tests/support/Seams.cpp", "#include \"platform/Platform.h\"\n", nullptr},
      {"bench/render_bench.cpp", "#include \"platform/Render.h\"\n", nullptr},
      {"src/corvane/Help.cpp", "#include \"vantor/Random.h\"\n#include \"corvane/Platform.h\"\n", nullptr},
      {"src/corvane/Help.cpp", "#include \"platformer/Jump.h\"\n", nullptr},
      {"src/corvane/Help.cpp", "// #include \"platform/Platform.h\"\nauto s = \"platform/Platform.h\";\n", nullptr},
  };
  expectbreaches(cases);
}

TEST(Seamcheck, SdlAndXLiveInTheDesktopBackendAndEmscriptenInTheWebBackend) {
  constexpr Seam SDL = Seam::Sdl, WEB = Seam::Web;
  // Being inside the platform folder is not enough: Render.cpp there breaches with either library,
  // and each backend breaches with the other's. The tests have finer limits too:
  // tests/support/Xserver.cpp may include Xlib but not SdlState.h, and tests/web may use the web
  // backend's header where tests/platform/Render_test.cpp may not.
  const PlaceCase cases[] = {
      {"src/platform/desktop/Platform.cpp", "#include <SDL2/SDL.h>\nvoid f() { SDL_Delay(1); }\n", nullptr},
      {"src/platform/desktop/Xerrors.cpp", "#include <X11/Xlib.h>\n#include \"SdlState.h\"\n", nullptr},
      {"src/platform/Render.cpp", "#include <SDL2/SDL.h>\n", "includes <SDL2/SDL.h>", SDL},
      {"src/platform/web/Audio.cpp", "void f() { SDL_Init(0); }\n", "names SDL_Init", SDL},
      {"src/platform/Raster.cpp", "#include <X11/Xlib.h>\n", "includes <X11/Xlib.h>", SDL},
      {"src/vantor/Gfx.cpp", "#include \"X11/Xutil.h\"\n", "includes \"X11/Xutil.h\"", SDL},
      {"src/vantor/Gfx.cpp", "#include \"platform/desktop/Xerrors.h\"\n", "includes \"platform/desktop/Xerrors.h\"",
       SDL},
      {"src/platform/Assets.cpp", "#include \"Xwindow.h\"\n", "includes \"Xwindow.h\"", SDL},
      // The tests drive X servers of their own, and test the desktop backend's parts.
      {"tests/support/Xserver.cpp", "#include <X11/Xlib.h>\n", nullptr},
      {"tests/platform/desktop/Xerrors_test.cpp", "#include \"platform/desktop/Xerrors.h\"\n", nullptr},
      {"tests/support/Xserver.cpp", "#include \"platform/sdl/SdlState.h\"\n", "includes \"platform/sdl/SdlState.h\"",
       SDL},
      {"src/platform/web/Platform.cpp", "#include <emscripten.h>\n#include <emscripten/html5.h>\n", nullptr},
      {"src/platform/web/Present.cpp", "#include \"platform/web/Webstate.h\"\nEM_JS(int, f, (), { return 1; });\n",
       nullptr},
      {"tests/web/Webtest.cpp", "#include \"platform/web/Webstate.h\"\nvoid f() { emscripten_get_now(); }\n", nullptr},
      {"src/platform/Render.cpp", "#include <emscripten/html5.h>\n", "includes <emscripten/html5.h>", WEB},
      {"src/platform/desktop/Platform.cpp", "double t = emscripten_get_now();\n", "names emscripten_get_now", WEB},
      {"src/corvane/Rand.cpp", "#ifdef __EMSCRIPTEN__\n#endif\n", "names __EMSCRIPTEN__", WEB},
      {"tests/vantor/Gfx_test.cpp", "void f() { EM_ASM({}); }\n", "names EM_ASM", WEB},
      {"src/ApplicationMain.cpp", "#include \"platform/web/Webstate.h\"\n", "includes \"platform/web/Webstate.h\"",
       WEB},
      {"tests/platform/Render_test.cpp", "#include \"../platform/web/Webstate.h\"\n",
       "includes \"../platform/web/Webstate.h\"", WEB},
      {"src/platform/Render.cpp", "// emscripten_get_now and <X11/Xlib.h>\nauto s = \"EM_JS SDL_Init\";\n", nullptr},
  };
  expectbreaches(cases);
}

TEST(Seamcheck, AGameFileIncludingThePlatformsSdlStateBreaksTheSdlSeamOnce) {
  // A file in src/objs may include neither the platform nor SDL's state, so this one line offends
  // twice over. A single breach is expected, and it must carry the SDL seam rather than the
  // engine's.
  auto found = breaches("src/objs/Particlelogic.cpp", "int a;\n#include \"platform/sdl/SdlState.h\"\n");
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].line, 2);
  EXPECT_EQ(found[0].seam, Seam::Sdl);
}

TEST(Seamcheck, TheBuildStepNamesTheBreachingFileAndLineAndHoldsBackItsStamp) {
  testsupport::TempFolder tree;
  // The offending include stands on the second line, so the number in the message cannot be right
  // by always being 1.
  tree.write("src/corvane/Reach.cpp", "#include <vector>\n#include \"platform/Platform.h\"\n");
  tree.write("src/vantor/Engine.cpp", "#include \"platform/Platform.h\"\n");
  const auto stamp = tree.path() / "stamp", log = tree.path() / "log";
  // Runs the program through the shell with the stamp, the root of the tree and the files to
  // check. Each run overwrites the log with its own error output.
  auto check = [&](const std::string& files) {
    std::string command = std::string(QUANDREL_SEAMCHECK) + " " + stamp.string() + " " + tree.string() + " " + files +
                          " 2>" + log.string();
    int status = std::system(command.c_str());
    // What system returns is a wait status, not the exit code, so it has to be unpacked before it
    // can be compared with 1 or 0; -1 stands for a run that did not exit normally.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  };
  const std::string engine = (tree.path() / "src/vantor/Engine.cpp").string();
  const std::string game = (tree.path() / "src/corvane/Reach.cpp").string();

  // The permitted engine file comes first, so the program has to go on past it to find the breach
  // in the second.
  EXPECT_EQ(check(engine + " " + game), 1);
  std::ifstream in(log);
  std::string said{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  // Compares the whole log, so a line about the engine file or about the harmless vector include
  // would fail the test as well. The file is named as it was given on the command line, with the
  // temporary folder in front.
  EXPECT_EQ(said, game + ":2: includes \"platform/Platform.h\" " + std::string(seamcheck::meaning(Seam::Engine)) + "\n");
  EXPECT_FALSE(std::filesystem::exists(stamp));

  // The same stamp path with the permitted file alone: the stamp appears now, which shows that the
  // breach kept it away before and not a path that cannot be written.
  EXPECT_EQ(check(engine), 0);
  EXPECT_TRUE(std::filesystem::exists(stamp));
}
