#pragma once
// A small deterministic synthesiser: notes of simple waveforms with a pitch
// slide and an attack/release envelope, mixed into 16-bit mono samples.

#include <cstdint>
#include <string>
#include <vector>

namespace assetgen {

constexpr int kSampleRate = 22050;

enum class Wave { Sine, Square, Triangle, Saw, Noise };

struct Note {
  double start = 0;      // seconds
  double length = 0.1;   // seconds, release included
  Wave wave = Wave::Square;
  double fromHz = 440;
  double toHz = 440;     // the pitch slides exponentially over the note
  double volume = 0.5;
  double attack = 0.005; // seconds to full volume
  double release = 0.05; // seconds of fade at the end
  double vibratoHz = 0;
  double vibratoDepth = 0;  // fraction of the pitch
  double duty = 0.5;        // square waves only
};

// Frequency of a note name such as "A4", "C#5" or "Bb3"; throws on a bad name.
double noteHz(const std::string& name);

// Mixes the notes into `seconds` of sound; peaks are limited to full scale.
std::vector<std::int16_t> render(const std::vector<Note>& notes, double seconds);

// Throws std::runtime_error when the file cannot be written.
void writeWav(const std::string& path, const std::vector<std::int16_t>& samples);

}  // namespace assetgen
