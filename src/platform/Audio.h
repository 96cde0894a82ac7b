#pragma once
// Sound effects and songs through the system mixer. Every play gets a mixer channel of
// its own, so starting a sound never cuts one that is still playing. Without a sound
// device everything still answers, and nothing is heard. Main thread only.

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform::audio {

// Starts the mixer; a no-op once it runs. When there is no sound device it says why
// once on the trace output and answers false, now and on every later call, until close().
bool open();
// Stops every sound and the mixer.
void close();
bool available();

struct Transform {
  double volume = 1;  // 0 to 1
  double pan = 0;     // -1 left, 0 centre, 1 right
};

class Channel;
struct Decoding;

struct Samples;
struct Play;

// A whole decoded sound; copies share the samples.
class Sound {
 public:
  Sound() = default;
  // Decodes the file at path. No sound when the mixer runs and the file can't be
  // decoded; without a sound device the sound is kept, silent, with length 0.
  static Decoding load(const std::string& path);
  // Milliseconds.
  double length() const;
  // Starts the sound startms milliseconds in, then plays it loops more times from
  // there. Answers an empty channel when nothing plays: no device, no sound, or a
  // start at or past the end.
  Channel play(double startms = 0, int loops = 0, Transform transform = {}) const;

 private:
  std::shared_ptr<const Samples> samples;
};

struct Decoding {
  std::optional<Sound> sound;
  std::string error;  // why there is no sound; never empty then
};

// One play of a sound. Letting go of a channel does not stop its sound.
class Channel {
 public:
  Channel() = default;
  bool playing() const;
  // Stops the sound; a stopped channel never completes.
  void stop();
  void settransform(Transform transform);
  // The volume the mixer is giving the sound, in its steps of 1/128.
  Transform transform() const;
  // Called, on the main thread from deliverfinished(), once the sound has played all
  // its passes. An empty function removes the listener.
  void oncomplete(std::function<void()> listener);
  bool operator==(const Channel& other) const { return play == other.play; }

 private:
  friend class Sound;
  explicit Channel(std::shared_ptr<Play> play) : play(std::move(play)) {}
  std::shared_ptr<Play> play;
};

// Hands every channel that has finished since the last call to its listener.
void deliverfinished();

}  // namespace platform::audio
