/*
 * Describes the effects and songs as lists of timed notes; no samples are computed here. Small
 * helpers build single notes, even runs and rhythmic phrases, and the two public functions
 * assemble them into named pieces. Start times count in seconds from the beginning of the piece,
 * and notes may overlap, which is how chords and layered noises are made. In each piece the second
 * value is at least as large as the end of its last note, and edits should keep it so.
 */
#include "Sounds.h"

#include <sstream>

namespace assetgen {

namespace {

// Sets the fields common to all pieces; duty and vibrato keep the defaults of Note unless the
// wrappers below change them. Equal fromHz and toHz give a steady pitch.
Note tone(double start, double length, Wave wave, double fromHz, double toHz, double volume, double release = 0.04) {
  Note n;
  n.start = start;
  n.length = length;
  n.wave = wave;
  n.fromHz = fromHz;
  n.toHz = toHz;
  n.volume = volume;
  n.release = release;
  return n;
}

// Notes one after another, each `step` seconds long, e.g. "C5 E5 G5".
std::vector<Note> run(double start, double step, const std::string& names, Wave wave, double volume) {
  std::vector<Note> out;
  std::istringstream words(names);
  for (std::string name; words >> name; start += step) {
    const double hz = noteHz(name);
    // The release scales with the step, so fast runs stay distinct: a step of 0.1 gives 0.04.
    out.push_back(tone(start, step, wave, hz, hz, volume, step * 0.4));
  }
  return out;
}

// Puts lists together without shifting any times, so each part must already start at the right
// moment. In "victory" three notes of 0.14 end at 0.42, where the chord begins; changing the step
// means changing that start too.
std::vector<Note> join(std::vector<std::vector<Note>> parts) {
  std::vector<Note> out;
  for (auto& part : parts) out.insert(out.end(), part.begin(), part.end());
  return out;
}

// Takes and returns a copy, so it can be nested with duty around a tone call.
Note vibrato(Note n, double hz, double depth) {
  n.vibratoHz = hz;
  n.vibratoDepth = depth;
  return n;
}

Note duty(Note n, double d) {
  n.duty = d;
  return n;
}

// A tune written as "note:eighths" words, "-" for a rest, e.g. "A4:2 -:1 C5:1".
std::vector<Note> phrase(double start, double eighth, const std::string& score, Wave wave, double volume) {
  std::vector<Note> out;
  std::istringstream words(score);
  for (std::string word; words >> word;) {
    const auto colon = word.find(':');
    // The number after the colon counts eighths: with an eighth of 0.2, "A4:2" lasts 0.4 seconds.
    // Each word needs both parts, rests included.
    const double length = std::stod(word.substr(colon + 1)) * eighth;
    const std::string name = word.substr(0, colon);
    // Sounding for only 95 percent of its time leaves a small gap, so repeated pitches are heard
    // as separate notes.
    if (name != "-") out.push_back(tone(start, length * 0.95, wave, noteHz(name), noteHz(name), volume, length * 0.3));
    // Advances by the full length, for rests too, which keeps the tune on the beat.
    start += length;
  }
  return out;
}

}  // namespace

std::vector<SoundPiece> soundEffects() {
  using W = Wave;
  // Where a run is followed by a held tone, the tone's start is the run's note count times its
  // step, as in "start": 4 * 0.09 = 0.36.
  return {
      {"collectgem", 0.45, join({run(0, 0.06, "B5 E6", W::Square, 0.3), {vibrato(tone(0.12, 0.33, W::Sine, 2637, 2637, 0.35, 0.3), 12, 0.01)}})},
      {"collectitem", 0.5, run(0, 0.08, "C5 E5 G5 C6 E6", W::Square, 0.28)},
      {"collectkey", 0.45, {tone(0, 0.12, W::Triangle, 2093, 2093, 0.5, 0.1), tone(0.1, 0.3, W::Triangle, 2794, 2794, 0.5, 0.25),
                            tone(0.1, 0.3, W::Sine, 4186, 4186, 0.15, 0.25)}},
      {"damaged", 0.4, {tone(0, 0.35, W::Square, 440, 110, 0.45, 0.2), tone(0, 0.2, W::Noise, 3000, 800, 0.35, 0.15)}},
      {"destroy", 0.9, {tone(0, 0.85, W::Noise, 1600, 90, 0.7, 0.6), tone(0, 0.5, W::Sine, 120, 40, 0.6, 0.3)}},
      {"nextfloor", 0.7, run(0, 0.1, "G4 C5 E5 G5 C6", W::Triangle, 0.55)},
      {"lockeddoor", 0.35, {tone(0, 0.09, W::Square, 98, 90, 0.5, 0.04), tone(0.14, 0.12, W::Square, 92, 80, 0.5, 0.06)}},
      {"opendoor", 0.45, {vibrato(tone(0, 0.3, W::Saw, 180, 320, 0.3, 0.1), 28, 0.04), tone(0.28, 0.12, W::Noise, 300, 200, 0.3, 0.08)}},
      {"shoot", 0.35, {tone(0, 0.25, W::Square, 1400, 160, 0.4, 0.15), tone(0, 0.3, W::Noise, 5000, 600, 0.45, 0.25)}},
      {"spotted", 0.4, {duty(tone(0, 0.1, W::Square, noteHz("A5"), noteHz("A5"), 0.4, 0.02), 0.25),
                        duty(tone(0.1, 0.28, W::Square, noteHz("E6"), noteHz("E6"), 0.4, 0.15), 0.25)}},
      {"stun", 0.5, {vibrato(tone(0, 0.45, W::Square, 1800, 300, 0.35, 0.2), 40, 0.25)}},
      {"unlock", 0.35, {tone(0, 0.04, W::Noise, 6000, 6000, 0.4, 0.02), tone(0.06, 0.1, W::Triangle, noteHz("E5"), noteHz("E5"), 0.5),
                        tone(0.16, 0.18, W::Triangle, noteHz("A5"), noteHz("A5"), 0.5, 0.12)}},
      {"useitem", 0.3, {tone(0, 0.25, W::Triangle, 500, 1500, 0.5, 0.15)}},
      {"talk", 0.1, {duty(tone(0, 0.07, W::Square, 620, 560, 0.25, 0.03), 0.3)}},
      {"alarm", 1.3, {duty(vibrato(tone(0, 1.25, W::Square, 750, 750, 0.35, 0.1), 3.2, 0.2), 0.4)}},
      {"ticker", 0.05, {tone(0, 0.025, W::Square, 2400, 2400, 0.25, 0.01)}},
      {"victory", 1.6, join({run(0, 0.14, "C5 E5 G5", W::Square, 0.25),
                             {tone(0.42, 1.1, W::Square, noteHz("C6"), noteHz("C6"), 0.25, 0.6),
                              tone(0.42, 1.1, W::Triangle, noteHz("E5"), noteHz("E5"), 0.3, 0.6),
                              tone(0.42, 1.1, W::Triangle, noteHz("G4"), noteHz("G4"), 0.3, 0.6)}})},
      {"fall", 1.4, {vibrato(tone(0, 1.35, W::Sine, 1400, 110, 0.5, 0.3), 6, 0.01)}},
      {"start", 0.8, join({run(0, 0.09, "E5 G5 B5 E6", W::Square, 0.22), {tone(0.36, 0.4, W::Triangle, noteHz("E6"), noteHz("E6"), 0.4, 0.3)}})},
      {"restart", 0.6, {tone(0, 0.25, W::Square, 900, 200, 0.3, 0.05), tone(0.25, 0.3, W::Square, 200, 900, 0.3, 0.15)}},
  };
}

std::vector<SoundPiece> songs() {
  // The escape from the rooftop: a driving A minor tune over the chop of rotor blades.
  constexpr double kEighth = 0.2;  // 150 beats a minute
  // Sizes the roots array and the song length, and the melody has to fill it. Raising it without
  // adding roots would leave null names for noteHz.
  constexpr int kBars = 8;
  const double bar = 8 * kEighth;
  const char* melody =
      "A4:2 C5:2 E5:3 D5:1  C5:2 B4:2 A4:2 E5:2  F5:2 E5:2 C5:3 A4:1  C5:2 D5:2 C5:2 A4:2 "
      "G4:2 C5:2 E5:3 G5:1  E5:2 D5:2 C5:2 E5:2  D5:2 B4:2 G4:2 B4:2  E5:3 D5:1 B4:2 G#4:2";
  // One bass root for each bar, in playing order.
  const char* roots[kBars] = {"A2", "A2", "F2", "F2", "C3", "C3", "G2", "E2"};
  // The melody adds up to 64 eighths, 8 for each of the 8 bars, and so ends together with the
  // accompaniment at 12.8 seconds.
  std::vector<Note> notes = phrase(0, kEighth, melody, Wave::Square, 0.22);
  // Done before the backing is added, so only the melody gets this duty.
  for (Note& n : notes) n.duty = 0.3;
  for (int b = 0; b < kBars; ++b) {
    const double root = noteHz(roots[b]);
    for (int e = 0; e < 8; ++e) {
      // Computed from the bar and step rather than summed up, so rounding errors do not build up.
      // Bar 3, step 2 falls at 4.8 + 0.4 = 5.2 seconds.
      const double t = b * bar + e * kEighth;
      // Steps 2 and 6 jump up an octave, on the same steps as the snare; the kick takes 0 and 4.
      const double hz = (e % 4 == 2) ? root * 2 : root;
      notes.push_back(duty(tone(t, kEighth * 0.8, Wave::Square, hz, hz, 0.2, 0.05), 0.25));
      // Sounds on every eighth, quieter on the odd ones, which gives the pulse.
      notes.push_back(tone(t, 0.07, Wave::Noise, 700, 500, e % 2 ? 0.12 : 0.2, 0.05));  // rotor chop
      if (e % 4 == 0) notes.push_back(tone(t, 0.16, Wave::Sine, 130, 45, 0.55, 0.1));       // kick
      if (e % 4 == 2) notes.push_back(tone(t, 0.1, Wave::Noise, 6000, 4000, 0.18, 0.08));   // snare
    }
  }
  // The length is the bar grid, 8 * 1.6 = 12.8 seconds, not the end of the last note, so a repeat
  // would stay in time. "silence" has a length but no notes.
  return {
      {"helicopter", kBars * bar, notes},
      {"silence", 2.0, {}},
  };
}

}  // namespace assetgen
