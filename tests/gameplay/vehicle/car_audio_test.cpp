/*
 * Checks the sound CarAudio makes from the throttle value in `accelarationssound`. Each test
 * builds an Engine, a one-object world with a hand-placed audio source and the component under
 * test, and looks at the sources the component adds beside it. Mix tests write a throttle, run a
 * frame and then read pitch and volume; the frame in between matters, because the mix is worked
 * out as the world runs.
 */
#include <gtest/gtest.h>

#include <vector>

#include "content/audio/engine_voice.h"
#include "engine/audio.h"
#include "gameplay/vehicle/car_audio.h"
#include "tests/support/test_world.h"

namespace {
struct Engine {
  // Style, start flag and clips are set before the first frame runs, so they are in place when the
  // component starts.
  explicit Engine(EngineAudioOptions style, bool start = true) {
    engine::SceneObject& root = world.startWithObject("Car");
    authored = &root.addComponent<engine::AudioSource>();
    audio = &root.addComponent<CarAudio>();
    audio->engineSoundStyle = style;
    audio->startWhenPlaced = start;
    const content::EngineClips& clips = content::engineClips("TestCar", {});
    audio->lowAccelClip = clips.lowAccel;
    audio->lowDecelClip = clips.lowDecel;
    audio->highAccelClip = clips.highAccel;
    audio->highDecelClip = clips.highDecel;
    world.runFrames(1);
  }
  // Sources in creation order: high accel, then low accel, low decel, high decel.
  std::vector<engine::AudioSource*> created() const {
    std::vector<engine::AudioSource*> out;
    // Keeps component order, which the tests rely on to index the sources, and leaves out the
    // authored one.
    for (const auto& c : audio->object().components())
      if (auto* s = dynamic_cast<engine::AudioSource*>(c.get()); s && s != authored)
        out.push_back(s);
    return out;
  }
  TestWorld world;
  engine::AudioSource* authored;
  CarAudio* audio;
};
}  // namespace

TEST(CarAudio, FourChannelMix) {
  struct Row {
    float a, low, high, lowAccel, lowDecel, highAccel, highDecel;
  };
  Engine e(EngineAudioOptions::FourChannel);
  const auto sources = e.created();
  ASSERT_EQ(sources.size(), 4u);
  for (auto* s : sources) {
    EXPECT_TRUE(s->isPlaying());
    EXPECT_TRUE(s->loop);
    EXPECT_EQ(s->minDistance, 5.0f);
    EXPECT_EQ(s->maxDistance, 500.0f);
  }
  engine::AudioSource* highAccel = sources[0];
  engine::AudioSource* lowAccel = sources[1];
  engine::AudioSource* lowDecel = sources[2];
  engine::AudioSource* highDecel = sources[3];
  // Pitch is 1 + 5 * |a| for the low pair and a quarter of that for the high pair: 0.5 gives 3.5
  // and 0.875. The volumes are products of two fades shaped as 1 - (1 - x)^2, so at 0.5 each fade
  // is 0.75 and every channel gets 0.5625. At -1 the pitch matches full throttle, but the low
  // accel clip carries the sound.
  for (const Row& r :
       {Row{0, 1, 0.25f, 0, 1, 0, 0}, Row{0.5f, 3.5f, 0.875f, 0.5625f, 0.5625f, 0.5625f, 0.5625f},
        Row{1, 6, 1.5f, 0, 0, 1, 0}, Row{-1, 6, 1.5f, 1, 0, 0, 0},
        Row{0.15f, 1.75f, 0.4375f, 1 - 0.85f * 0.85f, 1 - 0.15f * 0.15f, 0, 0}}) {
    e.audio->accelarationssound = r.a;
    e.world.runFrames(1);
    SCOPED_TRACE(r.a);
    EXPECT_NEAR(lowAccel->pitch, r.low, 1e-5f);
    EXPECT_NEAR(lowDecel->pitch, r.low, 1e-5f);
    EXPECT_NEAR(highAccel->pitch, r.high, 1e-5f);
    EXPECT_NEAR(highDecel->pitch, r.high, 1e-5f);
    EXPECT_NEAR(lowAccel->volume, r.lowAccel, 1e-5f);
    EXPECT_NEAR(lowDecel->volume, r.lowDecel, 1e-5f);
    EXPECT_NEAR(highAccel->volume, r.highAccel, 1e-5f);
    EXPECT_NEAR(highDecel->volume, r.highDecel, 1e-5f);
    EXPECT_EQ(highDecel->dopplerLevel, 1.0f);
  }
  e.audio->useDoppler = false;
  e.world.runFrames(1);
  EXPECT_EQ(lowAccel->dopplerLevel, 0.0f);
}

TEST(CarAudio, SimpleStylePlaysOneSourceAtFullVolume) {
  Engine e(EngineAudioOptions::Simple);
  const auto sources = e.created();
  ASSERT_EQ(sources.size(), 1u);
  e.audio->accelarationssound = 0.5f;
  e.world.runFrames(1);
  EXPECT_EQ(sources[0]->volume, 1.0f);
  // The lone source takes the high pair's pitch, (1 + 5 * 0.5) * 0.25 = 0.875.
  EXPECT_NEAR(sources[0]->pitch, 3.5f * 0.25f, 1e-5f);
}

TEST(CarAudio, SilentUntilStartedAndRemovesEverySourceWhenGone) {
  Engine quiet(EngineAudioOptions::FourChannel, false);
  quiet.audio->accelarationssound = 1;
  quiet.world.runFrames(2);
  EXPECT_TRUE(quiet.created().empty());
  EXPECT_EQ(quiet.authored->volume, 1.0f);

  Engine e(EngineAudioOptions::FourChannel);
  EXPECT_EQ(e.created().size(), 4u);
  engine::destroy(*e.audio);
  e.world.runFrames(2);
  // The lookup would also find the authored source, so null means that one went along with the
  // four created.
  EXPECT_EQ(e.world.find("Car")->component<engine::AudioSource>(), nullptr);
}

TEST(CarAudio, StartsAtARandomPointOfEachLoop) {
  Engine e(EngineAudioOptions::FourChannel);
  const auto sources = e.created();
  EXPECT_NE(sources[0]->time(), sources[1]->time());
  for (auto* s : sources) EXPECT_LE(s->time(), s->clip->length());
}
