/*
 * Implements the AppLovin interface on top of AdSimulator, reporting everything to the game as
 * text events through one receiver. Loads set a ready flag in the service, a show clears it, and
 * the stages of an ad go out through send() in the order the game should hear them. Since send()
 * posts to the simulator, a text sent from inside a load or show callback arrives in a later frame
 * than the change it reports.
 */
#include <utility>

#include "engine/ad_networks.h"
#include "engine/settings.h"
#include "platform/sim/ad_simulator.h"

namespace engine::AppLovin {

namespace {
using sim::AdOutcome;
using sim::AdSimulator;
constexpr const char* kNetwork = "applovin";

class AppLovinSim : public Service {
 public:
  explicit AppLovinSim(Runtime&) {}
  std::function<void(const std::string&)> receiver;
  bool interstitialReady = false;
  bool rewardedReady = false;
  bool initialized = false;
};

AppLovinSim& applovin() {
  return Runtime::current().service<AppLovinSim>();
}

// The plugin talks to the game in texts only, handed over on the main thread.
void send(const std::string& event) {
  AdSimulator::get().post([event] {
    // The receiver is looked up on delivery, so a text goes to whichever one is set by then and is
    // dropped if there is none.
    auto& plugin = applovin();
    if (plugin.receiver) plugin.receiver(event);
  });
}

void check(const char* kind, const char* what) {
  sim::throwIfAsked(sim::adProfile(kNetwork, kind), what);
}
}  // namespace

void setSdkKey(const std::string& /*key*/) {}

void initializeSdk() {
  applovin().initialized = true;
}

void setEventReceiver(const std::string& /*objectName*/,
                      std::function<void(const std::string&)> receiver) {
  applovin().receiver = std::move(receiver);
}

void setRewardedVideoUsername(const std::string& /*name*/) {}

void preloadInterstitial(const std::string& /*zone*/) {
  AdSimulator::get().load(kNetwork, "interstitial", [](bool filled, const std::string&) {
    // A failed preload doesn't take away an ad that is already waiting: ready stays true once set,
    // until a show uses it.
    applovin().interstitialReady = applovin().interstitialReady || filled;
    send(filled ? "LOADEDINTER" : "LOADINTERFAILED");
  });
}

bool hasPreloadedInterstitial(const std::string& /*zone*/) {
  check("interstitial", "AppLovin interstitial");
  return applovin().interstitialReady;
}

void showInterstitial(const std::string& /*zone*/) {
  // Raises the simulated error before the flag is touched, so the ad stays ready after a throw.
  check("interstitial", "AppLovin interstitial");
  if (!applovin().interstitialReady) return;
  applovin().interstitialReady = false;
  // Sent before the show starts, so it is queued ahead of HIDDENINTER even with a show time of
  // zero.
  send("DISPLAYEDINTER");
  AdSimulator::get().show(kNetwork, "interstitial", "AppLovin interstitial",
                          [](AdOutcome) { send("HIDDENINTER"); });
}

void loadIncentInterstitial(const std::string& /*zone*/) {
  AdSimulator::get().load(kNetwork, "rewarded", [](bool filled, const std::string&) {
    applovin().rewardedReady = applovin().rewardedReady || filled;
    send(filled ? "LOADEDREWARDED" : "LOADREWARDEDFAILED");
  });
}

bool isIncentInterstitialReady(const std::string& /*zone*/) {
  check("rewarded", "AppLovin rewarded video");
  return applovin().rewardedReady;
}

void showRewardedInterstitial(const std::string& /*zone*/) {
  check("rewarded", "AppLovin rewarded video");
  if (!applovin().rewardedReady) return;
  applovin().rewardedReady = false;
  send("DISPLAYEDREWARDED");
  send("VIDEOBEGAN");
  // The approval text is taken when the video starts and passed on unchanged, so its format must
  // be one the game's receiver can parse.
  const std::string approval =
      Settings::get("ads.applovin.rewardText", "REWARDAPPROVEDINFO|10|coins");
  AdSimulator::get().show(kNetwork, "rewarded", "AppLovin rewarded video",
                          [approval](AdOutcome outcome) {
                            // The result of the video goes out before HIDDENREWARDED, which closes
                            // the sequence in all three cases. A failed video sends no
                            // VIDEOSTOPPED.
                            if (outcome == AdOutcome::Completed) {
                              send("VIDEOSTOPPED");
                              send(approval);
                            } else if (outcome == AdOutcome::Skipped) {
                              send("VIDEOSTOPPED");
                              send("USERCLOSEDEARLY");
                            } else {
                              send("REWARDREJECTED");
                            }
                            send("HIDDENREWARDED");
                          });
}

void showBanner(int x, int y) {
  check("banner", "AppLovin banner");
  // Translates to the simulator's numbering: bottom centre is 1, bottom with another x is 4, the
  // left corner, and any other y is 0, top centre, whatever x says.
  const int position = y == kBottom ? (x == kCenter ? 1 : 4) : 0;
  AdSimulator::get().showBanner("AppLovin banner", position);
  send("DISPLAYEDBANNER");
}

}  // namespace engine::AppLovin
