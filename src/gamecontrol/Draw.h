#pragma once
// Drawing of the map, entities, text boxes, menus and messages. For now the play
// view's size in tiles, the screen counters the rules set, the colour and noise
// lookups and the entity-drawing entry points; the particle drawing stays empty, as
// no particle is ever shown in this game.

#include <cstdint>
#include <string>

namespace gamecontrol {

struct Draw {
  // Screen fade states; the fade runs FADE_OUT, FADING_OUT, FADED_OUT and back
  // through FADE_IN, FADING_IN to FADED_IN.
  static constexpr std::int32_t FADED_IN = 0;
  static constexpr std::int32_t FADED_OUT = 1;
  static constexpr std::int32_t FADE_OUT = 2;
  static constexpr std::int32_t FADING_OUT = 3;
  static constexpr std::int32_t FADE_IN = 4;
  static constexpr std::int32_t FADING_IN = 5;

  // The play view in whole 12-pixel tiles: 32 x 20 on the 384 x 240 screen.
  static std::int32_t screentilewidth, screentileheight;
  // Updates of screen shake and of screen flash left.
  static std::int32_t screenshake, flashlight;
  static std::int32_t fademode;
  // What the rules' fade logic does once the screen is dark.
  static std::string fadeaction;

  // Channel by channel, each capped at 255.
  static std::int32_t addcolours(std::int32_t a, std::int32_t b);
  // The noise table at column x mod 384, row y mod 240; 0 off the table.
  static std::int32_t getperlin(std::int32_t x, std::int32_t y);

  // Filled by the presentation: entity i drawn at its cell plus its slide, over a
  // background glyph, shaken while it shakes.
  static void draw_default(std::int32_t i);
  // Filled by the presentation: as draw_default over the map cell's back colour.
  static void draw_default_player(std::int32_t i);
  // Filled by the presentation: as draw_default, the back colour only while the
  // floor's background changes.
  static void draw_default_items(std::int32_t i);
  // Filled by the presentation: a "?" for an entity on a cell the player cannot see.
  static void draw_unknown(std::int32_t i);
  // Filled by the presentation: a red "?" from the entity's own tileset.
  static void draw_unknown_dangerous(std::int32_t i);
  static void draw_defaultinit(std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d);
  static void drawparticles();
};

}  // namespace gamecontrol
