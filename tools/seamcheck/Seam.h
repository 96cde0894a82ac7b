#pragma once
// The SDL seam: only the platform layer may see SDL. A source file outside it
// breaks the seam when it includes an SDL header in any spelling (<SDL.h>,
// <SDL2/SDL_image.h>, "SDL_ttf.h" ...), includes the platform's own SDL state
// header, or names an SDL_ identifier in code. Comments and the contents of string
// and character literals do not count: "SDL_AUDIODRIVER" set in the environment is
// a name SDL reads, not a use of SDL.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace seamcheck {

struct Breach {
  std::int32_t line = 0;  // 1-based
  std::string what;
};

std::vector<Breach> breaches(std::string_view source);

}  // namespace seamcheck
