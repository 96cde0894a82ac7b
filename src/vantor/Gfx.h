#pragma once
// The drawing module. Everything is drawn at once into the current drawing target
// `drawto`: normally the screen buffer, a persistent picture of the logical screen
// that the window shows scaled up, centred, with bars on the sides it does not fill.

#include <cstdint>
#include <memory>
#include <optional>
#include <source_location>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/Geometry.h"
#include "platform/Platform.h"
#include "vantor/VantorTileset.h"
#include "vantor/shapes/AssetManager.h"
#include "vantor/shapes/Image.h"
#include "vantor/shapes/Line.h"
#include "vantor/shapes/Poly4.h"
#include "vantor/shapes/Quad.h"
#include "vantor/shapes/RenderTexture.h"
#include "vantor/shapes/Texture.h"

namespace vantor {

struct Gfx {
  // ---- The screen ----
  static std::int32_t screenwidth, screenheight, screenwidthmid, screenheightmid;
  static std::int32_t devicexres, deviceyres;  // the display's resolution
  static std::unique_ptr<shapes::RenderTexture> backbuffer;  // made once, by the first initgfx
  static shapes::RenderTexture* drawto;
  static bool gfxinit;
  // The frame loop clears the target to this before the scene draws; Col::TRANSPARENT
  // keeps the last picture instead.
  static std::int32_t clearcolor;
  // A working matrix; every user sets it to identity first.
  static platform::Matrix shapematrix;

  // Once at start-up, before the logical screen size is known.
  static void init();
  // Sets the logical screen size. The screen buffer keeps the size of the first call.
  static void resizescreen(double width, double height);
  static void initgfx(std::int32_t width, std::int32_t height);
  // Applies the full-screen state and, for a size other than 0 x 0, fits the view
  // port into a window of that size.
  static void updategraphicsmode(std::int32_t windowwidth, std::int32_t windowheight);
  static void onresize(const platform::Event& event);
  static bool fullscreen() { return _fullscreen; }
  static bool setfullscreen(bool value);
  // A window coordinate to a logical screen coordinate; below 0 or not below the
  // screen size over a bar, and -1 while the view port has no size.
  static std::int32_t getscreenx(double x);
  static std::int32_t getscreeny(double y);
  // Makes the screen buffer the drawing target again.
  static void drawtoscreen();

  // ---- Shapes ----
  // Colours are 0xRRGGBB; Col::TRANSPARENT or a missing target draws nothing.
  static shapes::Quad tempquad;                   // moved and sized by every fillbox
  static std::optional<shapes::Line> templine;    // the last drawline's
  static std::optional<shapes::Poly4> temppoly4;  // the last filltri's

  // Width of lines and of circle and hexagon outlines, 1 to 255.
  static double linethickness() { return _linethickness; }
  static double setlinethickness(double value);

  static void drawline(double x1, double y1, double x2, double y2, std::int32_t colour, double alpha = 1.0);
  static void drawtri(double x1, double y1, double x2, double y2, double x3, double y3, std::int32_t colour,
                      double alpha = 1.0);
  static void filltri(double x1, double y1, double x2, double y2, double x3, double y3, std::int32_t colour,
                      double alpha = 1.0);
  // A 1-pixel outline; a negative size reaches back from (x, y).
  static void drawbox(double x, double y, double width, double height, std::int32_t colour, double alpha = 1.0);
  static void fillbox(double x, double y, double width, double height, std::int32_t colour, double alpha = 1.0);
  // Outlines lie inside the radius.
  static void drawcircle(double x, double y, double radius, std::int32_t colour, double alpha = 1.0);
  static void fillcircle(double x, double y, double radius, std::int32_t colour, double alpha = 1.0);
  static void drawhexagon(double x, double y, double radius, double angle, std::int32_t colour, double alpha = 1.0);
  static void fillhexagon(double x, double y, double radius, double angle, std::int32_t colour, double alpha = 1.0);
  static void setpixel(double x, double y, std::int32_t colour, double alpha = 1.0);
  // Fills the whole target, opaque; no argument clears to black.
  static void clearscreen(std::int32_t colour = 0);

