// One interstitial placement with all four networks out of ads: at most 5 us wanted. Each try
// of a network also starts its next load, as on the phone.
#include <benchmark/benchmark.h>

#include "ads/ad_ids.h"
#include "ads/ads_loader.h"
#include "ads/applovin_controller.h"
#include "ads/files_ads_manager.h"
#include "ads/google_mobile_ads_demo_script.h"
#include "ads/on_rewarded_complete.h"
#include "ads/vexo_ads_helper.h"
#include "tests/support/test_world.h"

namespace {

engine::RuntimeConfig phoneWithoutFill() {
  engine::RuntimeConfig config;
  config.platform = engine::Platform::Android;
  config.settings = {{"ads.admob.fill", "0"},
                     {"ads.applovin.fill", "0"},
                     {"ads.vexo.fill", "0"},
                     {"ads.ironsource.fill", "0"}};
  return config;
}

void BM_PlacementWithNoNetworkReady(benchmark::State& state) {
  TestWorld world(phoneWithoutFill());
  world.addScene("Ads", [](engine::Scene& scene) {
    engine::SceneObject& rig = scene.createObject("AdsManager");
    auto& ids = rig.addComponent<AdIds>();
    ids.VexoAdId = "game";
    rig.addComponent<AdsLoader>();
    rig.addComponent<GoogleMobileAdsDemoScript>();
    rig.addComponent<ApplovinController>();
    rig.addComponent<VexoAdsHelper>();
    rig.addComponent<FilesAdsManager>();
    rig.addComponent<OnRewardedComplete>();
  });
  world.start("Ads");
  world.runSeconds(2.0);
  AdsLoader& loader = *AdsLoader::instance;
  std::int64_t calls = 0;
  for (auto _ : state) {
    loader.MainMenu_Ads();
    // Let the loads it started answer now and then, as frames would.
    if (++calls % 256 == 0) {
      state.PauseTiming();
      world.runSeconds(1.0);
      state.ResumeTiming();
    }
  }
}
BENCHMARK(BM_PlacementWithNoNetworkReady)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
