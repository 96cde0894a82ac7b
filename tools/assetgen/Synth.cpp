/*
 * Turns lists of notes into 16-bit samples and stores them as WAV files. render adds each note to
 * one buffer of doubles through mixNote, which multiplies the raw wave from waveAt by the envelope
 * at that instant; the finished sum is squeezed into sample range last. Phase and noise state
 * belong to a single note, so nothing carries over between notes or calls.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <stdexcept>

namespace assetgen {

namespace {

constexpr double kTwoPi = 6.283185307179586;

double waveAt(Wave wave, double phase, double duty, std::uint32_t& noise) {
  const double p = phase - std::floor(phase);
  switch (wave) {
    case Wave::Sine: return std::sin(kTwoPi * p);
    case Wave::Square: return p < duty ? 1.0 : -1.0;
    case Wave::Triangle: return p < 0.5 ? 4 * p - 1 : 3 - 4 * p;
    case Wave::Saw: return 2 * p - 1;
    case Wave::Noise:
      noise = noise * 1664525u + 1013904223u;  // fixed generator: same noise every build
      // The top 24 bits, 0 to 16777215, become a value from -1 up to just under 1.
      return static_cast<double>(noise >> 8) / 8388608.0 - 1.0;
  }
  return 0;
}

double envelope(const Note& n, double t) {
  const double rise = n.attack > 0 ? std::min(1.0, t / n.attack) : 1.0;
  const double left = n.length - t;
  // With length 0.1 and release 0.05, t = 0.08 leaves 0.02 seconds, so the fall is 0.4. Where
  // attack and release overlap, the two ramps multiply.
  const double fall = n.release > 0 ? std::clamp(left / n.release, 0.0, 1.0) : 1.0;
  return rise * fall;
}

void mixNote(const Note& n, std::vector<double>& mix) {
  const auto first = static_cast<std::size_t>(std::llround(n.start * kSampleRate));
  const auto count = static_cast<std::size_t>(std::llround(n.length * kSampleRate));
  double phase = 0;
  double heldNoise = 0;
  std::uint32_t noise = 0x2545F491u;
  for (std::size_t i = 0; i < count && first + i < mix.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    const double along = n.length > 0 ? t / n.length : 0;
    // Halfway through a slide from 220 to 880 this gives 440. fromHz must not be zero.
    double hz = n.fromHz * std::pow(n.toHz / n.fromHz, along);
    hz *= 1 + n.vibratoDepth * std::sin(kTwoPi * n.vibratoHz * t);
    const double before = phase;
    // Phase counts cycles and is summed sample by sample, so the wave stays continuous while slide
    // and vibrato change the pitch; hz * t would make it jump.
    phase += hz / kSampleRate;
    double value;
    if (n.wave == Wave::Noise) {
      // Noise holds each value for one cycle, so its pitch sets how bright it sounds.
      if (std::floor(phase) != std::floor(before) || i == 0) heldNoise = waveAt(Wave::Noise, phase, n.duty, noise);
      value = heldNoise;
    } else {
      value = waveAt(n.wave, phase, n.duty, noise);
    }
    mix[first + i] += value * n.volume * envelope(n, t);
  }
}

void put16(std::ofstream& out, std::uint32_t v) { out.put(static_cast<char>(v & 0xFF)).put(static_cast<char>(v >> 8)); }
void put32(std::ofstream& out, std::uint32_t v) { put16(out, v & 0xFFFF); put16(out, v >> 16); }

}  // namespace

double noteHz(const std::string& name) {
  static const std::map<char, int> kSemitone = {{'C', -9}, {'D', -7}, {'E', -5}, {'F', -4}, {'G', -2}, {'A', 0}, {'B', 2}};
  if (name.size() < 2 || !kSemitone.count(name[0])) throw std::runtime_error("bad note " + name);
  int semitone = kSemitone.at(name[0]);
  std::size_t at = 1;
  if (name[at] == '#') { ++semitone; ++at; }
  else if (name[at] == 'b') { --semitone; ++at; }
  // Exactly one digit must remain, so octaves run from 0 to 9; "A#" fails on length before any
  // digit is looked at.
  if (at + 1 != name.size() || !std::isdigit(static_cast<unsigned char>(name[at]))) throw std::runtime_error("bad note " + name);
  const int octave = name[at] - '0';
  // "C#5" comes to -9 + 1 + 12 = 4 semitones above A4, about 554.4 Hz.
  return 440.0 * std::pow(2.0, (semitone + 12 * (octave - 4)) / 12.0);
}

std::vector<std::int16_t> render(const std::vector<Note>& notes, double seconds) {
  std::vector<double> mix(static_cast<std::size_t>(std::llround(seconds * kSampleRate)), 0.0);
  for (const Note& n : notes) mixNote(n, mix);
  std::vector<std::int16_t> samples(mix.size());
  std::transform(mix.begin(), mix.end(), samples.begin(), [](double v) {
    return static_cast<std::int16_t>(std::lround(std::tanh(v) * 32000.0));  // soft limit, never clips
  });
  return samples;
}

void writeWav(const std::string& path, const std::vector<std::int16_t>& samples) {
  std::ofstream out(path, std::ios::binary);
  const auto bytes = static_cast<std::uint32_t>(samples.size() * 2);
  out.write("RIFF", 4);
  // Bytes that follow this field: 4 for WAVE, 24 for the format chunk, 8 for the data header, then
  // the samples.
  put32(out, 36 + bytes);
  out.write("WAVEfmt ", 8);
  put32(out, 16);
  put16(out, 1);  // PCM
  put16(out, 1);  // mono
  put32(out, kSampleRate);
  put32(out, kSampleRate * 2);
  put16(out, 2);
  put16(out, 16);
  out.write("data", 4);
  put32(out, bytes);
  for (std::int16_t s : samples) put16(out, static_cast<std::uint16_t>(s));
  if (!out) throw std::runtime_error("cannot write " + path);
}

}  // namespace assetgen