  // ---- Images and tilesets ----
  // Named pictures for the drawing calls. A name, once registered, stays for the
  // whole run; its picture may be replaced. Problems go to the on-screen log.
  static std::vector<shapes::Image> images;  // an image's number is its index
  static std::unordered_map<std::string, std::int32_t> imageindex;
  static std::vector<VantorTileset> tiles;  // a tileset's number is its index
  static std::unordered_map<std::string, std::int32_t> tilesetindex;
  // The tileset the tile calls use: -1 and no name while there is none.
  static std::int32_t currenttileset;
  static std::optional<std::string> currenttilesetname;
  // Every texture read from a file, under its name, and every texture atlas.
  static shapes::AssetManager starlingassets;

  // Reads "data/graphics/" + name + ".png", else ".jpg", once: a second call keeps
  // the first picture. An atlas piece of that name is registered already.
  static void loadimage(const std::string& name);
  // Registers an image of the texture under the name, in place of any image before.
  static void loadimagefrompackedtexture(const std::string& name, std::shared_ptr<shapes::Texture> texture);
  // Makes every piece of every texture atlas among the text assets an image of its
  // own name; only before the screen buffer exists.
  static void loadpackedtextures();
  // When the picture file of an asset claims more pixels than a picture may have (its
  // header read, nothing decoded), logs one line naming it and its size and gives
  // true: the caller then falls back as for a picture that cannot be read.
  static bool refusedastoolarge(const std::string& id);
  // The same for a picture of that size, named in the log by `what`.
  static bool refusedastoolarge(const std::string& what, double width, double height);
  // The texture kept under the name, or the atlas piece of that name; null when none.
  static std::shared_ptr<shapes::Texture> getassetpackedtexture(const std::string& name);
  // A transparent image; a second call with the name replaces the picture under the
  // same image number.
  static void createimage(const std::string& name, double width, double height);
  // The image's size, loading it first when need be; 0 when there is no such picture.
  static std::int32_t imagewidth(const std::string& name);
  static std::int32_t imageheight(const std::string& name);
  // Cuts the picture of that name into whole tiles, numbered row by row, as a new
  // tileset of that name, and makes it current. An image already registered is cut
  // from its picture as read (an image made with createimage: as it is now).
  static void loadtiles(const std::string& name, std::int32_t tilewidth, std::int32_t tileheight);
  // Makes the tileset hold exactly count transparent tiles of the size. Tiles that
  // are drawing targets and keep their size are cleared in place.
  static void createtiles(const std::string& name, double width, double height, std::int32_t count);
  // Appends transparent tiles the size of the first tile; of a tileset without tiles,
  // its tile size.
  static void addblanktiles(const std::string& tileset, std::int32_t count);
  static void changetileset(const std::string& name);
  // Each makes the tileset current first, then answers for the current one (0 when
  // there is none).
  static std::int32_t numberoftiles(const std::string& tileset);
  static std::int32_t tilewidth(const std::string& tileset);
  static std::int32_t tileheight(const std::string& tileset);
  // Gives the image a render texture holding its picture, so that it can be drawn into.
  static void promotetorendertarget(shapes::Image& image);
  // Make an image, or a tile of a tileset, the drawing target until the next switch.
  // A tile number outside the tileset leaves the target as it is.
  static void drawtoimage(const std::string& name);
  static void drawtotile(const std::string& tileset, std::int32_t tilenumber);

  // Not implemented: each writes a warning to the trace output with the caller's position.
  static void grabtilefromscreen(const std::string& tileset, std::int32_t tilenumber, double x, double y,
                                 std::source_location where = std::source_location::current());
  static void grabtilefromimage(const std::string& tileset, std::int32_t tilenumber, const std::string& imagename,
                                double x, double y, std::source_location where = std::source_location::current());
  static void grabimagefromscreen(const std::string& imagename, double x, double y,
                                  std::source_location where = std::source_location::current());
  static void grabimagefromimage(const std::string& imagename, const std::string& sourceimagename, double x, double y,
                                 std::source_location where = std::source_location::current());
  static void copytile(const std::string& tileset, std::int32_t tilenumber, const std::string& sourcetileset,
                       std::int32_t sourcetilenumber, std::source_location where = std::source_location::current());

