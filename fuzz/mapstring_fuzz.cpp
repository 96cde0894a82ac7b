// Feeds any bytes to the map-string reader. Every input must be taken or refused
// without touching memory outside the map, its layers and the pools, and a taken
// map must fit the layers.

#include <cstddef>
#include <cstdint>
#include <string>

#include "Fuzzsupport.h"
#include "Mapfuzz.h"

using corvane::Obj;
using corvane::World;
using fuzzsupport::require;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  mapfuzz::startworld();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  mapfuzz::emptypools();
  World::loadmapfromstring("", "fuzz", std::string(fuzzsupport::text(data, size)));

  require(World::mapwidth >= 0 && World::mapheight >= 0);
  require(std::int64_t{World::mapwidth} * World::mapheight <= World::LAYERSIZE);
  require(World::contents.length() == World::LAYERSIZE);
  require(Obj::nblocks <= Obj::POOLSIZE && Obj::ninitentities <= Obj::POOLSIZE && Obj::nentity <= Obj::POOLSIZE);
  // Every row of the map lies inside the layers.
  for (std::int32_t y = 0; y < World::mapheight; ++y)
    require(World::vmult[y] >= 0 && std::int64_t{World::vmult[y]} + World::mapwidth <= World::LAYERSIZE);
  return 0;
}
