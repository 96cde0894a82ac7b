#include <string_view>

#include "platform/Keycodes.h"

namespace platform {

namespace {

// Each character of a US keyboard followed by the one it types with shift.
constexpr std::string_view USSHIFTED = "`~1!2@3#4$5%6^7&8*9(0)-_=+[{]}\\|;:'\",<.>/?";

}  // namespace

int usshifted(int character) {
  for (std::size_t i = 0; i + 1 < USSHIFTED.size(); i += 2)
    if (USSHIFTED[i] == character) return USSHIFTED[i + 1];
  return character;
}

}  // namespace platform
