#pragma once
// The title as its checked-in picture shows it (tests/golden/render-title.png), for
// the desktop's picture test and the browser's test page alike.

namespace titlefixture {

// On the started engine with the game's tilesets and fonts: the clock at 1234 ms
// and 12.25 s, Random seeded 4321, the stars made and 45 frames of the title drawn,
// which put the hero a few cells up the left corridor; then one more frame of it
// in the real loop's render over black, whose picture the screen buffer holds.
void draw();

}  // namespace titlefixture
