/*
 * Plays an ad SDK with named placements on top of AdSimulator. initialize finishes after a delay
 * and loads two placements; show spends a ready one, reports the result and loads it again.
 * VexoSim keeps the flags and the map of ready placements for the runtime, and delayed callbacks
 * fetch it anew through vexo instead of holding a reference.
 */
#include <map>
#include <utility>

#include "engine/ad_networks.h"
#include "engine/settings.h"
#include "platform/sim/ad_simulator.h"

namespace engine::VexoAds {

namespace {
using sim::AdOutcome;
using sim::AdSimulator;
constexpr const char* kNetwork = "vexo";
constexpr const char* kDefaultPlacement = "video";

class VexoSim : public Service {
 public:
  explicit VexoSim(Runtime&) {}
  bool initializing = false;
  bool initialized = false;
  bool showing = false;
  std::map<std::string, bool> ready;
};

VexoSim& vexo() {
  return Runtime::current().service<VexoSim>();
}

// The ready map is keyed by the resolved name, so isReady and show both pass through here before
// they touch it.
std::string placementOf(const std::string& placement) {
  return placement.empty() ? kDefaultPlacement : placement;
}

// Only the exact name "rewardedVideo" uses the rewarded profile; other names are treated as
// interstitials.
const char* kindOf(const std::string& placement) {
  return placement == "rewardedVideo" ? "rewarded" : "interstitial";
}

// The SDK keeps every placement it knows filled on its own.
void preload(const std::string& placement) {
  AdSimulator::get().load(kNetwork, kindOf(placement),
                          [placement](bool filled, const std::string&) {
                            // A miss does not take away an earlier fill.
                            vexo().ready[placement] = vexo().ready[placement] || filled;
                          });
}

ShowResult resultOf(AdOutcome outcome) {
  switch (outcome) {
    case AdOutcome::Completed:
      return ShowResult::Finished;
    case AdOutcome::Skipped:
      return ShowResult::Skipped;
    default:
      return ShowResult::Failed;
  }
}
}  // namespace

bool isSupported() {
  return sim::adProfile(kNetwork, "").available;
}

bool isInitialized() {
  return vexo().initialized;
}

bool isShowing() {
  return vexo().showing;
}

void initialize(const std::string& /*gameId*/, bool /*testMode*/) {
  auto& sdk = vexo();
  // The two flags cover the wait and the time after it, so repeated calls cannot schedule a second
  // start. Where ads are unsupported, initialized stays false and isReady answers false.
  if (!isSupported() || sdk.initialized || sdk.initializing) return;
  sdk.initializing = true;
  AdSimulator::get().after(Settings::getFloat("ads.vexo.initSeconds", 0.5f), [] {
    auto& s = vexo();
    s.initializing = false;
    s.initialized = true;
    preload("video");
    preload("rewardedVideo");
  });
}

bool isReady(const std::string& placement) {
  const std::string name = placementOf(placement);
  sim::throwIfAsked(sim::adProfile(kNetwork, kindOf(name)), "Vexo Ads readiness");
  auto& sdk = vexo();
  // Looked up with find because operator[] would add an entry for a placement that was merely
  // asked about.
  auto it = sdk.ready.find(name);
  return sdk.initialized && it != sdk.ready.end() && it->second;
}

void show(const std::string& placement, std::function<void(ShowResult)> onResult) {
  const std::string name = placementOf(placement);
  sim::throwIfAsked(sim::adProfile(kNetwork, kindOf(name)), "Vexo Ads show");
  auto& simulator = AdSimulator::get();
  if (!isReady(name)) {
    // The failure is reported through the simulator's post, the same way events are delivered
    // elsewhere, and not called directly from show.
    simulator.post([onResult] {
      if (onResult) onResult(ShowResult::Failed);
    });
    return;
  }
  auto& sdk = vexo();
  // Spent before showing, so another show of this placement reports Failed until a preload is
  // filled.
  sdk.ready[name] = false;
  sdk.showing = true;
  simulator.show(kNetwork, kindOf(name), "Vexo Ads " + name,
                 [name, onResult = std::move(onResult)](AdOutcome outcome) {
                   // Cleared before the callback, so onResult sees isShowing false, and a show it
                   // starts itself keeps its own flag. The refill comes last.
                   vexo().showing = false;
                   if (onResult) onResult(resultOf(outcome));
                   preload(name);
                 });
}

}  // namespace engine::VexoAds
