#pragma once
// Drawing of the play field on the 384 x 240 screen: the camera that follows the
// player, the map cell by cell, the entities through their kinds, the speech lines
// over them, the screen fade, the text boxes and the menu's options.
//
// The camera lives in World::camerax and World::cameray as the map cell at the
// screen's top-left corner; cameraxoff and camerayoff scroll the whole map by the
// opposite of the player's slide, so the view glides one cell as the player steps.
// A glyph "in a colour" is a tinted tile of "terminal" with the tint reset after it;
// "colorterminal" holds the same glyphs ready-coloured, lit ones 16 further on and a
// wall's south face one further on.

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

  static constexpr std::int32_t tilewidth = 12;
  static constexpr std::int32_t tileheight = 12;

  // The play view in whole 12-pixel tiles: 32 x 20 on the 384 x 240 screen.
  static std::int32_t screentilewidth, screentileheight;
  // The map's scroll in pixels, from the player's slide; worked out by every drawmap.
  static std::int32_t cameraxoff, camerayoff;
  // The player found by the last drawmap, -1 for none.
  static std::int32_t playerindex;
  // The cell being drawn: its kind, the kind below it (walls only) and its colours.
  // backcolour also keeps the last background draw_default_items looked up.
  static std::int32_t currentblock, currentblock_south;
  static std::int32_t backcolour, frontcolour, frontcolour_wallshade;
  // The twinkle step of the last star cell drawn; the title's star fields reuse it.
  static std::int32_t twinkle;
  // Where the outlined wall being drawn sits on the screen.
  static std::int32_t walldrawx, walldrawy;
  // Updates of screen shake and of screen flash left.
  static std::int32_t screenshake, flashlight;
  static std::int32_t fademode;
  // How far the fade has closed: 0 open to 100 black.
  static std::int32_t fadeamount;
  // What the rules' fade logic does once the screen is dark.
  static std::string fadeaction;
  // Half the size of the text-box backing being drawn.
  static std::int32_t tempx, tempy;

  static void init();
  static void drawbackground();
  // The camera, then every visible cell with all its layers before the next cell.
  static void drawmap(const std::string& tileset);
  // Black cells over the map outside 2 x radius columns and radius rows round (x, y).
  static void drawmapfade(std::int32_t x, std::int32_t y, const std::string& tileset, std::int32_t radius);
  // Every live, visible record through its kind, later records over earlier ones; a
  // record one walks through (an item, a stunned guard) hides under a live record
  // lower in the pool on its cell.
  static void drawentities();

  // Entity i at its cell plus the map's scroll and its own slide, over a square in
  // the floor's background colour, the glyph shaken while it shakes.
  static void draw_default(std::int32_t i);
  // As draw_default over the map cell's back colour.
  static void draw_default_player(std::int32_t i);
  // As draw_default, the square only where the cell's background must be painted.
  static void draw_default_items(std::int32_t i);
  // A "?" for an entity on a cell the player cannot see.
  static void draw_unknown(std::int32_t i);
  // A red "?" from the entity's own tileset.
  static void draw_unknown_dangerous(std::int32_t i);
  // Nothing to prepare: every kind's drawinit comes here.
  static void draw_defaultinit(std::int32_t i, std::int32_t a, std::int32_t b, std::int32_t c);

  static void filltile(std::int32_t x, std::int32_t y, std::int32_t col);
  static void filltile_half(std::int32_t x, std::int32_t y, std::int32_t col);
  // A glyph of "colorterminal", untinted.
  static void precoloured_drawtile(std::int32_t tile, double x, double y);
  // Outlines cell (x, y), drawn at pixel (px, py), on each side that is open.
  static void drawwall(std::int32_t x, std::int32_t y, std::int32_t px, std::int32_t py);
  static void draw_horizontal(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h);
  static void draw_vertical(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h);

  // Each channel times f, f kept within 0 and 1, truncated.
  static std::int32_t shade(std::int32_t col, double f);
  // Channel by channel, each capped at 255.
  static std::int32_t addcolours(std::int32_t a, std::int32_t b);
  // The noise table at column x mod 384, row y mod 240; 0 off the table.
  static std::int32_t getperlin(std::int32_t x, std::int32_t y);
  // The pulsing white veil of stopped time.
  static void grayscale();
  // A white veil rising to its brightest at t = 250 and gone again at 500.
  static void alarmtransform(std::int32_t t);
  // Hooks that draw nothing: no flash, shake effect, blur or particle is ever shown.
  static void gfxflashlight();
  static void gfxscreenshake();
  static void outoffocusrender();
  static void drawparticles();

  // Speech lines of every live, visible entity still talking; the caller has chosen
  // the bold font.
  static void drawentitymessages();
  // Above the entity, below it in the top row, out of the player's way.
  static void drawentitymessage(std::int32_t i);
  // Text, box and border colours of a message colour name.
  static std::int32_t messagecol(const std::string& name);
  static std::int32_t messagecolback(const std::string& name);
  static std::int32_t messagecolborder(const std::string& name);
  // A filled box without its four corner pixels; with g and b, col is the red channel.
  static void roundfillrect(std::int32_t x, std::int32_t y, double w, double h, std::int32_t col,
                            std::int32_t g = -1, std::int32_t b = -1);
  // Text at cell column x (or centred for Gfx::CENTER) and row y, boxed on request.
  static void terminalprint(std::int32_t x, std::int32_t y, const std::string& text, std::int32_t col = 0xFFFFFF,
                            bool box = false, std::int32_t xoff = 0, std::int32_t yoff = 0,
                            std::int32_t backcol = 0x444444, std::int32_t bordercol = 0);
  // As terminalprint with x in pixels.
  static void letterterminalprint(std::int32_t x, std::int32_t y, const std::string& text,
                                  std::int32_t col = 0xFFFFFF, bool box = false, std::int32_t xoff = 0,
                                  std::int32_t yoff = 0, std::int32_t backcol = 0x444444, std::int32_t bordercol = 0);
  // Text ending at cell column x.
  static void rterminalprint(std::int32_t x, std::int32_t y, const std::string& text, std::int32_t col = 0xFFFFFF,
                             bool box = false, std::int32_t backcol = 0x444444);

  static void fadeout(const std::string& action = "nothing");
  static void fadein();
  // One update of the fade.
  static void processfade();
  // The fade over everything else: black bands closing in from the edges.
  static void drawfade();
  // As drawmapfade on screen cells, without a camera.
  static void drawfade_withoutmap(std::int32_t x, std::int32_t y, const std::string& tileset, std::int32_t radius);

  // Every live text box: its growing or shrinking backing, then its typed lines.
  static void drawgui();
  static void drawtextbox(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h, std::int32_t style,
                          std::int32_t state, double lerp);
  // A box style's colour of the kind Textbox::TEXTHIGHLIGHT, TEXTBACKING or TEXTBORDER.
  static std::int32_t textboxcol(std::int32_t style, std::int32_t kind);
  // The current menu's options from Menu::menuoffset on, scrolled to keep the
  // selection among the first seven.
  static void drawmenu();
  static void setboldtext();
  static void setnormaltext();
  static void clicktostart();
};

}  // namespace gamecontrol
