/*
 * Plays short fixture sounds through Music and checks its slots, loops, fades, mute key and error
 * log. A test installs an asset list with soundfolder(), calls fresh(), loads a sound or song with
 * its volume, and then plays it. Fades and looping advance only as processmusic() is called,
 * whereas playback itself runs in real time, so tests about a sound's end sleep between updates.
 * Channel values are handles that can be compared and kept, which is how a test tells a restarted
 * song from the old one.
 */
#include "vantor/Music.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "platform/Wholefile.h"
#include "support/Logcapture.h"
#include "support/Patience.h"
#include "support/ScopedAssets.h"
#include "support/TempFolder.h"
#include "vantor/Data.h"
#include "vantor/Debug.h"
#include "vantor/Input.h"
#include "vantor/Stage.h"
#include "vantor/Text.h"

using platform::audio::Channel;
using vantor::Debug;
using vantor::Input;
using vantor::Music;
using vantor::Stage;

namespace {

using testsupport::ScopedAssets;

constexpr double STEP = 1.0 / 256;  // within half a step of the mixer's volume

const std::string SOUNDFIXTURES = QUANDREL_TEST_DIR "/fixtures/sound";

// A sound folder with a 0.3 s tone, listed with capitals, a file that is no sound, and
// one listed but not there.
ScopedAssets soundfolder(const std::string& folder = SOUNDFIXTURES) {
  // The default folder is the fixtures themselves. A test that changes files passes a temporary
  // folder instead.
  return ScopedAssets(folder,
                      {{"data/sounds/Tone.ogg", "data/sounds/tone.ogg", platform::assets::AssetType::Sound},
                       {"data/sounds/broken.ogg", "data/sounds/broken.ogg", platform::assets::AssetType::Sound},
                       {"data/sounds/removed.ogg", "data/sounds/removed.ogg", platform::assets::AssetType::Sound}});
}

// The asset list must be installed before this, so tests call soundfolder() first. Several compare
// the debug log whole and rely on it being empty afterwards.
void fresh() {
  Music::init();
  vantor::Data::initassets();
  Input::init();
  vantor::Text::init();
}

// Runs updates until done() holds; false once the test's patience has run out.
template <class Done>
bool updatesuntil(Done done) {
  // The steady clock keeps the limit right if the system time changes. Each round updates before
  // it asks, and the 5 ms sleep gives playback time to move on.
  for (const auto deadline = std::chrono::steady_clock::now() + testsupport::PATIENCE;
       std::chrono::steady_clock::now() < deadline;) {
    Music::processmusic();
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return false;
}

void key(platform::EventType type) {
  platform::Event event;
  event.type = type;
  event.keycode = 77;  // M
  event.charcode = 'm';
  Stage::dispatch(event);
}

}  // namespace

// A missing sound is logged again on each play, while the song name "nothing" is accepted without
// a message: five calls, four lines.
TEST(Music, MissingAndBrokenFilesAreLogged) {
  auto assets = soundfolder();
  fresh();
  Music::playsound("nosuch");
  Music::playsound("nosuch");
  Music::playsong("nosong");
  Music::playsong("nothing");
  Music::playsound("removed");  // listed, but its file is gone
  // An assertion that stops the test, because the lines below index the log up to 3.
  ASSERT_EQ(Debug::debuglog.size(), 4u);
  const std::string sound = "ERROR: In loadsound, cannot find \"data/sounds/nosuch.ogg\". (.ogg files are required on this platform.)";
  EXPECT_EQ(Debug::debuglog[0], sound);
  EXPECT_EQ(Debug::debuglog[1], sound);
  EXPECT_EQ(Debug::debuglog[2],
            "ERROR: In loadsong, cannot find \"data/sounds/nosong.ogg\". (.ogg files are required on this platform.)");
  EXPECT_EQ(Debug::debuglog[3],
            "ERROR: In loadsound, cannot find \"data/sounds/removed.ogg\". (.ogg files are required on this platform.)");
  EXPECT_EQ(Music::currentsong, "nothing");
  // Failed loads take no index, so the first sound that loads gets 0.
  EXPECT_EQ(Music::numeffects, 0);

  EXPECT_FALSE(Music::loadsound("broken"));
  EXPECT_TRUE(Debug::debuglog.back().starts_with("ERROR: In loadsound, cannot decode \"data/sounds/broken.ogg\": "))
      << Debug::debuglog.back();
  EXPECT_TRUE(Music::loadsound("TONE")) << "found whatever the case";
  // The index is stored under the name as it was asked for, not as it is listed.
  EXPECT_EQ(Music::effectindex.at("TONE"), 0);
}

// A file that is there but is no sound is read once: every later play says so on the
// screen again, as for a missing file, and the trace output hears of it once.
TEST(Music, AFileThatDoesNotDecodeIsReadOnceAndWrittenOutOnce) {
  // The broken file is replaced further down, so the test works on a copy and leaves the fixture
  // alone.
  testsupport::TempFolder folder;
  std::filesystem::create_directories(folder.path() / "data/sounds");
  const std::filesystem::path broken = folder.path() / "data/sounds/broken.ogg";
  std::filesystem::copy_file(SOUNDFIXTURES + "/data/sounds/broken.ogg", broken);
  auto assets = soundfolder(folder.string());
  fresh();
  testing::internal::CaptureStdout();
  for (int i = 0; i < 20; ++i) Music::playsound("broken");
  const std::vector<std::string> traced = testsupport::tracelines(testing::internal::GetCapturedStdout());
  // Twenty plays give twenty lines in the debug log but one in the trace output. The test stops
  // here on any other count, since front() needs a line.
  ASSERT_EQ(traced.size(), 1u) << testing::PrintToString(traced);
  const std::string message = Debug::debuglog.back();
  EXPECT_TRUE(traced.front().ends_with(": " + message)) << traced.front();
  EXPECT_EQ(Debug::debuglog, std::vector<std::string>(20, message));

  // Not read again: a sound put in its place is not heard until the next run.
  std::filesystem::copy_file(SOUNDFIXTURES + "/data/sounds/tone.ogg", broken,
                             std::filesystem::copy_options::overwrite_existing);
  // The failure is remembered by name: the file now holds a good tone, yet loading still fails
  // with the first message.
  EXPECT_FALSE(Music::loadsound("broken"));
  EXPECT_EQ(Debug::debuglog.back(), message);
  EXPECT_EQ(Music::numeffects, 0);
}

// A sound of the limit's size is read; one a byte past it is not, and its one line
// names it and its size.
TEST(Music, ASoundPastTheFileLimitIsNotReadAndNamedWithItsSize) {
  auto assets = soundfolder();
  fresh();
  const auto size = std::filesystem::file_size(SOUNDFIXTURES + "/data/sounds/tone.ogg");
  // The limit is inclusive, so a file of exactly this size loads.
  platform::setlargestfile(size);
  EXPECT_TRUE(Music::loadsound("tone"));
  platform::setlargestfile(size - 1);
  // A sound that loaded before is read again by loadsound, so the lower limit applies to it too.
  EXPECT_FALSE(Music::loadsound("tone"));
  EXPECT_EQ(Debug::debuglog, std::vector<std::string>{"ERROR: In loadsound, cannot decode \"data/sounds/tone.ogg\": " +
                                                      platform::toolargefault(size) + "."});
}

TEST(Music, EffectsTakeSixteenSlotsInTurnWithoutCuttingEachOther) {
  auto assets = soundfolder();
  fresh();
  ASSERT_TRUE(Music::loadsound("tone", 0.5));
  Music::playsound("tone", 0.5);
  // A copy of the handle still refers to the first effect after its slot is given to another.
  Channel first = Music::efchannel[0];
  // The volume given at loading is multiplied by the one given at playing: 0.5 * 0.5 = 0.25.
  EXPECT_NEAR(first.transform().volume, 0.25, STEP);
  // Sixteen more plays make seventeen. They fill slots 1 to 15 and then wrap to slot 0, so the
  // next free position is 1.
  for (int i = 1; i < 17; ++i) Music::playsound("tone", 0.5);
  EXPECT_EQ(Music::currentefchan, 1);
  EXPECT_FALSE(Music::efchannel[0] == first) << "the 17th effect took slot 0";
  EXPECT_TRUE(first.playing()) << "and the first plays on";
  for (int slot = 0; slot < 16; ++slot) EXPECT_TRUE(Music::efchannel[slot].playing()) << slot;

  // stopsound() silences what the slots hold now. The first effect has lost its slot, so it keeps
  // its volume.
  Music::stopsound();
  for (int slot = 0; slot < 16; ++slot) EXPECT_EQ(Music::efchannel[slot].transform().volume, 0) << slot;
  EXPECT_NEAR(first.transform().volume, 0.25, STEP) << "out of reach of stopsound";
}

TEST(Music, EffectOffsetIsInSeconds) {
  auto assets = soundfolder();
  fresh();
  ASSERT_TRUE(Music::loadsound("tone", 1));
  Music::playsound("tone", 1, 0.35);
  // An offset of 0.35 s lies beyond the 0.3 s tone, so nothing sounds, but the play still used
  // slot 0 and the next one lands in slot 1.
  EXPECT_FALSE(Music::efchannel[0].playing()) << "starts past the end";
  Music::playsound("tone", 1, 0.1);
  EXPECT_TRUE(Music::efchannel[1].playing());
}

TEST(Music, SongStartedPartWayLoopsFromItsBeginning) {
  auto assets = soundfolder();
  fresh();
  ASSERT_TRUE(Music::loadsong("tone", 1));
  Music::playsong("tone", 10.25);  // 250 ms into the 300 ms song
  Channel firstpass = Music::musicchannel;
  ASSERT_TRUE(firstpass.playing());
  // Looping starts the song on a new channel, so a changed handle is the sign that it began again.
  ASSERT_TRUE(updatesuntil([&] { return !(Music::musicchannel == firstpass); }));
  EXPECT_FALSE(firstpass.playing());
  EXPECT_TRUE(Music::musicchannel.playing());
  EXPECT_EQ(Music::currentsong, "tone");
}

TEST(Music, StoppedSongIsNotLoopedAgain) {
  auto assets = soundfolder();
  fresh();
  ASSERT_TRUE(Music::loadsong("tone", 1));
  // Starting at 0.25 s leaves about 50 ms of the song. The loop below waits at least 100 ms, long
  // enough for a song that was not properly stopped to reach its end and start again.
  Music::playsong("tone", 0.25);
  Channel stopped = Music::musicchannel;
  Music::stopsong();
  for (int i = 0; i < 20; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    Music::processmusic();
  }
  EXPECT_TRUE(Music::musicchannel == stopped);
  EXPECT_FALSE(Music::musicchannel.playing());
  EXPECT_EQ(Music::currentsong, "nothing");
}

TEST(Music, SongPlayedOnceKeepsItsName) {
  auto assets = soundfolder();
  fresh();
  ASSERT_TRUE(Music::loadsong("tone", 1));
  // The last argument turns looping off. The name stays after the end, and because it stays,
  // asking for the same song again starts nothing.
  Music::playsong("tone", 0, false);
  Channel once = Music::musicchannel;
  ASSERT_TRUE(updatesuntil([&] { return !once.playing(); }));
  EXPECT_EQ(Music::currentsong, "tone");
  Music::playsong("tone");
  EXPECT_TRUE(Music::musicchannel == once) << "the same song again does nothing";
}

// The fade sets the volume as a share of full volume, not of the song's 0.25: step 1 gives 30/30,
// step 30 gives 1/30. The song keeps its name through those steps, and the 31st update stops it.
TEST(Music, FadeOutStepsDownOverThirtyUpdatesThenStops) {
  auto assets = soundfolder();
  fresh();
  ASSERT_TRUE(Music::loadsong("tone", 0.25));
  Music::playsong("tone");
  EXPECT_NEAR(Music::musicchannel.transform().volume, 0.25, STEP);
  Music::fadeout();
  Music::fadeout();  // not restarted
  for (int step = 1; step <= 30; ++step) {
    Music::processmusic();
    EXPECT_NEAR(Music::musicchannel.transform().volume, (31 - step) / 30.0, STEP) << step;
    EXPECT_EQ(Music::currentsong, "tone");
  }
  Music::processmusic();
  EXPECT_EQ(Music::currentsong, "nothing");
  EXPECT_FALSE(Music::musicchannel.playing());
  EXPECT_EQ(Music::musicfade, 0);

  Music::playsong("tone");
  // With the counter at 0 a single step stops the song and leaves the counter at -1, a value the
  // fadeout() below does not change.
  Music::processmusicfade();
  EXPECT_EQ(Music::currentsong, "nothing") << "a fade step with no fade running stops the song";
  EXPECT_EQ(Music::musicfade, -1);
  Music::fadeout();
  EXPECT_EQ(Music::musicfade, -1);
}

TEST(Music, FadeInRisesOverSixtyUpdates) {
  auto assets = soundfolder();
  fresh();
  ASSERT_TRUE(Music::loadsong("tone", 1));
  Music::playsong("tone");
  // The counter is set directly and counts down to 0. The volume is the share already done, so
  // step 30 of 60 gives 0.5.
  Music::musicfadein = 60;
  for (int step = 1; step <= 60; ++step) {
    Music::processmusic();
    EXPECT_NEAR(Music::musicchannel.transform().volume, step / 60.0, STEP) << step;
  }
  EXPECT_EQ(Music::musicfadein, 0);
}

TEST(Music, MuteKeyTogglesAndUnmuteRisesOverTwentyUpdates) {
  auto assets = soundfolder();
  fresh();
  ASSERT_TRUE(Music::loadsong("tone", 0.5));
  Music::playsong("tone");
  // The key state has to be updated first, because processmute() acts on what Input answers for
  // this update.
  auto update = [] {
    Input::update();
    Music::processmute();
  };
  key(platform::EventType::KeyDown);
  update();
  EXPECT_TRUE(Music::muted);
  EXPECT_EQ(Music::globalsound, 0);
  EXPECT_EQ(Music::musicchannel.transform().volume, 0);
  // Holding the key must not flip the mute back and forth.
  for (int i = 0; i < 5; ++i) update();  // held: no toggle
  EXPECT_TRUE(Music::muted);

  // One update with the key up is too short, so this second press is ignored and the sound stays
  // muted.
  key(platform::EventType::KeyUp);
  update();
  key(platform::EventType::KeyDown);
  update();
  EXPECT_TRUE(Music::muted) << "M must be up for two updates before it toggles again";
  key(platform::EventType::KeyUp);
  update();
  update();
  key(platform::EventType::KeyDown);
  update();
  EXPECT_FALSE(Music::muted);
  // The rise begins on the same update as the key press, with one twentieth of full volume, so the
  // loop below starts at 2.
  EXPECT_NEAR(Music::globalsound, 0.05, 1e-12);
  for (int i = 2; i <= 20; ++i) update();
  // Compared exactly, since the rise must end on 1 itself and not on a sum of rounded steps close
  // to it.
  EXPECT_EQ(Music::globalsound, 1);
  EXPECT_NEAR(Music::musicchannel.transform().volume, 0.5, STEP);

  // The key is first left up for two updates, so that the open text entry is the one thing that
  // can stop the toggle. The flag is put back at the end because Text keeps it between tests.
  vantor::Text::input_show = 1;
  key(platform::EventType::KeyUp);
  update();
  update();
  key(platform::EventType::KeyDown);
  update();
  EXPECT_FALSE(Music::muted) << "M types into an open text entry";
  vantor::Text::input_show = 0;
}

TEST(Music, RunsSilentlyWithoutASoundDevice) {
  // The device is closed first so that the next opening has to use the driver named in the
  // environment.
  platform::audio::close();
  const char* driver = std::getenv("SDL_AUDIODRIVER");
  // Copied because setenv may invalidate the text getenv returned. The pointer itself is kept to
  // tell an unset variable from an empty one.
  std::string saved = driver ? driver : "";
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  testing::internal::CaptureStdout();
  auto assets = soundfolder();
  fresh();
  EXPECT_FALSE(platform::audio::open());
  std::string said = testing::internal::GetCapturedStdout();
  // The lack of a device is reported in one line, covering both the setup and the explicit open.
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;

  // Loading does not depend on a device, and songs keep their names and fades without one, so game
  // logic that follows the current song still works.
  ASSERT_TRUE(Music::loadsong("tone", 1));
  ASSERT_TRUE(Music::loadsound("tone", 1));
  Music::playsound("tone");
  Music::playsong("tone", 0.1);
  EXPECT_EQ(Music::currentsong, "tone");
  EXPECT_FALSE(Music::musicchannel.playing());
  Music::fadeout();
  // Thirty updates for the volume steps and one more that stops the song.
  for (int i = 0; i < 31; ++i) Music::processmusic();
  EXPECT_EQ(Music::currentsong, "nothing");

  if (driver)
    setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
  else
    unsetenv("SDL_AUDIODRIVER");
  // Closed and opened once more after the variable is restored, so that later tests get the usual
  // driver.
  platform::audio::close();
  EXPECT_TRUE(platform::audio::open());
}
