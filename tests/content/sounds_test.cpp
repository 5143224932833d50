#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <span>
#include <string>
#include <vector>

#include "content/audio/effect_sounds.h"
#include "content/audio/engine_voice.h"
#include "content/audio/sound_cache.h"
#include "content/audio/synth.h"
#include "content/grounds.h"
#include "content/levels/level_catalog.h"
#include "content/menu_sounds.h"
#include "content/ui_cues.h"
#include "content/vehicles/test_vehicle.h"
#include "content/vehicles/vehicle_catalog.h"
#include "engine/files.h"
#include "engine/physics.h"
#include "engine/preferences.h"
#include "engine/scenes.h"
#include "engine/template.h"
#include "engine/ui.h"
#include "gameplay/vehicle/car_audio_effects.h"
#include "menu/menu_manager.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/mixing_backend.h"
#include "tests/support/test_world.h"

namespace {

constexpr int kMixRate = 22050;

std::unique_ptr<engine::AudioBackend> makeMixer() {
  return std::make_unique<engine::MixingAudioBackend>(kMixRate);
}

// The firing frequency of a recording: the shortest lag at which the sound nearly repeats
// itself (the normalised difference of the YIN method), which a listener hears as the pitch
// even where the clips' fundamentals partly cancel in the mix. The sound repeats exactly only
// every two firings, with the half-rate rumble; that leaves the dip at one firing shallower
// (up to about 0.26 for the strongest rumble), hence the generous threshold.
float firingFrequency(std::span<const float> sound, int rate) {
  const std::size_t shortest = static_cast<std::size_t>(rate / 800);
  const std::size_t longest = static_cast<std::size_t>(rate / 20);
  const std::size_t window = sound.size() - longest;
  std::vector<float> d(longest + 1, 0.0f);
  for (std::size_t lag = 1; lag <= longest; ++lag)
    for (std::size_t i = 0; i < window; ++i) {
      const float step = sound[i] - sound[i + lag];
      d[lag] += step * step;
    }
  float running = 0;
  std::vector<float> normalised(d.size(), 1.0f);
  for (std::size_t lag = 1; lag < d.size(); ++lag) {
    running += d[lag];
    normalised[lag] = d[lag] * static_cast<float>(lag) / std::max(running, 1e-9f);
  }
  std::size_t best = shortest;
  for (std::size_t lag = shortest; lag < longest; ++lag) {
    if (normalised[lag] < normalised[best]) best = lag;
    if (normalised[lag] < 0.35f) {
      while (lag + 1 < longest && normalised[lag + 1] < normalised[lag]) ++lag;
      best = lag;
      break;
    }
  }
  // A parabola through the dip and its neighbours places it between samples.
  const float before = normalised[best - 1], at = normalised[best], after = normalised[best + 1];
  const float shift = 0.5f * (before - after) / std::max(before - 2 * at + after, 1e-9f);
  return static_cast<float>(rate) / (static_cast<float>(best) + shift);
}

// Records what the game plays, frame by frame, through our own mixer.
class Recorder {
 public:
  explicit Recorder(TestWorld& world)
      : world_(world),
        mixer_(dynamic_cast<engine::MixingAudioBackend&>(engine::AudioSystem::get().backend())) {}

  std::vector<float> record(double seconds) {
    std::vector<float> out;
    const int frames = static_cast<int>(std::lround(seconds * 60));
    for (int i = 0; i < frames; ++i) {
      world_.runFrames(1);
      ++frame_;
      const auto due = static_cast<std::size_t>(frame_ * kMixRate / 60) - mixed_;
      const std::size_t at = out.size();
      out.resize(at + due);
      mixer_.mix(std::span(out).subspan(at));
      mixed_ += due;
    }
    return out;
  }

