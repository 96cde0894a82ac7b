/*
 * Loads .ogg files by name and plays them as effects or as the one current song. Effects and songs
 * each have a list of sounds, a list of volumes and a map from a name to its position in both.
 * playsound() and playsong() load a missing name on demand, then start a channel at a volume
 * scaled by globalsound. processmusic() has to run once per update, because song ends and fades
 * advance there.
 */
#include "vantor/Music.h"

#include <algorithm>
#include <cmath>

#include "vantor/Data.h"
#include "vantor/Debug.h"
#include "vantor/Input.h"
#include "vantor/Text.h"

namespace vantor {

using platform::audio::Channel;
using platform::audio::Sound;
using platform::audio::Transform;

Growable<Sound> Music::musicchan;
Channel Music::musicchannel;
std::string Music::currentsong = "nothing";
std::int32_t Music::musicfade = 0;
std::int32_t Music::musicfadein = 0;
std::map<std::string, std::int32_t> Music::effectindex;
Growable<double> Music::volumelevels;
std::int32_t Music::numeffects = 0;
std::map<std::string, std::int32_t> Music::songindex;
Growable<double> Music::songvolumelevels;
std::int32_t Music::numsongs = 0;
std::int32_t Music::currentefchan = 0;
Growable<Channel> Music::efchannel;
Growable<Sound> Music::efchan;
std::int32_t Music::numplays = 0;
bool Music::usingtickertext = false;
Transform Music::temptransform;
double Music::globalsound = 1;
bool Music::muted = false;
std::int32_t Music::mutebutton = 0;
std::function<void(const std::string&)> Music::onplaysound;
std::map<std::string, std::string> Music::undecodable;

namespace {

const std::string NOTHING = "nothing";
// A song told to loop from its start repeats this often, which is as good as for ever.
constexpr int ENDLESS = 999999;
constexpr int FADEOUTSTEPS = 30;
constexpr int FADEINSTEPS = 60;
constexpr double UNMUTESTEP = 0.05;

// Gives -1 for a name that was not loaded, which the Growable tables read as an empty element.
std::int32_t position(const std::map<std::string, std::int32_t>& index, const std::string& name) {
  auto found = index.find(name);
  return found == index.end() ? -1 : found->second;
}

}  // namespace

// Effects and songs are kept alike, each in their own tables.
struct Music::Library {
  // The loader's name goes into log messages. The other members refer to Music's own tables, so a
  // Library passed by value still changes them.
  const char* loader;
  Growable<Sound>& sounds;
  std::map<std::string, std::int32_t>& index;
  Growable<double>& volumes;
  std::int32_t& count;
};

void Music::init() {
  platform::audio::open();
  currentsong = NOTHING;
  musicfade = 0;
  currentefchan = 0;
  usingtickertext = false;
  globalsound = 1;
  muted = false;
  numplays = 0;
  numeffects = 0;
  numsongs = 0;
}

bool Music::load(Library library, const std::string& name, double volume) {
  std::string path = "data/sounds/" + name + ".ogg";
  std::string where = std::string("ERROR: In ") + library.loader + ", cannot ";
  auto file = Data::getsoundasset(path);  // no value unless the file is there
  if (!file) {
    Debug::log(where + "find \"" + path + "\". (.ogg files are required on this platform.)");
    return false;
  }
  // A file that failed before is logged again with the stored reason, without another decoding
  // attempt.
  auto fault = undecodable.find(*file);
  if (fault == undecodable.end()) {
    platform::audio::Decoding decoding = Sound::load(*file);
    if (decoding.sound) {
      add(library, name, *decoding.sound, volume);
      return true;
    }
    fault = undecodable.emplace(*file, decoding.error).first;
  }
  Debug::log(where + "decode \"" + path + "\": " + fault->second + ".");
  return false;
}

void Music::add(Library library, const std::string& name, const Sound& sound, double volume) {
  library.sounds.push(sound);
  // The count before the increment is the position of the sound just pushed: the third effect gets
  // 2. Sounds and volumes must therefore grow together. Loading a name again adds a new entry and
  // points the name at it.
  library.index[name] = library.count;
  library.volumes.push(volume);
  ++library.count;
}

bool Music::loadsound(const std::string& name, double volume) {
  return load({"loadsound", efchan, effectindex, volumelevels, numeffects}, name, volume);
}

bool Music::loadsong(const std::string& name, double volume) {
  return load({"loadsong", musicchan, songindex, songvolumelevels, numsongs}, name, volume);
}

void Music::playsound(const std::string& name, double volume, double offset) {
  if (onplaysound) onplaysound(name);
  if (!effectindex.contains(name) && !loadsound(name)) return;
  std::int32_t i = position(effectindex, name);
  temptransform = {volume * volumelevels[i] * globalsound, 0};
  // The slot's earlier effect plays on to its end, out of stopsound's reach.
  efchannel.set(currentefchan, efchan[i].play(offset * 1000, 0, temptransform));
  // Slots run from 0 to 15, so the seventeenth effect takes slot 0 again.
  currentefchan = currentefchan >= EFFECTSLOTS - 1 ? 0 : currentefchan + 1;
}

void Music::stopsound() {
  temptransform = {0, 0};
  for (auto& channel : efchannel) channel.settransform(temptransform);
}

// Reads currentsong, so that has to be set first. While it is "nothing" the position is -1 and the
// volume comes out as 0.
double Music::songvolume() { return songvolumelevels[position(songindex, currentsong)] * globalsound; }

void Music::playsong(const std::string& name, double start, bool loop) {
  // Loading comes before the stop below, so a song that cannot be loaded leaves the current one
  // playing.
  if (name != NOTHING && !songindex.contains(name) && !loadsong(name)) return;
  if (name == currentsong) return;
  if (currentsong != NOTHING) {
    musicchannel.stop();
    musicchannel.oncomplete(nullptr);
  }
  musicfade = 0;
  musicfadein = 0;
  currentsong = name;
  if (name == NOTHING) return;
  Sound song = musicchan[position(songindex, name)];
  Transform transform{songvolume(), 0};
  if (loop && start == 0) {
    musicchannel = song.play(0, ENDLESS, transform);
    return;
  }
  double length = song.length();
  // The start wraps round the length: 95 seconds into a song of 60000 ms begins at 35000. A length
  // of 0 is kept away from fmod, which would give NaN.
  musicchannel = song.play(length > 0 ? std::fmod(start * 1000, length) : 0, 0, transform);
  if (loop) musicchannel.oncomplete(loopmusic);
}

void Music::loopmusic() {
  musicchannel.oncomplete(nullptr);
  // stopsong() and the end of a fade-out leave the completion handler set, so a late call must not
  // start a song here.
  if (currentsong == NOTHING) return;
  musicchannel = musicchan[position(songindex, currentsong)].play(0, ENDLESS, {songvolume(), 0});
}

void Music::stopsong() {
  musicchannel.stop();
  currentsong = NOTHING;
}

void Music::stopmusic() { stopsong(); }

void Music::fadeout() {
  // The extra step is the stop itself: counts 31 to 2 set the volume from 30/30 down to 1/30, and
  // count 1 stops the song. A fade already running is not restarted.
  if (musicfade == 0) musicfade = FADEOUTSTEPS + 1;
}

void Music::processmusic() {
  // A song's end is noticed here, on the main thread, once per update.
  platform::audio::deliverfinished();
  if (musicfade > 0) processmusicfade();
  if (musicfadein > 0) processmusicfadein();
}

void Music::processmusicfade() {
  std::int32_t a = musicfade;
  musicfade = a - 1;
  if (a >= 2) {
    musicchannel.settransform({(a - 1) / static_cast<double>(FADEOUTSTEPS) * globalsound, 0});
  } else {
    musicchannel.stop();
    currentsong = NOTHING;
  }
}

void Music::processmusicfadein() {
  std::int32_t a = musicfadein;
  musicfadein = a - 1;
  // Counting down from 60, the rise goes 1/60, 2/60 and so on, reaching 1 at the last step.
  double rise = a >= 2 ? (FADEINSTEPS + 1 - a) / static_cast<double>(FADEINSTEPS) : 1;
  musicchannel.settransform({rise * globalsound, 0});
}

void Music::updateallvolumes() {
  // Effects already playing keep the volume they started with.
  if (currentsong != NOTHING) musicchannel.settransform({songvolume(), 0});
}

void Music::processmute() {
  if (Text::input_show == 0) {
    // After a toggle, mutebutton holds off the next one until two updates have found the key up,
    // counting this one if M is already released.
    if (Input::justpressed(Key::M) && mutebutton <= 0) {
      mutebutton = 2;
      muted = !muted;
      if (!Input::pressed(Key::M)) --mutebutton;
    } else if (mutebutton > 0 && !Input::pressed(Key::M)) {
      --mutebutton;
    }
  }
  if (muted && globalsound == 1) {
    globalsound = 0;
    updateallvolumes();
  }
  if (!muted && globalsound < 1) {
    // Sound returns by 0.05 per update, in about 20 updates from silence. The cap makes the last
    // value exactly 1, which the mute test above compares against.
    globalsound = std::min(1.0, globalsound + UNMUTESTEP);
    updateallvolumes();
  }
}

}  // namespace vantor
