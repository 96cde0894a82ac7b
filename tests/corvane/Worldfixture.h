#pragma once
// A fresh tile map over fresh pools on the game's 384 x 240 screen, and a level
// folder: a temporary folder that file access reads below for the length of a test.

#include <filesystem>
#include <string>

#include "corvane/Fileaccess.h"
#include "corvane/Kindfixture.h"
#include "corvane/World.h"
#include "gamecontrol/Draw.h"
#include "gamecontrol/Script.h"
#include "support/TempFolder.h"

namespace worldfixture {

struct Freshworld : kindfixture::Freshpool {
  Freshworld() {
    corvane::World::init();
    gamecontrol::Draw::screentilewidth = 32;
    gamecontrol::Draw::screentileheight = 20;
    gamecontrol::Script::scriptlength = 0;
  }
};

using testsupport::readfile;

struct Levelfolder : testsupport::TempFolder {
  Levelfolder() { corvane::Fileaccess::folderoffset = string() + "/"; }

  std::string read(const std::string& relative) const { return readfile(path() / relative); }
};

// The map's tiles row by row, for comparing whole maps.
inline std::string tiles() {
  std::string s;
  for (std::int32_t y = 0; y < corvane::World::mapheight; ++y) {
    for (std::int32_t x = 0; x < corvane::World::mapwidth; ++x) s += std::to_string(corvane::World::at(x, y)) + " ";
    s += "/";
  }
  return s;
}

}  // namespace worldfixture
