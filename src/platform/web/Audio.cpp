#include "platform/Audio.h"

#include <emscripten.h>
// The decoder itself is compiled once (Stb.cpp).
#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/Wholefile.h"
#include "platform/web/Pageaudio.h"

// The page's sound, through the Web Audio API: one context, made at the player's first
// key, the decoded sounds as its buffers and each play as a source of its own, through
// its volume and the two sides' gains, the desktop mixer's panning.
EM_JS(int, haswebaudio, (), { return (window.AudioContext || window.webkitAudioContext) ? 1 : 0; });
EM_JS(int, makeaudiocontext, (), {
  const sound = Module.quandrelAudio = Module.quandrelAudio || {buffers: {}, plays: {}};
  if (!sound.context) {
    try {
      sound.context = new (window.AudioContext || window.webkitAudioContext)();
    } catch (refused) {
      return 0;
    }
  }
  if (sound.context.state === 'suspended') sound.context.resume();
  return 1;
});
EM_JS(void, makeaudiobuffer, (int id, const short* samples, int frames, int channels, int rate), {
  const sound = Module.quandrelAudio;
  const buffer = sound.context.createBuffer(channels, frames, rate);
  for (let c = 0; c < channels; ++c) {
    const data = buffer.getChannelData(c);
    for (let i = 0; i < frames; ++i) data[i] = HEAP16[(samples >> 1) + i * channels + c] / 32768;
  }
  sound.buffers[id] = buffer;
});
EM_JS(void, dropaudiobuffer, (int id), {
  if (Module.quandrelAudio) delete Module.quandrelAudio.buffers[id];
});
EM_JS(void, startaudioplay, (int id, int buffer, double from, double until, double volume, double left, double right), {
  const sound = Module.quandrelAudio;
  const context = sound.context;
  const source = context.createBufferSource();
  source.buffer = sound.buffers[buffer];
  // Every pass plays from where the first started, as the desktop's mixer replays it.
  source.loop = true;
  source.loopStart = from;
  source.loopEnd = source.buffer.duration;
  const gain = context.createGain();
  gain.channelCount = 2;
  gain.channelCountMode = 'explicit';
  gain.channelInterpretation = 'speakers';
  const split = context.createChannelSplitter(2);
  const sides = [context.createGain(), context.createGain()];
  const merge = context.createChannelMerger(2);
  source.connect(gain);
  gain.connect(split);
  sides.forEach((side, i) => {
    split.connect(side, i);
    side.connect(merge, 0, i);
  });
  merge.connect(context.destination);
  const play = {source, gain, sides};
  sound.plays[id] = play;
  gain.gain.value = volume;
  sides[0].gain.value = left;
  sides[1].gain.value = right;
  source.onended = () => {
    if (sound.plays[id] === play) delete sound.plays[id];
  };
  source.start(0, from);
  source.stop(context.currentTime + until);
});
EM_JS(void, setaudiogains, (int id, double volume, double left, double right), {
  const play = Module.quandrelAudio && Module.quandrelAudio.plays[id];
  if (!play) return;
  play.gain.gain.value = volume;
  play.sides[0].gain.value = left;
  play.sides[1].gain.value = right;
});
EM_JS(void, stopaudioplay, (int id), {
  const play = Module.quandrelAudio && Module.quandrelAudio.plays[id];
  if (!play) return;
  delete Module.quandrelAudio.plays[id];
  play.source.stop();
});

