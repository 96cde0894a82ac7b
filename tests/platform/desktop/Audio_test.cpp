/*
 * Loads, measures and plays sounds through platform::audio, using a tone of about 300 ms that is
 * mostly started near its end to keep the waits short. Each test opens the audio before it loads
 * anything. Completions are handed over by deliverfinished, which waitfor calls on the test's own
 * thread.
 */
#include "platform/Audio.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "support/Patience.h"
#include "support/TempFolder.h"

using platform::audio::Channel;
using platform::audio::Sound;

namespace {

const std::string TONE = QUANDREL_TEST_DIR "/fixtures/sound/data/sounds/tone.ogg";  // 0.3 s

// Waits, delivering finished sounds, until done() holds; false once the test's
// patience has run out.
template <class Done>
bool waitfor(Done done) {
  // The deadline is set once, before the first round, so slow rounds cannot extend it.
  for (const auto deadline = std::chrono::steady_clock::now() + testsupport::PATIENCE;
       std::chrono::steady_clock::now() < deadline;) {
    // Delivery precedes the check, so a completion handed over in this round counts at once.
    platform::audio::deliverfinished();
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return false;
}

}  // namespace

TEST(Audio, LoadsAndMeasures) {
  ASSERT_TRUE(platform::audio::open());
  auto tone = Sound::load(TONE).sound;
  ASSERT_TRUE(tone);
  EXPECT_NEAR(tone->length(), 300, 1);
  // The faults come back to the caller to report, and nothing is written here.
  testing::internal::CaptureStdout();
  for (const char* file : {"missing.ogg", "broken.ogg"}) {
    platform::audio::Decoding decoding = Sound::load(QUANDREL_TEST_DIR "/fixtures/sound/data/sounds/" + std::string(file));
    EXPECT_FALSE(decoding.sound) << file;
    EXPECT_NE(decoding.error, "") << file;
  }
  testsupport::TempFolder folder;
  folder.write("empty.ogg", "");
  EXPECT_EQ(Sound::load((folder.path() / "empty.ogg").string()).error, "the file is empty");
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

TEST(Audio, PlaysFromAnOffsetAtAVolume) {
  ASSERT_TRUE(platform::audio::open());
  auto tone = Sound::load(TONE).sound.value();
  EXPECT_FALSE(tone.play(tone.length()).playing()) << "nothing is left to play";
  // Starts about 100 ms into the tone, leaving 200 ms in which the channel must still report that
  // it is playing.
  Channel late = tone.play(tone.length() - 200, 0, {0.5, -1});
  EXPECT_TRUE(late.playing());
  EXPECT_DOUBLE_EQ(late.transform().volume, 0.5);
  late.settransform({0.25, 0});
  EXPECT_DOUBLE_EQ(late.transform().volume, 0.25);
  late.stop();
  EXPECT_FALSE(late.playing());
}

TEST(Audio, CompletionArrivesOnThisThreadButNotForAStoppedChannel) {
  ASSERT_TRUE(platform::audio::open());
  auto tone = Sound::load(TONE).sound.value();
  auto thisthread = std::this_thread::get_id();
  int completed = 0, stoppedcompleted = 0;
  // Only the last 50 ms play, so the completion comes soon.
  Channel ends = tone.play(tone.length() - 50);
  ends.oncomplete([&] {
    EXPECT_EQ(std::this_thread::get_id(), thisthread);
    ++completed;
  });
  // Started from the beginning and stopped straight away, so its callback must stay silent.
  Channel stopped = tone.play();
  stopped.oncomplete([&] { ++stoppedcompleted; });
  stopped.stop();
  ASSERT_TRUE(waitfor([&] { return completed > 0; }));
  // One more delivery would show a completion that is handed over twice.
  platform::audio::deliverfinished();
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(stoppedcompleted, 0);
}
