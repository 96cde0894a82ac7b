#pragma once
// The game's sound effects and songs, described as notes for the synthesiser.

#include <string>
#include <vector>

#include "Synth.h"

namespace assetgen {

struct SoundPiece {
  std::string name;  // the name the game plays it by
  double seconds;
  std::vector<Note> notes;
};

std::vector<SoundPiece> soundEffects();
std::vector<SoundPiece> songs();

}  // namespace assetgen
