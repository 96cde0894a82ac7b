#include "platform/Audio.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/Wholefile.h"

namespace platform::audio {

// A decoded sound, in the mixer's own format, as the mixer decoded it.
struct Samples {
  Mix_Chunk* chunk;
  explicit Samples(Mix_Chunk* decoded) : chunk(decoded) {}
  ~Samples() { Mix_FreeChunk(chunk); }
  Samples(const Samples&) = delete;
  Samples& operator=(const Samples&) = delete;
  std::size_t size() const { return chunk->alen; }
};

struct Play {
  std::shared_ptr<const Samples> samples;
  Mix_Chunk chunk{};    // the part of the samples being played; the mixer reads it while live
  int mixchannel = -1;  // -1 once the play has ended or been stopped
  Transform transform;
  std::function<void()> listener;
};

namespace {

constexpr int FIRSTCHANNELS = 32;
constexpr int MOSTCHANNELS = 1024;
// The rate the game's sounds are made at (tools/assetgen): mixed at it, a sound loads
// without being resampled, and the system's audio converts the mix as it plays.
constexpr int SOUNDRATE = 22050;
constexpr int CHUNKFRAMES = 512;  // about 23 ms between a sound's start and its mix

struct Mixer {
  bool open = false;
  bool tried = false;
  int frequency = 0;
  int framebytes = 0;
  // The play on each mixer channel, as far as the main thread knows. The mixer never
  // tells the main thread that a sound has ended (its callback runs on the audio
  // thread), so ended plays are noticed here by asking the mixer.
  std::vector<std::shared_ptr<Play>> plays;
  std::vector<std::shared_ptr<Play>> finished;  // ended, listener not called yet
};

Mixer& mixer() {
  static Mixer m;
  return m;
}

bool live(const std::shared_ptr<Play>& play) { return play && play->mixchannel >= 0; }

void apply(int channel, Transform t) {
  double pan = std::clamp(t.pan, -1.0, 1.0);
  Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(t.volume, 0.0, 1.0) * MIX_MAX_VOLUME)));
  // Full volume on both sides takes the panning off the channel.
  Mix_SetPanning(channel, static_cast<Uint8>(std::lround(255 * std::min(1.0, 1 - pan))),
                 static_cast<Uint8>(std::lround(255 * std::min(1.0, 1 + pan))));
}

// Moves the play on an idle channel to the finished ones.
void retire(int channel) {
  auto& m = mixer();
  auto& play = m.plays[static_cast<std::size_t>(channel)];
  if (!play || Mix_Playing(channel)) return;
  play->mixchannel = -1;
  m.finished.push_back(std::move(play));
}

// An idle mixer channel, adding channels while every one is busy; -1 at the limit.
int freechannel() {
  auto& m = mixer();
  for (int channel = 0; channel < static_cast<int>(m.plays.size()); ++channel) {
    if (Mix_Playing(channel)) continue;
    retire(channel);
    return channel;
  }
  int count = static_cast<int>(m.plays.size());
  if (count >= MOSTCHANNELS) return -1;
  Mix_AllocateChannels(count * 2);
  m.plays.resize(static_cast<std::size_t>(count) * 2);
  return count;
}

}  // namespace

bool open() {
  auto& m = mixer();
  if (m.open) return true;
  if (m.tried) return false;
  m.tried = true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    std::printf("platform: no sound, the game runs silently: %s\n", SDL_GetError());
    return false;
  }
  Mix_Init(MIX_INIT_OGG);
  if (Mix_OpenAudio(SOUNDRATE, MIX_DEFAULT_FORMAT, 2, CHUNKFRAMES) != 0) {
    std::printf("platform: no sound, the game runs silently: %s\n", Mix_GetError());
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  int frequency = 0, channels = 0;
  Uint16 format = 0;
  Mix_QuerySpec(&frequency, &format, &channels);
  m.frequency = frequency;
  m.framebytes = static_cast<int>(SDL_AUDIO_BITSIZE(format)) / 8 * channels;
  Mix_AllocateChannels(FIRSTCHANNELS);
  m.plays.assign(FIRSTCHANNELS, nullptr);
  m.open = true;
  // The mixer must stop reading samples before the sounds held in static storage go.
  [[maybe_unused]] static const bool closesatexit = std::atexit(close) == 0;
  return true;
}

