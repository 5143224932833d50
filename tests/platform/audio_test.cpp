/*
 * Checks audio sources against the test world's clock: position, pitch, looping, the end of a
 * clip, volume limits and starting by themselves.
 */
#include <gtest/gtest.h>

#include "engine/audio.h"
#include "tests/support/test_world.h"

TEST(Audio, SourcesPlayLoopAndStopOnTheirClock) {
  TestWorld world;
  engine::SceneObject& root = world.startWithObject();
  auto& source = root.addComponent<engine::AudioSource>();
  // 22050 samples at 22050 per second make a clip of one second.
  source.clip = engine::AudioClip::create("tone", std::vector<float>(22050, 0.1f), 22050);
  EXPECT_FLOAT_EQ(source.clip->length(), 1.0f);
  source.play();
  world.runSeconds(0.5);
  EXPECT_NEAR(source.time(), 0.5f, 0.02f);
  // Half a second at double pitch covers a whole second of clip, so playback from 0.5 passes the
  // end.
  source.pitch = 2;
  world.runSeconds(0.5);
  EXPECT_FALSE(source.isPlaying());  // ran off the end
  source.loop = true;
  source.play();
  // Pitch is still 2, so 2.5 seconds of clip go by: two loops and a half.
  world.runSeconds(1.25);
  EXPECT_TRUE(source.isPlaying());
  EXPECT_NEAR(source.time(), 0.5f, 0.05f);
  engine::Audio::setMasterVolume(0);
  EXPECT_EQ(engine::Audio::masterVolume(), 0.0f);
  engine::Audio::setMasterVolume(3);
  EXPECT_EQ(engine::Audio::masterVolume(), 1.0f);
}

TEST(Audio, SourcesAddedAtRunTimeStartWhenAsked) {
  TestWorld world;
  engine::SceneObject& root = world.startWithObject();
  world.runFrames(1);
  auto& source = root.addComponent<engine::AudioSource>();
  source.playOnStart = true;
  world.runFrames(1);
  EXPECT_TRUE(source.isPlaying());
  root.setActive(false);
  EXPECT_FALSE(source.isPlaying());
}
