#pragma once
// A run played from the title by a tape of keys that never waits on the game, so
// that any platform can play it frame by frame and compare what it shows: space a
// second in, then from the third second an arrow every sixth frame (held two
// updates), its direction from a fixed sequence of the tape's own. The keys carry
// the platform's legacy web key codes, as both platforms give them. The checksums of
// its first frames are checked in (tests/golden/main-tapedrun.txt): the desktop's
// test writes and checks them, the browser's test page checks its canvas against
// the same file.

#include <array>
#include <cstdint>
#include <optional>

#include "platform/Pixels.h"
#include "platform/Platform.h"

namespace scriptedtape {

// The frames whose checksums are checked in.
inline constexpr int CHECKED = 450;
inline constexpr int SPACEAT = 30, ARROWSFROM = 90, ARROWEVERY = 6, HELD = 2;

struct Key {
  int keycode, charcode;
};
inline constexpr Key SPACE{32, 32};
inline constexpr std::array<Key, 4> ARROWS{{{37, 0}, {38, 0}, {39, 0}, {40, 0}}};

inline platform::Event keyevent(Key key, bool down) {
  return {down ? platform::EventType::KeyDown : platform::EventType::KeyUp, key.keycode, key.charcode};
}

// The key event queued before the frame (counted from 0), if any.
inline std::optional<platform::Event> event(int frame) {
  if (frame == SPACEAT || frame == SPACEAT + HELD) return keyevent(SPACE, frame == SPACEAT);
  if (frame < ARROWSFROM) return std::nullopt;
  const int press = (frame - ARROWSFROM) / ARROWEVERY, phase = (frame - ARROWSFROM) % ARROWEVERY;
  if (phase != 0 && phase != HELD) return std::nullopt;
  // Knuth's multiplicative hash: a walk that wanders rather than a pattern.
  const std::uint32_t mixed = static_cast<std::uint32_t>(press) * 2654435761u;
  return keyevent(ARROWS[(mixed >> 16) % ARROWS.size()], phase == 0);
}

// FNV-1a over each pixel's red, green and blue bytes in reading order, as the
// browser's test page sums its canvas.
inline std::uint32_t checksum(const platform::Pixels& picture) {
  std::uint32_t sum = 2166136261u;
  for (const std::uint32_t argb : picture.argb)
    for (const int shift : {16, 8, 0}) {
      sum ^= (argb >> shift) & 0xFFu;
      sum *= 16777619u;
    }
  return sum;
}

}  // namespace scriptedtape
