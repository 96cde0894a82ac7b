#pragma once
// Sound effects and songs, loaded by name from the sound folder. Effects take 16 slots
// in turn; one song plays at a time, looping, from an offset or once, and can fade out.
// One global volume scales everything.

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "platform/Audio.h"
#include "vantor/Lang.h"

namespace vantor {

struct Music {
  static constexpr int EFFECTSLOTS = 16;

  static Growable<platform::audio::Sound> musicchan;
  static platform::audio::Channel musicchannel;
  static std::string currentsong;  // "nothing" while no song plays
  static std::int32_t musicfade, musicfadein;  // updates left of a fade
  static std::map<std::string, std::int32_t> effectindex;
  static Growable<double> volumelevels;
  static std::int32_t numeffects;
  static std::map<std::string, std::int32_t> songindex;
  static Growable<double> songvolumelevels;
  static std::int32_t numsongs;
  static std::int32_t currentefchan;
  static Growable<platform::audio::Channel> efchannel;
  static Growable<platform::audio::Sound> efchan;
  static std::int32_t numplays;
  static bool usingtickertext;
  static platform::audio::Transform temptransform;
  static double globalsound;
  static bool muted;
  static std::int32_t mutebutton;

  // Hears the name of every effect asked for, before it is loaded or played.
  static std::function<void(const std::string&)> onplaysound;
  // Sound files that would not decode, with why: each is read once, however often
  // it is asked for.
  static std::map<std::string, std::string> undecodable;

  static void init();
  static bool loadsound(const std::string& name, double volume = 1);
  // offset in seconds.
  static void playsound(const std::string& name, double volume = 1, double offset = 0);
  // Silences the effects in the slots; they play on unheard.
  static void stopsound();
  static bool loadsong(const std::string& name, double volume = 1);
  // start in seconds; a looping song started part-way goes on from its beginning.
  static void playsong(const std::string& name, double start = 0, bool loop = true);
  static void stopsong();
  static void fadeout();
  static void processmusic();
  static void processmusicfade();
  static void processmusicfadein();
  static void loopmusic();
  static void stopmusic();
  static void updateallvolumes();
  // The mute key M; a game that wants it calls this once per update.
  static void processmute();

 private:
  struct Library;
  static bool load(Library library, const std::string& name, double volume);
  static void add(Library library, const std::string& name, const platform::audio::Sound& sound, double volume);
  static double songvolume();
};

}  // namespace vantor
