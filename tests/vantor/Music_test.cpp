#include "vantor/Music.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "support/ScopedAssets.h"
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

// A sound folder with a 0.3 s tone, listed with capitals, and a file that is no sound.
ScopedAssets soundfolder() {
  return ScopedAssets(QUANDREL_TEST_DIR "/fixtures/sound",
                      {{"data/sounds/Tone.ogg", "data/sounds/tone.ogg", platform::assets::AssetType::Sound},
                       {"data/sounds/broken.ogg", "data/sounds/broken.ogg", platform::assets::AssetType::Sound}});
}

void fresh() {
  Music::init();
  vantor::Data::initassets();
  Input::init();
  vantor::Text::init();
}

// Runs updates until done() holds; false after five seconds.
template <class Done>
bool updatesuntil(Done done) {
  for (int i = 0; i < 1000; ++i) {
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

TEST(Music, MissingAndBrokenFilesAreLogged) {
  auto assets = soundfolder();
  fresh();
  Music::playsound("nosuch");
  Music::playsound("nosuch");
  Music::playsong("nosong");
  Music::playsong("nothing");
  ASSERT_EQ(Debug::debuglog.size(), 3u);
  const std::string sound = "ERROR: In loadsound, cannot find \"data/sounds/nosuch.ogg\". (.ogg files are required on this platform.)";
  EXPECT_EQ(Debug::debuglog[0], sound);
  EXPECT_EQ(Debug::debuglog[1], sound);
  EXPECT_EQ(Debug::debuglog[2],
            "ERROR: In loadsong, cannot find \"data/sounds/nosong.ogg\". (.ogg files are required on this platform.)");
  EXPECT_EQ(Music::currentsong, "nothing");
  EXPECT_EQ(Music::numeffects, 0);

  EXPECT_FALSE(Music::loadsound("broken"));
  EXPECT_EQ(Debug::debuglog.back(), "ERROR: In loadsound, cannot decode \"data/sounds/broken.ogg\".");
  EXPECT_TRUE(Music::loadsound("TONE")) << "found whatever the case";
  EXPECT_EQ(Music::effectindex.at("TONE"), 0);
}

TEST(Music, EffectsTakeSixteenSlotsInTurnWithoutCuttingEachOther) {
  auto assets = soundfolder();
  fresh();
  ASSERT_TRUE(Music::loadsound("tone", 0.5));
  Music::playsound("tone", 0.5);
  Channel first = Music::efchannel[0];
  EXPECT_NEAR(first.transform().volume, 0.25, STEP);
  for (int i = 1; i < 17; ++i) Music::playsound("tone", 0.5);
  EXPECT_EQ(Music::currentefchan, 1);
  EXPECT_FALSE(Music::efchannel[0] == first) << "the 17th effect took slot 0";
  EXPECT_TRUE(first.playing()) << "and the first plays on";
  for (int slot = 0; slot < 16; ++slot) EXPECT_TRUE(Music::efchannel[slot].playing()) << slot;

  Music::stopsound();
  for (int slot = 0; slot < 16; ++slot) EXPECT_EQ(Music::efchannel[slot].transform().volume, 0) << slot;
  EXPECT_NEAR(first.transform().volume, 0.25, STEP) << "out of reach of stopsound";
}

TEST(Music, EffectOffsetIsInSeconds) {
  auto assets = soundfolder();
  fresh();
  ASSERT_TRUE(Music::loadsound("tone", 1));
  Music::playsound("tone", 1, 0.35);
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
  ASSERT_TRUE(updatesuntil([&] { return !(Music::musicchannel == firstpass); }));
  EXPECT_FALSE(firstpass.playing());
  EXPECT_TRUE(Music::musicchannel.playing());
  EXPECT_EQ(Music::currentsong, "tone");
}

TEST(Music, StoppedSongIsNotLoopedAgain) {
  auto assets = soundfolder();
  fresh();
  ASSERT_TRUE(Music::loadsong("tone", 1));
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
  Music::playsong("tone", 0, false);
  Channel once = Music::musicchannel;
  ASSERT_TRUE(updatesuntil([&] { return !once.playing(); }));
  EXPECT_EQ(Music::currentsong, "tone");
  Music::playsong("tone");
  EXPECT_TRUE(Music::musicchannel == once) << "the same song again does nothing";
}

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
  auto update = [] {
    Input::update();
    Music::processmute();
  };
  key(platform::EventType::KeyDown);
  update();
  EXPECT_TRUE(Music::muted);
  EXPECT_EQ(Music::globalsound, 0);
  EXPECT_EQ(Music::musicchannel.transform().volume, 0);
  for (int i = 0; i < 5; ++i) update();  // held: no toggle
  EXPECT_TRUE(Music::muted);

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
  EXPECT_NEAR(Music::globalsound, 0.05, 1e-12);
  for (int i = 2; i <= 20; ++i) update();
  EXPECT_EQ(Music::globalsound, 1);
  EXPECT_NEAR(Music::musicchannel.transform().volume, 0.5, STEP);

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
  platform::audio::close();
  const char* driver = std::getenv("SDL_AUDIODRIVER");
  std::string saved = driver ? driver : "";
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  testing::internal::CaptureStdout();
  auto assets = soundfolder();
  fresh();
  EXPECT_FALSE(platform::audio::open());
  std::string said = testing::internal::GetCapturedStdout();
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;

  ASSERT_TRUE(Music::loadsong("tone", 1));
  ASSERT_TRUE(Music::loadsound("tone", 1));
  Music::playsound("tone");
  Music::playsong("tone", 0.1);
  EXPECT_EQ(Music::currentsong, "tone");
  EXPECT_FALSE(Music::musicchannel.playing());
  Music::fadeout();
  for (int i = 0; i < 31; ++i) Music::processmusic();
  EXPECT_EQ(Music::currentsong, "nothing");

  if (driver)
    setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
  else
    unsetenv("SDL_AUDIODRIVER");
  platform::audio::close();
  EXPECT_TRUE(platform::audio::open());
}
