/*
 * Draws images, tiles and regions of them into the current target, under rotation, scale, alpha
 * and tint settings that stay in force between calls. A draw call finds its picture, turns
 * alignment values into coordinates and hands both to internaldrawimage, which builds the matrix
 * in the shared shapematrix. The setters maintain two flags, transform and coltransform, and while
 * both are clear that method skips every setting. Tile calls work on the current tileset, so they
 * make theirs current before they look up or align a tile.
 */
#include <cmath>
#include <optional>

#include "vantor/Col.h"
#include "vantor/Debug.h"
#include "vantor/Gfx.h"
#include "vantor/Lang.h"

namespace vantor {

bool Gfx::transform = false;
double Gfx::imagerotate = 0;
double Gfx::imagerotatexpivot = 0, Gfx::imagerotateypivot = 0;
double Gfx::imagexscale = 1, Gfx::imageyscale = 1;
double Gfx::imagescalexpivot = 0, Gfx::imagescaleypivot = 0;
bool Gfx::coltransform = false;
double Gfx::imagealphamult = 1;
std::int32_t Gfx::imagecolormult = 0xFFFFFF;
platform::Rect Gfx::trect;

namespace {

// Degrees become radians with pi taken as 3.1415.
constexpr double ROUGHPI = 3.1415;

// Start is left or top, End right or bottom. LEFT equals TOP and RIGHT equals BOTTOM, so one set
// of helpers serves both axes.
enum class Edge { Start, Middle, End };

struct Alignment {
  Edge edge;
  // Added once the edge is resolved: RIGHT - 10 is -20010, nearest to RIGHT with offset -10, so
  // the image ends 10 pixels short of the right edge.
  double offset;
};

// An image coordinate at or below -5000: the nearest alignment value, ties going to
// the far edge, and the offset from it.
std::optional<Alignment> nearestalignment(double x) {
  if (x > -5000) return std::nullopt;
  const double dc = x - Gfx::CENTER, dl = x - Gfx::LEFT, dr = x - Gfx::RIGHT;
  if (dc == 0 || (std::abs(dc) < std::abs(dl) && std::abs(dc) < std::abs(dr))) return Alignment{Edge::Middle, dc};
  if (dl == 0 || (std::abs(dl) < std::abs(dc) && std::abs(dl) < std::abs(dr))) return Alignment{Edge::Start, dl};
  // Ties end here because the tests above are strict: -12500 lies 2500 from both CENTER and LEFT,
  // and becomes End with offset 7500.
  return Alignment{Edge::End, dr};
}

// A tile coordinate aligns only when it is an alignment value exactly.
std::optional<Edge> exactalignment(double x) {
  // LEFT + 5 is -9995, which matches none of the three, so a tile keeps it as a plain coordinate,
  // where an image would land at 5.
  if (x == Gfx::LEFT) return Edge::Start;
  if (x == Gfx::CENTER) return Edge::Middle;
  if (x == Gfx::RIGHT) return Edge::End;
  return std::nullopt;
}

// Where something of that size goes along the screen's side of the given length.
double onscreen(Edge edge, double size, double side, double middle) {
  if (edge == Edge::Start) return 0;
  if (edge == Edge::Middle) return middle - toint(size * 0.5);
  return side - size;
}

// The point an edge names on something of that size.
double onitself(Edge edge, double size) { return onscreen(edge, 0, size, toint(size * 0.5)); }

double currenttilesize(std::int32_t VantorTileset::*side) {
  // Without a tileset the size is 0, so CENTER gives the middle of the screen itself and nothing
  // is indexed at -1.
  return Gfx::currenttileset < 0 ? 0 : Gfx::tiles[static_cast<std::size_t>(Gfx::currenttileset)].*side;
}

double tilealign(double x, std::int32_t VantorTileset::*side, double screenside, double screenmiddle) {
  auto edge = exactalignment(x);
  return edge ? onscreen(*edge, currenttilesize(side), screenside, screenmiddle) : x;
}

double tilealignontile(double x, std::int32_t VantorTileset::*side) {
  auto edge = exactalignment(x);
  return edge ? onitself(*edge, currenttilesize(side)) : x;
}

// Appends a step that keeps the pivot in place.
template <class Step>
void aboutpivot(platform::Matrix& m, double px, double py, Step step) {
  // With a scale of 2 and a pivot at 10, the pivot goes to 0, 0 and back to 10, while a point at
  // 15 goes to 5, 10 and 20.
  m.translate(-px, -py);
  step();
  m.translate(px, py);
}

// Draws a region of a texture as a passing image, which keeps the default smoothing.
void drawregion(const std::shared_ptr<shapes::Texture>& texture, double x, double y, double x1, double y1, double w,
                double h) {
  Gfx::settrect(x1, y1, w, h);
  // The pivots of the image settings are measured on this part, not on the whole picture it is cut
  // from.
  shapes::Image part(shapes::Texture::fromtexture(texture, Gfx::trect));
  Gfx::internaldrawimage(part, x, y);
}

}  // namespace

void Gfx::reset() {
  transform = false;
  imagerotate = 0;
  imagerotatexpivot = imagerotateypivot = 0;
  imagexscale = imageyscale = 1;
  imagescalexpivot = imagescaleypivot = 0;
  coltransform = false;
  imagealphamult = 1;
  imagecolormult = 0xFFFFFF;
}

void Gfx::reset_ifclear() {
  if (imagerotate == 0 && imagexscale == 1 && imageyscale == 1) transform = false;
  if (imagealphamult == 1 && imagecolormult == 0xFFFFFF) coltransform = false;
}

void Gfx::rotation(double angle, double xpivot, double ypivot) {
  imagerotate = angle;
  imagerotatexpivot = xpivot;
  imagerotateypivot = ypivot;
  // Both settings are tested, so rotation(0) leaves the flag set while a scale of 2 is still in
  // force.
  transform = imagexscale != 1 || imageyscale != 1 || imagerotate != 0;
  reset_ifclear();
}

void Gfx::scale(double xscale, double yscale, double xpivot, double ypivot) {
  imagexscale = xscale;
  imageyscale = yscale;
  imagescalexpivot = xpivot;
  imagescaleypivot = ypivot;
  transform = imagexscale != 1 || imageyscale != 1 || imagerotate != 0;
  reset_ifclear();
}

void Gfx::imagealpha(double alpha) {
  imagealphamult = alpha;
  coltransform = true;
  reset_ifclear();
}

void Gfx::imagecolor(std::int32_t colour) {
  imagecolormult = colour;
  coltransform = true;
  reset_ifclear();
}

double Gfx::imagealignx(const shapes::Image& image, double x) {
  auto a = nearestalignment(x);
  return a ? onscreen(a->edge, image.width(), screenwidth, screenwidthmid) + a->offset : x;
}

double Gfx::imagealigny(const shapes::Image& image, double y) {
  auto a = nearestalignment(y);
  return a ? onscreen(a->edge, image.height(), screenheight, screenheightmid) + a->offset : y;
}

double Gfx::imagealignonimagex(const shapes::Image& image, double x) {
  auto a = nearestalignment(x);
  return a ? onitself(a->edge, image.width()) + a->offset : x;
}

double Gfx::imagealignonimagey(const shapes::Image& image, double y) {
  auto a = nearestalignment(y);
  return a ? onitself(a->edge, image.height()) + a->offset : y;
}

double Gfx::tilealignx(double x) { return tilealign(x, &VantorTileset::width, screenwidth, screenwidthmid); }
double Gfx::tilealigny(double y) { return tilealign(y, &VantorTileset::height, screenheight, screenheightmid); }
double Gfx::tilealignontilex(double x) { return tilealignontile(x, &VantorTileset::width); }
double Gfx::tilealignontiley(double y) { return tilealignontile(y, &VantorTileset::height); }

void Gfx::internaldrawimage(shapes::Image& image, double x, double y) {
  if (!drawto) return;
  shapematrix.identity();
  if (!transform && !coltransform) {
    shapematrix.translate(toint(x), toint(y));
    drawto->draw(image, &shapematrix);
    return;
  }
  // The pivots are measured on the image before any transform; the steps run by
  // their own values, whatever the flags say.
  if (imagexscale != 1 || imageyscale != 1)
    aboutpivot(shapematrix, imagealignonimagex(image, imagescalexpivot), imagealignonimagey(image, imagescaleypivot),
               [] { shapematrix.scale(imagexscale, imageyscale); });
  // Turning comes after scaling, so an uneven scale stretches the picture along its own axes. With
  // a width of 100, CENTER is 50 here even when a scale of 2 about LEFT has spread the picture
  // from 0 to 200.
  if (imagerotate != 0)
    aboutpivot(shapematrix, imagealignonimagex(image, imagerotatexpivot), imagealignonimagey(image, imagerotateypivot),
               [] { shapematrix.rotate(imagerotate * ROUGHPI / 180); });
  shapematrix.translate(x, y);
  if (!coltransform) {
    drawto->draw(image, &shapematrix);
    return;
  }
  image.color = imagecolormult;
  drawto->draw(image, &shapematrix, imagealphamult);
  // The image outlives this call, and draws without coltransform leave its colour alone, so a tint
  // left here would show in them.
  image.color = Col::WHITE;
}

void Gfx::drawimage(double x, double y, const std::string& name) {
  shapes::Image* image = loadedimage(name);
  if (!image) return;
  internaldrawimage(*image, imagealignx(*image, x), imagealigny(*image, y));
}

void Gfx::drawsubimage(double x, double y, double x1, double y1, double w, double h, const std::string& name) {
  const shapes::Image* image = findimage(name);
  if (!image) {
    Debug::log("ERROR: In drawsubimage, cannot find image \"" + name + "\".");
    return;
  }
  // Aligned by the size of the whole image: with a width of 100, RIGHT puts the region's left edge
  // 100 pixels before the screen's right edge, however narrow the region is.
  drawregion(image->texture, imagealignx(*image, x), imagealigny(*image, y), x1, y1, w, h);
}

void Gfx::drawtile(double x, double y, const std::string& tileset, std::int32_t tilenumber) {
  // Must come first, since tilealignx and tilealigny measure the tiles of the current tileset.
  changetileset(tileset);
  if (shapes::Image* tile = existingtile(tilenumber)) internaldrawimage(*tile, tilealignx(x), tilealigny(y));
}

void Gfx::drawsubtile(double x, double y, const std::string& tileset, std::int32_t tilenumber, double x1, double y1,
                      double w, double h) {
  changetileset(tileset);
  if (const shapes::Image* tile = existingtile(tilenumber))
    drawregion(tile->texture, tilealignx(x), tilealigny(y), x1, y1, w, h);
}

void Gfx::settrect(double x, double y, double w, double h) { trect = {x, y, w, h}; }

}  // namespace vantor