 private:
  TestWorld& world_;
  engine::MixingAudioBackend& mixer_;
  long long frame_ = 0;
  std::size_t mixed_ = 0;
};

// With OFFROAD_RECORDINGS set to a folder, the recordings land there as WAV files to listen to.
void keep(const std::string& name, const std::vector<float>& sound) {
  const char* folder = std::getenv("OFFROAD_RECORDINGS");
  if (!folder) return;
  const auto bytes = content::encodeWav(sound, kMixRate);
  std::ofstream(std::string(folder) + "/" + name + ".wav", std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
}

struct AudioWorld {
  AudioWorld() { engine::setAudioBackendFactory(&makeMixer); }
  ~AudioWorld() { engine::setAudioBackendFactory(nullptr); }
};

}  // namespace

TEST(Sounds, EveryLoopRunsOnWithoutAClick) {
  const content::EngineClips& clips = content::engineClips("LoopCheck", {});
  for (const auto& clip : {clips.lowAccel, clips.lowDecel, clips.highAccel, clips.highDecel,
                           content::gravelClip(), content::mudClip(), content::waterClip(),
                           content::windClip(), content::oceanClip(), content::menuMusicClip()}) {
    const std::vector<float>& s = clip->samples;
    float largestStep = 0;
    for (std::size_t i = 1; i < s.size(); ++i)
      largestStep = std::max(largestStep, std::abs(s[i] - s[i - 1]));
    EXPECT_LE(std::abs(s.front() - s.back()), largestStep) << clip->name;
    EXPECT_GT(largestStep, 0.0f) << clip->name;
  }
}

// Each garage vehicle, driven on flat ground: at rest with the throttle shut, at half and at
// full throttle, and coasting at 45 km/h with the throttle shut. The pitch rule plays
// throttle 0 as the idle's firing rate and throttle 1 as the rev limit's.
TEST(EngineVoice, RecordedEnginePitchFollowsTheThrottle) {
  AudioWorld mixing;
  for (std::size_t i = 0; i < content::vehicleSpecs().size(); ++i) {
    const content::VehicleSpec& sheet = content::vehicleSpecs()[i];
    const content::EngineVoice& voice = sheet.engineVoice;
    SCOPED_TRACE(sheet.name);
    TestWorld world;
    content::flatGround(world.startWithObject());
    engine::SceneObject& car =
        engine::placeCopy(content::vehicleTemplates()[i], {0, 0.8f, 0}, engine::kIdentity);
    Recorder recorder(world);
    const auto expected = [&](float throttle) {
      return voice.firingHz(voice.idleRpm + throttle * (voice.revLimit - voice.idleRpm));
    };
    const auto measure = [&](const char* point, float throttle, double settle) {
      world.setAxis("Vertical", throttle);
      recorder.record(settle);
      const std::vector<float> sound = recorder.record(0.3);
      keep(sheet.name + "-" + point, sound);
      const float hz = firingFrequency(sound, kMixRate);
      std::printf("%-12s %-7s %6.1f Hz (rule %6.1f Hz)\n", sheet.name.c_str(), point, hz,
                  expected(throttle));
      return hz;
    };
    const float idle = measure("idle", 0, 1.0);
    const float half = measure("half", 0.5f, 0.1);
    const float full = measure("full", 1, 0.3);
    // Rolling at 45 km/h rather than driving there keeps the test short.
    auto* body = car.component<engine::RigidBody>();
    body->setVelocity({0, 0, 12.5f});
    const float coast = measure("coast", 0, 0.1);
    EXPECT_NEAR(idle, expected(0), 0.03f * expected(0));
    EXPECT_NEAR(half, expected(0.5f), 0.03f * expected(0.5f));
    EXPECT_NEAR(full, expected(1), 0.03f * expected(1));
    EXPECT_NEAR(coast, expected(0), 0.03f * expected(0));
    EXPECT_GE(full / idle, 4.0f);
    EXPECT_GT(body->velocity().z * 3.6f, 30.0f);
  }
}

TEST(SoundCache, KeepsMadeSoundsAndMakesThemAnewWhenTheRecipeChanges) {
  const auto sounds = [] {
    std::vector<std::string> out;
    for (const std::string& file : engine::Files::list())
      if (file.ends_with(".wav")) out.push_back(file);
    return out;
  };
  int made = 0;
  const auto make = [&made] {
    ++made;
    return std::vector<float>{0.5f, -0.25f, 1.0f};
  };
  {
    TestWorld headless;
    content::cachedClip("Beep", "one", make);
    EXPECT_TRUE(sounds().empty()) << "nobody hears a headless run";
  }
  AudioWorld mixing;
  TestWorld world;
  EXPECT_NEAR(content::cachedClip("Beep", "one", make)->samples[1], -0.25f, 1e-4f);
  const std::vector<std::string> first = sounds();
  ASSERT_EQ(first.size(), 1u);
  const auto again = content::cachedClip("Beep", "one", make);
  EXPECT_EQ(made, 2) << "read back, not made again";
  EXPECT_NEAR(again->samples[2], 1.0f, 1e-4f);

  content::cachedClip("Beep", "two", make);
  EXPECT_EQ(made, 3);
  const std::vector<std::string> second = sounds();
  ASSERT_EQ(second.size(), 1u) << "the older recipe's file is gone";
  EXPECT_NE(second, first);

  const std::string broken = "RIFF and then nothing a WAV reader could use";
  engine::Files::writeAtomically(second[0], broken);
  EXPECT_EQ(content::cachedClip("Beep", "two", make)->samples.size(), 3u);
  EXPECT_EQ(made, 4) << "a damaged file is made again";
}

// The test vehicle driven at full throttle over a wide patch of each ground.
TEST(CarAudioEffects, TyresSoundTheGroundUnderThemAndWindRisesWithSpeed) {
  struct Case {
    const char* ground;
    CarAudioEffects::Ground heard;
    float share;
  };
  AudioWorld mixing;
  for (const Case& c :
       {Case{"Plane010", CarAudioEffects::Gravel, 1}, Case{"Grass", CarAudioEffects::Gravel, 0.35f},
        Case{"Terrain", CarAudioEffects::Mud, 1}, Case{"Water", CarAudioEffects::Water, 1}}) {
    SCOPED_TRACE(c.ground);
    TestWorld world;
    content::flatGround(world.startWithObject(), c.ground);
    engine::SceneObject& car =
        engine::placeCopy(content::testVehicle(), {0, 0.8f, 0}, engine::kIdentity);
    world.runSeconds(1);
    auto* effects = car.component<CarAudioEffects>();
    ASSERT_NE(effects->windSource(), nullptr);
    EXPECT_EQ(effects->groundShare()[c.heard], c.share);
    EXPECT_LT(effects->groundSource(c.heard)->volume, 0.01f) << "silent at rest";
    world.setAxis("Vertical", 1);
    Recorder recorder(world);
    keep(std::string("tyres-") + c.ground, recorder.record(1));
    EXPECT_GT(effects->groundSource(c.heard)->volume, 0.1f * c.share);
    EXPECT_EQ(effects->windSource()->volume, 0.0f) << "no wind below 30 km/h";
    car.component<engine::RigidBody>()->setVelocity({0, 0, 20});
    std::vector<float> fast = recorder.record(0.1);
    // Heard at once: mud and water soon slow the vehicle well below it.
    EXPECT_GT(effects->windSource()->volume, 0.1f) << "about 70 km/h";
    const std::vector<float> slowing = recorder.record(0.9);
    fast.insert(fast.end(), slowing.begin(), slowing.end());
    keep(std::string("fast-") + c.ground, fast);
    keep(std::string("clip-") + c.ground, effects->groundClips[c.heard]->samples);
    for (int g = 0; g < CarAudioEffects::kGrounds; ++g)
      if (g != c.heard) {
        EXPECT_LT(effects->groundSource(CarAudioEffects::Ground(g))->volume, 0.01f);
      }
  }
}

TEST(CarAudioEffects, AHardLandingThumpsOnceAndRestingIsQuiet) {
  {
    TestWorld headless;
    content::flatGround(headless.startWithObject());
    engine::SceneObject& quiet =
        engine::placeCopy(content::testVehicle(), {0, 2.5f, 0}, engine::kIdentity);
    headless.runFrames(1);
    EXPECT_EQ(quiet.component<CarAudioEffects>()->thumpSource(), nullptr) << "nobody listens";
  }
  AudioWorld mixing;
  TestWorld world;
  content::flatGround(world.startWithObject());
  engine::Preferences::setInt("GameSound", 1);
  engine::SceneObject& car =
      engine::placeCopy(content::testVehicle(), {0, 2.5f, 0}, engine::kIdentity);
  world.runFrames(1);
  engine::AudioSource* thump = car.component<CarAudioEffects>()->thumpSource();
  EXPECT_TRUE(thump->mute) << "effect sounds are off";
  ASSERT_TRUE(world.runUntil([&] { return thump->isPlaying(); }, 3)) << "no thump on landing";
  EXPECT_GT(thump->volume, 0.7f) << "a drop of two metres";
  keep("clip-thump", thump->clip->samples);
  keep("clip-wind", car.component<CarAudioEffects>()->windClip->samples);
  world.runSeconds(2);
  thump->volume = 0;  // a thump would set it again
  world.runSeconds(1);
  EXPECT_EQ(thump->volume, 0.0f) << "standing still makes no thump";
}

// The menu as the game boots it, heard: a back button sounds the back cue instead of the
// click, and a balance that drops or grows sounds the purchase or the reward.
TEST(UiCues, BackPurchaseAndRewardAreHeard) {
  AudioWorld mixing;
  std::unique_ptr<engine::Runtime> game = bootRealGame();
  game->runSeconds(3.2);
  ASSERT_EQ(engine::Scenes::activeSceneName(), "MainMenu");
  const auto press = [&](const char* path) {
    engine::SceneObject* object = engine::findByPath(path);
    ASSERT_NE(object, nullptr) << path;
    EXPECT_TRUE(object->component<engine::Button>()->press()) << path;
    game->runFrames(1);
  };
  auto* cues = engine::findByPath("//UiCues")->component<UiCues>();
  engine::AudioSource& click = *Menu_Manager::instance->clicksoundaudio;
  ASSERT_NE(cues->back->clip, nullptr);
  for (engine::AudioSource* cue :
       {&click, cues->back.get(), cues->purchase.get(), cues->reward.get()})
    keep("cue-" + cue->clip->name, cue->clip->samples);
  press("//GarageButton");
  EXPECT_TRUE(click.isPlaying());
  game->runSeconds(0.5);
  press("//GarageBack");
  EXPECT_TRUE(cues->back->isPlaying());
  EXPECT_FALSE(click.isPlaying());

  const int coins = engine::Preferences::getInt("coins");
  engine::Preferences::setInt("coins", coins - 100);
  game->runFrames(1);
  EXPECT_TRUE(cues->purchase->isPlaying());
  EXPECT_FALSE(cues->reward->isPlaying());
  engine::Preferences::setInt("Diamond", engine::Preferences::getInt("Diamond") + 1);
  game->runFrames(1);
  EXPECT_TRUE(cues->reward->isPlaying());

  click.mute = true;  // how the effect-sound setting silences the click
  game->runFrames(1);
  EXPECT_TRUE(cues->reward->mute);
}
