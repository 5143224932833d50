/*
 * Runs the desktop audio backend against a real OpenAL library and reads the results back through
 * OpenAL's own getters, so the checks see what the library holds and not what the backend
 * remembers. The fixture gives each test a fresh backend, on which voices are created and then
 * configured. The last test goes through the engine instead: it installs the backend factory,
 * plays an AudioSource in a world and inspects the resulting OpenAL source.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/audio.h"
#include "platform/audio/audio_system.h"
#include "platform/desktop/openal_backend.h"
#include "tests/support/test_world.h"

namespace {

using desktop::OpenAlBackend;

// A sine at half amplitude: 0.0627 radians a sample is about 440 Hz at 44100 samples a second.
// tone(2) holds 88200 samples.
std::shared_ptr<engine::AudioClip> tone(float seconds) {
  std::vector<float> samples(static_cast<std::size_t>(44100 * seconds));
  for (std::size_t i = 0; i < samples.size(); ++i)
    samples[i] = 0.5f * std::sin(static_cast<float>(i) * 0.0627f);
  return engine::AudioClip::create("tone", std::move(samples));
}

// OpenAL Soft's null device: everything runs, nothing is heard.
class OpenAl : public testing::Test {
 protected:
  void SetUp() override {
    // This has to come before the backend is created, since OpenAL Soft reads the variable when it
    // initialises. The final 0 keeps a value already set in the environment.
    setenv("ALSOFT_DRIVERS", "null", 0);
    backend_ = std::make_unique<OpenAlBackend>();
  }
  ALint sourceInt(engine::AudioBackend::Voice voice, ALenum what) {
    ALint value = 0;
    alGetSourcei(backend_->source(voice), what, &value);
    return value;
  }
  float sourceFloat(engine::AudioBackend::Voice voice, ALenum what) {
    ALfloat value = 0;
    alGetSourcef(backend_->source(voice), what, &value);
    return value;
  }
  std::unique_ptr<OpenAlBackend> backend_;
};

TEST_F(OpenAl, VoicePlaysItsClipFromTheOffsetAndStops) {
  const auto voice = backend_->createVoice();
  backend_->setClip(voice, tone(2));
  backend_->play(voice, 1.5f);
  EXPECT_EQ(sourceInt(voice, AL_SOURCE_STATE), AL_PLAYING);
  // The tolerance allows for playback moving on between play() and the query.
  EXPECT_NEAR(sourceFloat(voice, AL_SEC_OFFSET), 1.5f, 0.1f);
  backend_->stop(voice);
  EXPECT_EQ(sourceInt(voice, AL_SOURCE_STATE), AL_STOPPED);
  // The OpenAL name is fetched first, while the voice still exists to be looked up.
  const ALuint source = backend_->source(voice);
  backend_->destroyVoice(voice);
  EXPECT_FALSE(alIsSource(source));
}

TEST_F(OpenAl, SettingsReachTheSourceAndPitchStaysPositive) {
  const auto voice = backend_->createVoice();
  backend_->setVolume(voice, 0.25f);
  backend_->setLooping(voice, true);
  backend_->setDistances(voice, 3, 40);
  backend_->setPitch(voice, 1.8f);
  EXPECT_FLOAT_EQ(sourceFloat(voice, AL_GAIN), 0.25f);
  EXPECT_EQ(sourceInt(voice, AL_LOOPING), AL_TRUE);
  EXPECT_FLOAT_EQ(sourceFloat(voice, AL_REFERENCE_DISTANCE), 3);
  EXPECT_FLOAT_EQ(sourceFloat(voice, AL_MAX_DISTANCE), 40);
  EXPECT_FLOAT_EQ(sourceFloat(voice, AL_PITCH), 1.8f);
  // OpenAL accepts only pitches above zero, so a negative one must be replaced before it gets
  // there.
  backend_->setPitch(voice, -1);
  EXPECT_GT(sourceFloat(voice, AL_PITCH), 0);
  backend_->setMasterVolume(0.5f);
  ALfloat gain = 0;
  alGetListenerf(AL_GAIN, &gain);
  EXPECT_FLOAT_EQ(gain, 0.5f);
}

TEST_F(OpenAl, FlatVoicesSitOnTheListenerAndPlacedOnesFlipIntoOpenAlAxes) {
  const auto music = backend_->createVoice();
  const auto engineSound = backend_->createVoice();
  // The last argument is the spatial blend: at 0 the position {5, 5, 5} is ignored and the source
  // sits at offset zero from the listener.
  backend_->setPosition(music, {5, 5, 5}, 0);
  backend_->setPosition(engineSound, {1, 2, 3}, 1);
  ALfloat p[3];
  EXPECT_EQ(sourceInt(music, AL_SOURCE_RELATIVE), AL_TRUE);
  alGetSource3f(backend_->source(music), AL_POSITION, &p[0], &p[1], &p[2]);
  EXPECT_EQ(p[0] * p[0] + p[1] * p[1] + p[2] * p[2], 0);
  EXPECT_EQ(sourceInt(engineSound, AL_SOURCE_RELATIVE), AL_FALSE);
  alGetSource3f(backend_->source(engineSound), AL_POSITION, &p[0], &p[1], &p[2]);
  EXPECT_FLOAT_EQ(p[2], -3);
  backend_->setListener({0, 0, 0}, engine::fromEuler(0, 90, 0));  // facing +x
  ALfloat orientation[6];
  alGetListenerfv(AL_ORIENTATION, orientation);
  // OpenAL returns the forward vector in elements 0 to 2 and the up vector in 3 to 5, so these are
  // forward x and up y.
  EXPECT_NEAR(orientation[0], 1, 1e-5f);
  EXPECT_NEAR(orientation[4], 1, 1e-5f);
}

TEST(OpenAlInGame, SourcesOfTheAudioModelPlayThroughOpenAl) {
  setenv("ALSOFT_DRIVERS", "null", 0);
  // The factory is in place before the world is built, and the inner braces destroy the world
  // before the factory is cleared again.
  engine::setAudioBackendFactory(&desktop::makeDesktopAudioBackend);
  {
    TestWorld world;
    auto& source = world.startWithObject("Music").addComponent<engine::AudioSource>();
    source.clip = tone(1);
    source.loop = true;
    source.spatialBlend = 0;
    source.play();
    world.runFrames(2);
    auto* backend = dynamic_cast<OpenAlBackend*>(&engine::AudioSystem::get().backend());
    ASSERT_NE(backend, nullptr);
    ALint state = 0, relative = 0;
    alGetSourcei(backend->source(1), AL_SOURCE_STATE, &state);
    alGetSourcei(backend->source(1), AL_SOURCE_RELATIVE, &relative);
    EXPECT_EQ(state, AL_PLAYING);
    EXPECT_EQ(relative, AL_TRUE) << "music at the origin still plays flat";
  }
  engine::setAudioBackendFactory(nullptr);
}

}  // namespace