void close() {
  auto& m = mixer();
  if (m.open) {
    Mix_HaltChannel(-1);
    for (auto& play : m.plays)
      if (play) play->mixchannel = -1;
    m.plays.clear();
    m.finished.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  m.open = false;
  m.tried = false;
}

bool available() { return mixer().open; }

Decoding Sound::load(const std::string& path) {
  Sound sound;
  if (!open()) return {sound, ""};
  // The mixer would read a file of any size whole; it decodes this copy instead.
  Wholefile file = readnonemptyfile(path);
  if (!file.content) return {std::nullopt, file.fault};
  const auto size = static_cast<int>(file.content->size());
  Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(file.content->data(), size), 1);
  if (!chunk) {
    std::string why = Mix_GetError();
    return {std::nullopt, why.empty() ? "not a sound" : why};
  }
  sound.samples = std::make_shared<const Samples>(chunk);
  return {sound, ""};
}

double Sound::length() const {
  const auto& m = mixer();
  if (!samples || m.framebytes == 0) return 0;
  return static_cast<double>(samples->size() / static_cast<std::size_t>(m.framebytes)) * 1000.0 / m.frequency;
}

Channel Sound::play(double startms, int loops, Transform transform) const {
  auto& m = mixer();
  if (!m.open || !samples) return {};
  auto framebytes = static_cast<std::size_t>(m.framebytes);
  double startframe = std::floor(std::max(0.0, startms) * m.frequency / 1000.0);
  if (!(startframe < static_cast<double>(samples->size() / framebytes))) return {};
  int channel = freechannel();
  if (channel < 0) return {};
  auto play = std::make_shared<Play>();
  auto offset = static_cast<std::size_t>(startframe) * framebytes;
  play->samples = samples;
  play->chunk.allocated = 0;
  play->chunk.abuf = samples->chunk->abuf + offset;
  play->chunk.alen = static_cast<Uint32>(samples->size() - offset);
  play->chunk.volume = MIX_MAX_VOLUME;
  play->transform = transform;
  apply(channel, transform);
  if (Mix_PlayChannel(channel, &play->chunk, std::max(0, loops)) < 0) return {};
  play->mixchannel = channel;
  m.plays[static_cast<std::size_t>(channel)] = play;
  return Channel(std::move(play));
}

bool Channel::playing() const { return live(play) && Mix_Playing(play->mixchannel); }

void Channel::stop() {
  if (!live(play)) return;
  int channel = play->mixchannel;
  play->mixchannel = -1;
  mixer().plays[static_cast<std::size_t>(channel)] = nullptr;
  Mix_HaltChannel(channel);
}

void Channel::settransform(Transform transform) {
  if (!play) return;
  play->transform = transform;
  if (live(play)) apply(play->mixchannel, transform);
}

Transform Channel::transform() const {
  if (!play) return {0, 0};
  if (!live(play)) return play->transform;
  return {Mix_Volume(play->mixchannel, -1) / static_cast<double>(MIX_MAX_VOLUME), play->transform.pan};
}

void Channel::oncomplete(std::function<void()> listener) {
  if (play) play->listener = std::move(listener);
}

void deliverfinished() {
  auto& m = mixer();
  for (int channel = 0; channel < static_cast<int>(m.plays.size()); ++channel) retire(channel);
  auto finished = std::move(m.finished);
  m.finished.clear();
  for (const auto& play : finished) {
    // A copy, because the listener may replace itself.
    auto listener = play->listener;
    if (listener) listener();
  }
}

}  // namespace platform::audio