  // ---- Drawing images and tiles ----
  // A coordinate at or below -5000 is one of these plus an offset. An image
  // coordinate takes the nearest (halfway counts as RIGHT); a tile coordinate must
  // be one exactly. CENTER centres on the screen, LEFT and TOP put the image at the
  // left or top edge, RIGHT and BOTTOM against the right or bottom edge.
  static constexpr std::int32_t LEFT = -10000;
  static constexpr std::int32_t TOP = -10000;
  static constexpr std::int32_t CENTER = -15000;
  static constexpr std::int32_t RIGHT = -20000;
  static constexpr std::int32_t BOTTOM = -20000;

  // The image settings, in force for every image and tile draw until changed.
  static bool transform;  // rotation or scale differ from the defaults
  static double imagerotate;  // degrees, clockwise
  static double imagerotatexpivot, imagerotateypivot;  // alignment values on the image
  static double imagexscale, imageyscale;
  static double imagescalexpivot, imagescaleypivot;
  static bool coltransform;  // alpha or tint differ from the defaults
  static double imagealphamult;
  static std::int32_t imagecolormult;  // multiplies the picture's colours
  // The region of the last drawsubimage or drawsubtile.
  static platform::Rect trect;

  // Every setting back to its default.
  static void reset();
  // Clears each flag whose settings are back at their defaults.
  static void reset_ifclear();
  // Calling any of these with its defaults undoes it.
  static void rotation(double angle, double xpivot = CENTER, double ypivot = CENTER);
  static void scale(double xscale, double yscale, double xpivot = LEFT, double ypivot = TOP);
  static void imagealpha(double alpha = 1.0);
  static void imagecolor(std::int32_t colour = 0xFFFFFF);

  // A coordinate resolved on the screen for the image, or on the image itself.
  static double imagealignx(const shapes::Image& image, double x);
  static double imagealigny(const shapes::Image& image, double y);
  static double imagealignonimagex(const shapes::Image& image, double x);
  static double imagealignonimagey(const shapes::Image& image, double y);
  // The same for the current tileset's tiles.
  static double tilealignx(double x);
  static double tilealigny(double y);
  static double tilealignontilex(double x);
  static double tilealignontiley(double y);

  // Draws the image at a resolved position with the image settings. Without
  // rotation, scale, alpha or tint it lands on whole pixels.
  static void internaldrawimage(shapes::Image& image, double x, double y);
  // Loads the image first when need be.
  static void drawimage(double x, double y, const std::string& name);
  // The w x h region at (x1, y1) of an image loaded before.
  static void drawsubimage(double x, double y, double x1, double y1, double w, double h, const std::string& name);
  // A tile number outside the tileset draws nothing.
  static void drawtile(double x, double y, const std::string& tileset, std::int32_t tilenumber);
  static void drawsubtile(double x, double y, const std::string& tileset, std::int32_t tilenumber, double x1, double y1,
                          double w, double h);
  static void settrect(double x, double y, double w, double h);

  static bool _fullscreen;
  static double _linethickness;
  // An image's or tile's target, kept alive while it is the target even when its
  // picture is replaced meanwhile; null while the screen buffer is.
  static std::shared_ptr<shapes::RenderTexture> drawtarget;

 private:
  // Once full screen is on: the view port for the window's actual size when that is
  // not the display's.
  static void fittowindow();

  // A switch of the target closes the old target's bundle, changes drawto and opens
  // a bundle on the new target.
  static void closetarget();
  static void opentarget(shapes::RenderTexture* target, std::shared_ptr<shapes::RenderTexture> keep);
  static void drawinto(shapes::Image& image);

  // The registered image of a name, or null; loadedimage loads it first when need be.
  static shapes::Image* findimage(const std::string& name);
  static shapes::Image* loadedimage(const std::string& name);
  // The tile of the current tileset, or null after logging why there is none.
  static shapes::Image* existingtile(std::int32_t tilenumber);
  static void selecttileset(std::int32_t number);
};

}  // namespace vantor
