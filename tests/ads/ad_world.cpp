/*
 * Builds the headless ad scene that the ad tests run in and reads back what happened there. The
 * constructor clears leftover static state, writes the remote document if there is one, starts the
 * scene and lets the first loads answer. It then sets the start-up lines of the debug panel aside,
 * so that debugLines holds only what a test causes itself.
 */
#include "tests/ads/ad_world.h"

#include <fstream>
#include <sstream>

#include "ads/ad_ids.h"
#include "ads/applovin_controller.h"
#include "ads/files_ads_manager.h"
#include "ads/google_mobile_ads_demo_script.h"
#include "ads/on_rewarded_complete.h"
#include "ads/u_analytical.h"
#include "ads/vexo_ads_helper.h"

Settings onlyFilling(unsigned mask, Settings extra) {
  // Mask 0b0100 writes fill "0" for admob, applovin and ironsource and leaves vexo alone. A fill
  // value already in extra wins, because try_emplace does not overwrite.
  for (std::size_t i = 0; i < kNetworks.size(); ++i)
    if (!(mask & (1u << i))) extra.try_emplace("ads." + kNetworks[i] + ".fill", "0");
  return extra;
}

engine::SceneObject& buildAdRig(engine::Scene& scene, bool debugPackage) {
  engine::SceneObject& rig = scene.createObject("AdsManager");
  auto& ids = rig.addComponent<AdIds>();
  ids.AdmobAppId = "app";
  ids.VexoAdId = "game";
  ids.IronSourceAdId = "key";
  auto& analytics = rig.addComponent<UAnalytical>();
  auto& loader = rig.addComponent<AdsLoader>();
  loader.Analyticals = analytics;
  loader.DebugPackage = debugPackage;
  rig.addComponent<GoogleMobileAdsDemoScript>();
  rig.addComponent<ApplovinController>();
  rig.addComponent<VexoAdsHelper>();
  rig.addComponent<FilesAdsManager>();
  rig.addComponent<OnRewardedComplete>();
  return rig;
}

AdWorld::AdWorld(Options options) {
  // The Vexo Ads helper keeps its state in statics; every world starts from scratch.
  VexoAdsHelper::isNative = false;
  VexoAdsHelper::_handleFinished = VexoAdsHelper::_handleSkipped = nullptr;
  VexoAdsHelper::_handleFailed = VexoAdsHelper::_onContinue = nullptr;
  engine::RuntimeConfig config;
  config.platform = options.platform;
  config.settings = std::move(options.settings);
  if (!options.remoteDocument.empty()) {
    const auto file = folder_.path() / "remote.json";
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the runtime starts.
    std::ofstream(file) << options.remoteDocument;
    config.settings["remoteSettings.file"] = file.string();
  }
  world_ = std::make_unique<TestWorld>(std::move(config));
  world_->addScene("Ads", [this, debug = options.debugPackage](engine::Scene& scene) {
    buildAdRig(scene, debug);
    engine::SceneObject& panel = scene.createObject("Panel");
    auto& calling = panel.addComponent<TestCalling>();
    calling.DebugText = panel.createChild("DebugText").addComponent<engine::TextLabel>();
    panel_ = calling;
  });
  world_->start("Ads");
  // Long enough for the Vexo Ads SDK to initialise and every first load to answer.
  world_->runSeconds(1.5);
  startupLines_ = debugLines();
  clearDebug();
}

std::vector<std::string> AdWorld::debugLines() const {
  std::vector<std::string> lines;
  if (!panel_ || !panel_->DebugText) return lines;
  std::istringstream in(panel_->DebugText->text);
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) lines.push_back(line);
  return lines;
}

void AdWorld::clearDebug() {
  if (panel_) panel_->ClearLog();
}

// Counts follow the order of kNetworks: {0, 0, 1, 0} means that Vexo Ads showed one ad and the
// others none.
std::vector<int> AdWorld::shows(const std::string& kind) const {
  std::vector<int> counts;
  for (const auto& network : kNetworks)
    counts.push_back(engine::sim::AdSimulator::get().shows(network, kind));
  return counts;
}