namespace platform::audio {

// A whole decoded sound: 16-bit samples, interleaved, at the file's rate, and the
// context's buffer of them once there is a context.
struct Samples {
  std::vector<short> interleaved;
  int channels = 1;
  int rate = 1;
  mutable int buffer = 0;  // 0 until the context has it
  std::size_t frames() const { return interleaved.size() / static_cast<std::size_t>(channels); }
  Samples() = default;
  ~Samples() {
    if (buffer) dropaudiobuffer(buffer);
  }
  Samples(const Samples&) = delete;
  Samples& operator=(const Samples&) = delete;
};

// One play, timed by the clock: it has played all its passes once their length has
// passed since it started, heard or not, so that the game hears every play end as on
// the desktop whether the page may sound yet or not.
struct Play {
  std::shared_ptr<const Samples> samples;
  int id = 0;
  double startframe = 0;
  double started = 0;   // milliseconds, on the page's clock
  double length = 0;    // of all its passes, in milliseconds
  bool live = true;     // false once it has ended or been stopped
  bool sounding = false;
  Transform transform;
  std::function<void()> listener;
};

namespace {

// The desktop mixer's volume steps.
constexpr int VOLUMESTEPS = 128;

struct Mixer {
  bool open = false;
  bool tried = false;
  bool context = false;  // the page may sound: the player has acted
  int nextid = 1;
  std::vector<std::shared_ptr<Play>> plays;
};

Mixer& mixer() {
  static Mixer m;
  return m;
}

double volumeof(const Transform& t) {
  return std::lround(std::clamp(t.volume, 0.0, 1.0) * VOLUMESTEPS) / static_cast<double>(VOLUMESTEPS);
}

// Each side's gain, as the desktop mixer pans: full volume on both sides is none.
double leftof(const Transform& t) { return std::min(1.0, 1 - std::clamp(t.pan, -1.0, 1.0)); }
double rightof(const Transform& t) { return std::min(1.0, 1 + std::clamp(t.pan, -1.0, 1.0)); }

bool ended(const Play& play) { return emscripten_get_now() - play.started >= play.length; }

// Starts a play where the clock says it is by now.
void sound(Play& play) {
  auto& m = mixer();
  if (!m.context || play.sounding || !play.live) return;
  const Samples& samples = *play.samples;
  if (!samples.buffer) {
    samples.buffer = m.nextid++;
    makeaudiobuffer(samples.buffer, samples.interleaved.data(), static_cast<int>(samples.frames()), samples.channels,
                    samples.rate);
  }
  const double from = play.startframe / samples.rate;
  const double left = (play.length - (emscripten_get_now() - play.started)) / 1000.0;
  if (left <= 0) return;
  const double pass = static_cast<double>(samples.frames()) / samples.rate - from;
  const double into = std::fmod((emscripten_get_now() - play.started) / 1000.0, pass);
  startaudioplay(play.id, samples.buffer, from + into, left, volumeof(play.transform), leftof(play.transform),
                 rightof(play.transform));
  play.sounding = true;
}

}  // namespace

void startsound() {
  auto& m = mixer();
  if (!m.open || m.context) return;
  m.context = makeaudiocontext() != 0;
  for (const auto& play : m.plays) sound(*play);
}

bool open() {
  auto& m = mixer();
  if (m.open) return true;
  if (m.tried) return false;
  m.tried = true;
  if (!haswebaudio()) {
    std::printf("platform: no sound, the game runs silently: this browser has no Web Audio\n");
    return false;
  }
  m.open = true;
  return true;
}

void close() {
  auto& m = mixer();
  for (const auto& play : m.plays) {
    play->live = false;
    if (play->sounding) stopaudioplay(play->id);
  }
  m.plays.clear();
  m.open = false;
  m.tried = false;
}

bool available() { return mixer().open; }

Decoding Sound::load(const std::string& path) {
  Sound sound;
  if (!open()) return {sound, ""};
  Wholefile file = readnonemptyfile(path);
  if (!file.content) return {std::nullopt, file.fault};
  int channels = 0, rate = 0;
  short* decoded = nullptr;
  const int frames = stb_vorbis_decode_memory(reinterpret_cast<const unsigned char*>(file.content->data()),
                                               static_cast<int>(file.content->size()), &channels, &rate, &decoded);
  if (frames < 0 || !decoded || channels < 1 || rate < 1) {
    std::free(decoded);
    return {std::nullopt, "not an Ogg Vorbis sound"};
  }
  auto samples = std::make_shared<Samples>();
  samples->interleaved.assign(decoded, decoded + static_cast<std::size_t>(frames) * channels);
  samples->channels = channels;
  samples->rate = rate;
  std::free(decoded);
  sound.samples = std::move(samples);
  return {sound, ""};
}

double Sound::length() const {
  if (!samples || !mixer().open) return 0;
  return static_cast<double>(samples->frames()) * 1000.0 / samples->rate;
}

Channel Sound::play(double startms, int loops, Transform transform) const {
  auto& m = mixer();
  if (!m.open || !samples) return {};
  const double startframe = std::floor(std::max(0.0, startms) * samples->rate / 1000.0);
  const double frames = static_cast<double>(samples->frames());
  if (!(startframe < frames)) return {};
  auto play = std::make_shared<Play>();
  play->samples = samples;
  play->id = m.nextid++;
  play->startframe = startframe;
  play->started = emscripten_get_now();
  play->length = (frames - startframe) * 1000.0 / samples->rate * (std::max(0, loops) + 1);
  play->transform = transform;
  m.plays.push_back(play);
  sound(*play);
  return Channel(std::move(play));
}

bool Channel::playing() const { return play && play->live && !ended(*play); }

void Channel::stop() {
  if (!play || !play->live) return;
  play->live = false;
  if (play->sounding) stopaudioplay(play->id);
  auto& plays = mixer().plays;
  plays.erase(std::remove(plays.begin(), plays.end(), play), plays.end());
}

void Channel::settransform(Transform transform) {
  if (!play) return;
  play->transform = transform;
  if (play->live && play->sounding) setaudiogains(play->id, volumeof(transform), leftof(transform), rightof(transform));
}

Transform Channel::transform() const {
  if (!play) return {0, 0};
  if (!play->live) return play->transform;
  return {volumeof(play->transform), play->transform.pan};
}

void Channel::oncomplete(std::function<void()> listener) {
  if (play) play->listener = std::move(listener);
}

void deliverfinished() {
  auto& plays = mixer().plays;
  std::vector<std::shared_ptr<Play>> finished;
  for (const auto& play : plays)
    if (ended(*play)) finished.push_back(play);
  for (const auto& play : finished) {
    play->live = false;
    plays.erase(std::remove(plays.begin(), plays.end(), play), plays.end());
  }
  for (const auto& play : finished) {
    // A copy, because the listener may replace itself.
    auto listener = play->listener;
    if (listener) listener();
  }
}

}  // namespace platform::audio
