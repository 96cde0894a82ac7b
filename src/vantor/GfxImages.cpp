/*
 * Keeps the named pictures and tilesets that the drawing calls use, and turns drawing towards one
 * of them. Each name maps to an index into images or tiles, while starlingassets holds the
 * textures read from files, so that tiles can still be cut from the original after an image has
 * been drawn into. Pictures come from atlases at start-up, from files on first use, or blank from
 * the create calls. loadpackedtextures does its work only before the screen buffer exists. Tile
 * calls share one current tileset, whose number and name change together.
 */
#include <cmath>

#include "platform/Assets.h"
#include "platform/Atlas.h"
#include "vantor/Data.h"
#include "vantor/Debug.h"
#include "vantor/Gfx.h"
#include "vantor/Lang.h"
#include "vantor/S.h"

namespace vantor {

// Appending can move the images, so a pointer from findimage or loadedimage holds only until the
// next image is registered.
std::vector<shapes::Image> Gfx::images;
std::unordered_map<std::string, std::int32_t> Gfx::imageindex;
std::vector<VantorTileset> Gfx::tiles;
std::unordered_map<std::string, std::int32_t> Gfx::tilesetindex;
std::int32_t Gfx::currenttileset = -1;
std::optional<std::string> Gfx::currenttilesetname;
shapes::AssetManager Gfx::starlingassets;

namespace {

constexpr const char* GRAPHICS = "data/graphics/";

// The picture of a name in the graphics folder, ".png" before ".jpg"; logs why and
// gives nothing when neither exists or the file holds no picture.
std::optional<platform::Pixels> readpicture(const std::string& name, const std::string& caller) {
  const std::string png = GRAPHICS + name + ".png", jpg = GRAPHICS + name + ".jpg";
  const std::string id = Data::assetexists(png) ? png : Data::assetexists(jpg) ? jpg : "";
  if (id.empty()) {
    Debug::log("ERROR: In " + caller + ", cannot find \"" + png + "\" or \"" + jpg + "\"");
    return std::nullopt;
  }
  auto pixels = Data::getgraphicsasset(id);
  // refusedastoolarge logs its own line when it gives true, so one failure is not logged twice.
  if (!pixels && !Gfx::refusedastoolarge(id))
    Debug::log("ERROR: In " + caller + ", \"" + id + "\" is not a picture that can be read.");
  return pixels;
}

// The atlas a text asset describes. Text that is no atlas is passed over; one that
// cannot be read as XML is logged.
std::optional<platform::TextureAtlas> readatlas(const std::string& id) {
  auto text = platform::assets::text(id);
  if (!text) {
    if (!Data::saidunreadable(id))
      Debug::log("ERROR: Cannot read \"" + id + "\", so it is not loaded as a texture atlas.");
    return std::nullopt;
  }
  platform::AtlasReading reading = platform::readatlas(*text);
  if (reading.kind == platform::AtlasReading::Kind::Malformed)
    Debug::log("ERROR: \"" + id + "\" is not well-formed XML (" + reading.error +
               "), so it is not loaded as a texture atlas.");
  // Malformed text also leaves here, after its message; text of another kind leaves without one.
  if (reading.kind != platform::AtlasReading::Kind::Atlas) return std::nullopt;
  return reading.atlas;
}

// Pictures read from files keep their pixels sharp at any scale.
shapes::Image sharpimage(std::shared_ptr<shapes::Texture> texture) {
  shapes::Image image(std::move(texture));
  image.smoothing = false;
  return image;
}

// Blank tiles keep the default smoothing.
shapes::Image blanktile(std::int32_t width, std::int32_t height) {
  return shapes::Image(shapes::Texture::blank(width, height));
}

// Whole tiles along a side; a strip narrower than a tile is left out.
int wholetiles(double side, std::int32_t tile) { return tile > 0 ? toint((side - std::fmod(side, tile)) / tile) : 0; }

void logmissingtileset(const std::string& name) {
  Debug::log("ERROR: Cannot change to tileset \"" + name + "\", no tileset with that name found.");
}

// The index the next append will get, so it is taken before push_back; taken after, it would point
// one past the new entry. It also serves as a plain count.
std::int32_t nextnumber(std::size_t size) { return static_cast<std::int32_t>(size); }

}  // namespace

void Gfx::loadimage(const std::string& name) {
  if (imageindex.contains(name)) return;
  auto pixels = readpicture(name, "loadimage");
  // The name stays unregistered, so its next use tries the files again and logs again.
  if (!pixels) return;
  auto texture = shapes::Texture::frompixels(*pixels);
  // Kept apart from the image, so that loadtiles finds the picture as read even after drawtoimage
  // has given the image another texture.
  starlingassets.addTexture(name, texture);
  imageindex[name] = nextnumber(images.size());
  images.push_back(sharpimage(std::move(texture)));
}

void Gfx::loadimagefrompackedtexture(const std::string& name, std::shared_ptr<shapes::Texture> texture) {
  // A known name moves to a new number while the old image stays at its own; createimage, by
  // contrast, replaces the image under the same number.
  imageindex[name] = nextnumber(images.size());
  // A null texture becomes a 0 x 0 picture, so that the name is registered and its image still has
  // a texture.
  images.push_back(sharpimage(texture ? std::move(texture) : shapes::Texture::blank(0, 0)));
}

void Gfx::loadpackedtextures() {
  if (gfxinit) return;
  starlingassets = shapes::AssetManager{};
  int counter = 0;
  for (const auto& id : platform::assets::list(platform::assets::AssetType::Text)) {
    if (S::getlastbranch(id, ".") != "xml") continue;
    auto atlas = readatlas(id);
    if (!atlas) continue;
    // The atlas's own files are read by their exact identifiers.
    const std::string picturename = GRAPHICS + atlas->imagepath;
    auto picture = platform::assets::image(picturename);
    if (!picture) {
      if (!refusedastoolarge(picturename))
        Debug::log("ERROR: Cannot load the picture \"" + picturename + "\" of the texture atlas \"" + id + "\".");
      continue;
    }
    auto texture = shapes::Texture::frompixels(*picture);
    // Counted only once the picture has been read: if the first atlas has no readable picture, the
    // second becomes atlas0.
    const std::string name = "atlas" + std::to_string(counter++);
    starlingassets.addTexture(name, texture);
    // Must come before the loop below, since getassetpackedtexture looks the pieces up in
    // starlingassets.
    starlingassets.addTextureAtlas(name, std::make_shared<shapes::TextureAtlas>(texture, *atlas));
    for (const auto& piece : atlas->subtextures) {
      // A piece is as large as its frame says, and drawing into it makes a picture that size.
      auto piecetexture = getassetpackedtexture(piece.name);
      // A refused piece is left out alone and the rest of the atlas goes on. A piece without a
      // texture passes this test and is registered as an empty picture.
      if (piecetexture && refusedastoolarge("The piece \"" + piece.name + "\" of the texture atlas \"" + id + "\"",
                                            piecetexture->width(), piecetexture->height()))
        continue;
      loadimagefrompackedtexture(piece.name, std::move(piecetexture));
    }
  }
}

bool Gfx::refusedastoolarge(const std::string& id) {
  auto size = Data::getgraphicssize(id);
  // When no size is known the answer is false and nothing is logged, so the caller gives its own
  // reason.
  return size && refusedastoolarge("\"" + id + "\"", size->width, size->height);
}

bool Gfx::refusedastoolarge(const std::string& what, double width, double height) {
  // Each side is tested by itself, and one of exactly LARGESTSIDE still passes.
  if (width <= platform::LARGESTSIDE && height <= platform::LARGESTSIDE) return false;
  const std::string largest = std::to_string(platform::LARGESTSIDE);
  Debug::log("ERROR: " + what + " claims " + floattostring(width) + " x " + floattostring(height) +
             " pixels; pictures larger than " + largest + " x " + largest + " are not loaded.");
  return true;
}

std::shared_ptr<shapes::Texture> Gfx::getassetpackedtexture(const std::string& name) {
  return starlingassets.getTexture(name);
}

void Gfx::createimage(const std::string& name, double width, double height) {
  shapes::Image image = sharpimage(shapes::Texture::blank(toint(std::floor(width)), toint(std::floor(height))));
  // Replacing in place keeps the number valid. If the old picture is the drawing target, drawing
  // goes on into that one until the target is switched.
  if (shapes::Image* old = findimage(name)) {
    *old = std::move(image);
    return;
  }
  imageindex[name] = nextnumber(images.size());
  images.push_back(std::move(image));
}

std::int32_t Gfx::imagewidth(const std::string& name) {
  const shapes::Image* image = loadedimage(name);
  return image ? toint(image->width()) : 0;
}

std::int32_t Gfx::imageheight(const std::string& name) {
  const shapes::Image* image = loadedimage(name);
  return image ? toint(image->height()) : 0;
}

void Gfx::loadtiles(const std::string& name, std::int32_t tilewidth, std::int32_t tileheight) {
  std::shared_ptr<shapes::Texture> source;
  if (const shapes::Image* image = findimage(name)) {
    // An image made with createimage has no texture kept by name: it is cut as it is.
    source = getassetpackedtexture(name);
    if (!source) source = image->texture;
  } else {
    auto pixels = readpicture(name, "loadtiles");
    if (!pixels) return;
    source = shapes::Texture::frompixels(*pixels);
    // Only the texture is kept, not an image, so a later drawimage of this name reads the file
    // itself.
    starlingassets.addTexture(name, source);
  }
  // A name used before now leads to the new tileset; the earlier one stays in tiles under its old
  // number.
  tilesetindex[name] = nextnumber(tiles.size());
  VantorTileset& tileset = tiles.emplace_back(name, tilewidth, tileheight);
  // Selected by number because changetileset returns at once when the name is already current,
  // which would leave the earlier tileset of that name selected.
  selecttileset(tilesetindex[name]);
  // A side of 100 cut by 32 gives 3 tiles and leaves out the last 4 pixels. A tile size of 0 or
  // less gives none, so the tileset stays empty.
  const int columns = wholetiles(source->width(), tilewidth), rows = wholetiles(source->height(), tileheight);
  for (int row = 0; row < rows; ++row)
    for (int column = 0; column < columns; ++column)
      tileset.tiles.push_back(sharpimage(shapes::Texture::fromtexture(
          source, {static_cast<double>(column) * tilewidth, static_cast<double>(row) * tileheight,
                   static_cast<double>(tilewidth), static_cast<double>(tileheight)})));
}

void Gfx::createtiles(const std::string& name, double width, double height, std::int32_t count) {
  const std::int32_t w = toint(std::floor(width)), h = toint(std::floor(height));
  auto known = tilesetindex.find(name);
  if (known == tilesetindex.end()) {
    tilesetindex[name] = nextnumber(tiles.size());
    VantorTileset& tileset = tiles.emplace_back(name, w, h);
    selecttileset(tilesetindex[name]);
    for (std::int32_t i = 0; i < count; ++i) tileset.tiles.push_back(blanktile(w, h));
    return;
  }
  changetileset(name);
  VantorTileset& tileset = tiles[static_cast<std::size_t>(known->second)];
  // Compared before the new size is stored, since afterwards no change could be seen.
  const bool resized = tileset.width != w || tileset.height != h;
  tileset.width = w;
  tileset.height = h;
  auto& list = tileset.tiles;
  // How many tiles from the front may stay. Of 10 tiles with an unchanged size, a count of 4 keeps
  // 4 and erases 6, while a count of 12 erases none and the loop adds 2. A negative count has to
  // become 0 here: the cast would make it huge, and nothing would be erased.
  const std::size_t keep = resized || count < 0 ? 0 : static_cast<std::size_t>(count);
  if (list.size() > keep) list.erase(list.begin() + static_cast<std::ptrdiff_t>(keep), list.end());
  for (std::int32_t i = 0; i < count; ++i) {
    if (static_cast<std::size_t>(i) >= list.size()) {
      list.push_back(blanktile(w, h));
    } else if (auto* target = dynamic_cast<shapes::RenderTexture*>(list[static_cast<std::size_t>(i)].texture.get())) {
      // The texture stays the same object, so a tile that is the current drawing target goes on
      // receiving what is drawn.
      target->clear();
    } else {
      list[static_cast<std::size_t>(i)] = blanktile(w, h);
    }
  }
}

void Gfx::addblanktiles(const std::string& tileset, std::int32_t count) {
  auto known = tilesetindex.find(tileset);
  if (known == tilesetindex.end()) {
    Debug::log("ERROR: Cannot add blank tiles to tileset \"" + tileset + "\", no tileset with that name found.");
    return;
  }
  // Reached by its own number, so the current tileset stays as it is.
  VantorTileset& t = tiles[static_cast<std::size_t>(known->second)];
  const bool empty = t.tiles.empty();
  const std::int32_t w = empty ? t.width : toint(t.tiles.front().width());
  const std::int32_t h = empty ? t.height : toint(t.tiles.front().height());
  for (std::int32_t i = 0; i < count; ++i) t.tiles.push_back(blanktile(w, h));
}

void Gfx::changetileset(const std::string& name) {
  if (currenttilesetname == name) return;
  auto known = tilesetindex.find(name);
  if (known == tilesetindex.end()) {
    logmissingtileset(name);
    return;
  }
  selecttileset(known->second);
}

// Sets number and name together, because changetileset compares only the name. The number must be
// an index into tiles.
void Gfx::selecttileset(std::int32_t number) {
  currenttileset = number;
  currenttilesetname = tiles[static_cast<std::size_t>(number)].name;
}

std::int32_t Gfx::numberoftiles(const std::string& tileset) {
  changetileset(tileset);
  return currenttileset < 0 ? 0 : nextnumber(tiles[static_cast<std::size_t>(currenttileset)].tiles.size());
}

std::int32_t Gfx::tilewidth(const std::string& tileset) {
  changetileset(tileset);
  return currenttileset < 0 ? 0 : tiles[static_cast<std::size_t>(currenttileset)].width;
}

std::int32_t Gfx::tileheight(const std::string& tileset) {
  changetileset(tileset);
  return currenttileset < 0 ? 0 : tiles[static_cast<std::size_t>(currenttileset)].height;
}

void Gfx::promotetorendertarget(shapes::Image& image) {
  if (dynamic_cast<shapes::RenderTexture*>(image.texture.get())) return;
  auto target = std::make_shared<shapes::RenderTexture>(toint(image.texture->width()), toint(image.texture->height()));
  shapematrix.identity();
  // Drawn while the image still holds its old texture, which is the source here. Only this image
  // then changes texture; starlingassets and other holders keep the old one unaltered.
  target->draw(image, &shapematrix);
  image.texture = std::move(target);
}

void Gfx::drawtoimage(const std::string& name) {
  shapes::Image* image = findimage(name);
  if (!image) {
    Debug::log("ERROR: In drawtoimage, cannot find image \"" + name + "\".");
    return;
  }
  drawinto(*image);
}

void Gfx::drawtotile(const std::string& tileset, std::int32_t tilenumber) {
  // Without this test, changetileset would log the unknown name but keep the previous tileset, and
  // a tile of that one would become the target.
  if (!tilesetindex.contains(tileset)) {
    logmissingtileset(tileset);
    return;
  }
  changetileset(tileset);
  if (shapes::Image* tile = existingtile(tilenumber)) drawinto(*tile);
}

void Gfx::drawinto(shapes::Image& image) {
  // Closed before the promotion, which draws into another render texture, and while drawto still
  // points to the old target.
  closetarget();
  promotetorendertarget(image);
  // The static cast holds because the promotion has just found or made a render texture.
  auto target = std::static_pointer_cast<shapes::RenderTexture>(image.texture);
  opentarget(target.get(), target);
}

shapes::Image* Gfx::findimage(const std::string& name) {
  auto known = imageindex.find(name);
  return known == imageindex.end() ? nullptr : &images[static_cast<std::size_t>(known->second)];
}

shapes::Image* Gfx::loadedimage(const std::string& name) {
  loadimage(name);
  return findimage(name);
}

shapes::Image* Gfx::existingtile(std::int32_t tilenumber) {
  // Needs no message: when there is no tileset at all, the changetileset before this call has
  // logged the missing name.
  if (currenttileset < 0) return nullptr;
  VantorTileset& tileset = tiles[static_cast<std::size_t>(currenttileset)];
  const std::int32_t count = nextnumber(tileset.tiles.size());
  if (tilenumber >= 0 && tilenumber < count) return &tileset.tiles[static_cast<std::size_t>(tilenumber)];
  const std::string number = std::to_string(tilenumber), quoted = "\"" + tileset.name + "\"";
  // Said once per tileset on the trace output: a short tileset is drawn from every frame.
  const std::string kind = "tile number in " + quoted;
  // The three messages share one kind, so they count as one. With 4 tiles, -1 takes the first, 4
  // the second, which explains the counting from 0, and 5 or more the last.
  if (tilenumber < 0)
    Debug::logkind(kind, "ERROR: Tried to draw tile number " + number + " of tileset " + quoted +
                             ", but tile numbers start at 0.");
  else if (tilenumber == count)
    Debug::logkind(kind, "ERROR: Tried to draw tile number " + number + ", but there are only " +
                             std::to_string(count) + " tiles in tileset " + quoted +
                             ". (Because this includes tile number 0, " + number + " is not a valid tile.)");
  else
    Debug::logkind(kind, "ERROR: Tried to draw tile number " + number + ", but there are only " +
                             std::to_string(count) + " tiles in tileset " + quoted + ".");
  return nullptr;
}

void Gfx::grabtilefromscreen(const std::string&, std::int32_t, double, double, std::source_location where) {
  trace("warning: Gfx.grabtilefromscreen is not implemented", where);
}

void Gfx::grabtilefromimage(const std::string&, std::int32_t, const std::string&, double, double,
                            std::source_location where) {
  trace("warning: Gfx.grabtilefromimage is not implemented", where);
}

void Gfx::grabimagefromscreen(const std::string&, double, double, std::source_location where) {
  trace("warning: Gfx.grabimagefromscreen is not implemented", where);
}

void Gfx::grabimagefromimage(const std::string&, const std::string&, double, double, std::source_location where) {
  trace("warning: Gfx.grabimagefromimage is not implemented", where);
}

void Gfx::copytile(const std::string&, std::int32_t, const std::string&, std::int32_t, std::source_location where) {
  trace("warning: Gfx.copytile is not implemented", where);
}

}  // namespace vantor
