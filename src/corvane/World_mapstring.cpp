// The map string: "width,height,tileset," then width x height tile kinds, then a
// block count with 9 fields per block, then a placement count with 6 fields per
// placement; every field ends with a comma and may start with line breaks.

#include <optional>
#include <string_view>
#include <vector>

#include "corvane/Fileaccess.h"
#include "corvane/Obj.h"
#include "corvane/World.h"
#include "gamecontrol/Draw.h"
#include "vantor/Debug.h"
#include "vantor/Gfx.h"

namespace corvane {

namespace {

// The next field from the cursor, which moves past its comma; nothing, with the
// cursor at the end, when the string ends first.
std::optional<std::string_view> nextfield() {
  const std::string& s = World::levelstring;
  std::size_t from = static_cast<std::size_t>(World::endindex);
  if (from >= s.size()) return std::nullopt;
  std::size_t comma = s.find(',', from);
  if (comma == std::string::npos) {
    World::endindex = static_cast<std::int32_t>(s.size());
    World::currentchar.assign(1, s.back());
    return std::nullopt;
  }
  World::currentchar.assign(1, ',');
  std::string_view field(s.data() + World::startindex, comma - static_cast<std::size_t>(World::startindex));
  World::startindex = World::endindex = static_cast<std::int32_t>(comma + 1);
  return field;
}

std::int32_t asint(std::optional<std::string_view> field) {
  return field ? vantor::parseint(*field).value_or(0) : 0;
}

void refuse(const std::string& why) {
  vantor::Debug::log("World.fillcontent: " + why + "; the map string is refused and the old map kept");
}

// Reads a count and hands on the first POOLSIZE of its records, each read whole by
// readrecord. Records past the pool are still read, so the next section starts in
// the right place; once the string has ended they would all read empty, so the
// reading stops there.
template <class Readrecord>
void readsection(const char* what, const Readrecord& readrecord) {
  const std::int32_t count = World::popint();
  for (std::int32_t i = 0; i < count; ++i) {
    bool kept = i < Obj::POOLSIZE;
    if (!kept && static_cast<std::size_t>(World::endindex) >= World::levelstring.size()) break;
    readrecord(kept);
  }
  if (count > Obj::POOLSIZE)
    vantor::Debug::log("World.fillcontent: the map lists " + std::to_string(count) + " " + what + "; kept the first " +
                       std::to_string(Obj::POOLSIZE));
}

void readblock(bool kept) {
  std::int32_t type = World::popint(), x = World::popint(), y = World::popint();
  std::int32_t w = World::popint(), h = World::popint();
  std::string trigger = World::popstring();
  std::int32_t destx = World::popint(), desty = World::popint();
  std::string doorname = World::popstring();
  if (kept) Obj::createblock(type, x, y, w, h, trigger, destx, desty, doorname);
}

void readplacement(bool kept) {
  std::int32_t x = World::popint(), y = World::popint();
  std::string rule = World::popstring(), para1 = World::popstring();
  std::string para2 = World::popstring(), para3 = World::popstring();
  if (kept) Obj::createinitentity(x, y, rule, para1, para2, para3);
}

}  // namespace

bool World::loadmapfromstring(const std::string& stage, const std::string& level, const std::string& s) {
  World::stage = stage;
  World::level = level;
  levelstring = s;
  return fillcontent();
}

std::int32_t World::popint() { return asint(nextfield()); }

std::string World::popstring() {
  auto field = nextfield();
  return field ? std::string(*field) : "null";
}

bool World::fillcontent() {
  startindex = endindex = 0;
  // The header and the tiles are read in full before the map changes, so a string
  // that is refused leaves the old map whole.
  auto width = nextfield();
  auto height = nextfield();
  auto tilesetfield = nextfield();
  if (!tilesetfield) {
    refuse("it ends inside its header");
    return false;
  }
  std::int32_t w = asint(width), h = asint(height);
  if (w < 1 || h < 1 || std::int64_t{w} * h > LAYERSIZE) {
    refuse("its size " + std::to_string(w) + " x " + std::to_string(h) + " is not 1 to " + std::to_string(LAYERSIZE) +
           " cells");
    return false;
  }
  std::vector<std::int32_t> tiles(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
  for (auto& tile : tiles) {
    auto field = nextfield();
    if (!field) {
      refuse("it ends inside its tiles");
      return false;
    }
    tile = asint(field);
  }

  changemapsize(w, h);
  tileset = std::string(*tilesetfield);
  gamecontrol::Draw::screentilewidth = vantor::toint(vantor::Gfx::screenwidth / 12.0);
  gamecontrol::Draw::screentileheight = vantor::toint(vantor::Gfx::screenheight / 12.0);
  for (std::int32_t y = 0; y < h; ++y)
    for (std::int32_t x = 0; x < w; ++x) contents.set(x + vmult[y], tiles[static_cast<std::size_t>(y * w + x)]);

  readsection("blocks", readblock);
  Obj::ninitentities = 0;
  readsection("placements", readplacement);
  // Every placement is listed before the first entity exists.
  for (std::int32_t i = 0; i < Obj::ninitentities; ++i) {
    Initentclass& p = Obj::initentities[static_cast<std::size_t>(i)];
    p.entity = Obj::createentity(p.xp, p.yp, p.rule, p.para1, p.para2, p.para3);
  }
  return true;
}

namespace {

std::string field(std::int32_t value) { return std::to_string(value) + ","; }
std::string field(const std::string& text) { return text + ","; }

bool breaksformat(const std::string& text) { return text.find_first_of(",\r\n") != std::string::npos; }

// The first text of the map that the format cannot hold, if any.
std::optional<std::string> unwritabletext() {
  std::vector<const std::string*> texts{&World::tileset};
  for (std::int32_t i = 0; i < Obj::nblocks; ++i) {
    const util::Blockclass& b = Obj::blocks[static_cast<std::size_t>(i)];
    if (!b.active) continue;
    texts.push_back(&b.trigger);
    texts.push_back(&b.doorname);
  }
  for (std::int32_t i = 0; i < Obj::ninitentities; ++i) {
    const Initentclass& p = Obj::initentities[static_cast<std::size_t>(i)];
    for (const std::string* text : {&p.rule, &p.para1, &p.para2, &p.para3}) texts.push_back(text);
  }
  for (const std::string* text : texts)
    if (breaksformat(*text)) return *text;
  return std::nullopt;
}

std::string mapstring() {
  std::string s = field(World::mapwidth) + field(World::mapheight) + field(World::tileset) + "\n";
  for (std::int32_t y = 0; y < World::mapheight; ++y) {
    for (std::int32_t x = 0; x < World::mapwidth; ++x) s += field(World::contents[x + World::vmult[y]]);
    s += "\n";
  }
  s += field(Obj::nblocks < 1 ? 0 : Obj::activeblocks()) + "\n";
  for (std::int32_t i = 0; i < Obj::nblocks; ++i) {
    const util::Blockclass& b = Obj::blocks[static_cast<std::size_t>(i)];
    if (!b.active) continue;
    s += field(b.type) + field(b.xp) + field(b.yp) + field(b.wp) + field(b.hp) + field(b.trigger) + field(b.destx) +
         field(b.desty) + field(b.doorname) + "\n";
  }
  s += field(Obj::ninitentities < 1 ? 0 : Obj::ninitentities) + "\n";
  for (std::int32_t i = 0; i < Obj::ninitentities; ++i) {
    const Initentclass& p = Obj::initentities[static_cast<std::size_t>(i)];
    s += field(p.xp) + field(p.yp) + field(p.rule) + field(p.para1) + field(p.para2) + field(p.para3) + "\n";
  }
  return s;
}

}  // namespace

bool World::savemap(const std::string& stage, const std::string& level) {
  World::stage = stage;
  World::level = level;
  filename = levelfilename(stage, level);
  if (!Fileaccess::islevelname(stage, level)) {
    vantor::Debug::log("World.savemap: " + Fileaccess::sourceliteral(stage) + " / " + Fileaccess::sourceliteral(level) +
                       " is not a plain level name; nothing written");
    return false;
  }
  if (auto text = unwritabletext()) {
    vantor::Debug::log("World.savemap: the text " + Fileaccess::sourceliteral(*text) +
                       " holds a comma or a line break, which a map string cannot hold; nothing written");
    return false;
  }
  levelstring = mapstring();
  return Fileaccess::write_levelstring(filename);
}

}  // namespace corvane
