#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ads/ads_loader.h"
#include "ads/test_calling.h"
#include "engine/device.h"
#include "platform/sim/ad_simulator.h"
#include "tests/support/run_game.h"
#include "tests/support/test_world.h"

using Settings = std::map<std::string, std::string>;

inline const std::vector<std::string> kNetworks = {"admob", "applovin", "vexo", "ironsource"};

// A headless runtime that reports a phone.
inline engine::RuntimeConfig phoneConfig(Settings settings = {}) {
  engine::RuntimeConfig config;
  config.platform = engine::Platform::Android;
  config.settings = std::move(settings);
  return config;
}

// Settings under which only the networks whose bit is set in `mask` (bit 0 AdMob, 1 AppLovin,
// 2 Vexo Ads, 3 ironSource) ever fill.
Settings onlyFilling(unsigned mask, Settings extra = {});

// A headless phone whose one scene carries the ad layer ("AdsManager") and the ad test panel
// ("Panel"), started and given time for the networks' first loads to answer.
class AdWorld {
 public:
  struct Options {
    Settings settings;
    engine::Platform platform = engine::Platform::Android;
    // Written as the remote settings document of the run when set.
    std::string remoteDocument;
    bool debugPackage = true;
  };
  explicit AdWorld(Options options);
  AdWorld() : AdWorld(Options{}) {}

  TestWorld& world() { return *world_; }
  AdsLoader& loader() { return *AdsLoader::instance; }
  engine::sim::AdSimulator& sim() { return engine::sim::AdSimulator::get(); }
  // Lines the ad components wrote to the debug panel, in order, since start-up; those of the
  // start-up itself.
  std::vector<std::string> debugLines() const;
  const std::vector<std::string>& startupLines() const { return startupLines_; }
  void clearDebug();
  void run(double seconds) { world_->runSeconds(seconds); }
  // Which network showed how many ads of a kind since start.
  std::vector<int> shows(const std::string& kind) const;

 private:
  TemporaryFolder folder_;
  std::unique_ptr<TestWorld> world_;
  engine::Ref<TestCalling> panel_;
  std::vector<std::string> startupLines_;
};

// The objects of the ad layer, as a scene carries them.
engine::SceneObject& buildAdRig(engine::Scene& scene, bool debugPackage);
