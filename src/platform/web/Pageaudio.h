#pragma once
// The page's sound starts at the player's first key: browsers let a page sound only
// once the player has acted (platform/web/Audio.cpp).

namespace platform::audio {

void startsound();

}  // namespace platform::audio
