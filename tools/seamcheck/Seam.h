#pragma once
// Three seams the build keeps between the layers.
//
// The desktop seam: only the platform's desktop backend (src/platform/desktop/) may
// see SDL and X. A source file outside it breaks the seam when it includes an SDL
// header in any spelling (<SDL.h>, <SDL2/SDL_image.h>, "SDL_ttf.h" ...), one of the
// backend's own SDL and X headers, or names an SDL_ identifier in code; a file of
// src/ breaks it too when it includes an X header (<X11/Xlib.h>) or a header of the
// backend's folder ("platform/desktop/Xerrors.h"). Tests, which drive X servers of
// their own, may include X's headers and the desktop backend's. Comments and the
// contents of string and character literals do not count: "SDL_AUDIODRIVER" set in
// the environment is a name SDL reads, not a use of SDL.
//
// The web seam: only the platform's web backend (src/platform/web/) and the page's
// tests (tests/web/) may see emscripten: include its headers (<emscripten.h>,
// <emscripten/html5.h>) or the backend's ("platform/web/Webstate.h"), or name its
// functions and macros (emscripten_..., EMSCRIPTEN_..., EM_JS, EM_ASM...,
// __EMSCRIPTEN__).
//
// The engine seam: code above the engine reaches the platform only through the
// engine. A file under src/ breaks it when it includes a header from a platform/
// folder, unless it belongs to the platform, the engine (src/vantor/) or the shell's
// start-up (ApplicationMain, Main, DefaultAssetLibrary), which opens the window and
// hands the platform the asset library.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace seamcheck {

enum class Seam { Sdl, Web, Engine };

struct Breach {
  std::int32_t line = 0;  // 1-based
  std::string what;
  Seam seam = Seam::Sdl;
};

// path: the file's place in the source tree, '/'-separated ("src/corvane/Rand.h");
// it decides which seams the file answers to.
std::vector<Breach> breaches(std::string_view path, std::string_view source);

// What breaking a seam means, said after the breach's own words.
std::string_view meaning(Seam seam);

}  // namespace seamcheck
