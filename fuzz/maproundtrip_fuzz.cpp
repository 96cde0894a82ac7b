// Reads any bytes as a map string; a map that is taken and can be written must read
// back from its file as the same map: size, tileset, tiles, blocks and placements.

#include <cstddef>
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "Fuzzsupport.h"
#include "Mapfuzz.h"
#include "corvane/Fileaccess.h"

using corvane::Obj;
using corvane::World;
using fuzzsupport::require;

namespace {

using Block = std::tuple<std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::string,
                         std::int32_t, std::int32_t, std::string>;
using Placement = std::tuple<std::int32_t, std::int32_t, std::string, std::string, std::string, std::string>;

// What the map string holds of the loaded map; spent blocks are not written.
struct Map {
  std::int32_t width = 0, height = 0;
  std::string tileset;
  std::vector<std::int32_t> tiles;
  std::vector<Block> blocks;
  std::vector<Placement> placements;

  bool operator==(const Map&) const = default;

  // Whether a text holds what the format cannot: the one reason the writer refuses.
  bool unwritable() const {
    std::vector<const std::string*> texts{&tileset};
    for (const auto& b : blocks) texts.insert(texts.end(), {&std::get<5>(b), &std::get<8>(b)});
    for (const auto& p : placements)
      texts.insert(texts.end(), {&std::get<2>(p), &std::get<3>(p), &std::get<4>(p), &std::get<5>(p)});
    for (const std::string* text : texts)
      if (text->find_first_of(",\r\n") != std::string::npos) return true;
    return false;
  }
};

Map loadedmap() {
  Map m{World::mapwidth, World::mapheight, World::tileset, {}, {}, {}};
  for (std::int32_t y = 0; y < World::mapheight; ++y)
    for (std::int32_t x = 0; x < World::mapwidth; ++x) m.tiles.push_back(World::at(x, y));
  for (std::int32_t i = 0; i < Obj::nblocks; ++i) {
    const auto& b = Obj::blocks[static_cast<std::size_t>(i)];
    if (b.active) m.blocks.emplace_back(b.type, b.xp, b.yp, b.wp, b.hp, b.trigger, b.destx, b.desty, b.doorname);
  }
  for (std::int32_t i = 0; i < Obj::ninitentities; ++i) {
    const auto& p = Obj::initentities[static_cast<std::size_t>(i)];
    m.placements.emplace_back(p.xp, p.yp, p.rule, p.para1, p.para2, p.para3);
  }
  return m;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  mapfuzz::startworld();
  // Levels are written to and read from the scratch folder only.
  corvane::Fileaccess::folderoffset = fuzzsupport::scratch().string() + "/";
  fuzzsupport::writefile("levels/.keep", "");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  mapfuzz::emptypools();
  if (!World::loadmapfromstring("", "fuzz", std::string(fuzzsupport::text(data, size)))) return 0;
  const Map first = loadedmap();
  if (!World::savemap("", "fuzz")) {
    require(first.unwritable());
    return 0;
  }

  mapfuzz::emptypools();
  require(World::loadmap("", "fuzz"));
  require(loadedmap() == first);
  return 0;
}
