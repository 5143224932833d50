/*
 * Implements the AdMob interface on top of AdSimulator, which supplies the delays, the outcomes
 * and the overlay. A load's answer sets a loaded flag and tells the listeners; showing an
 * interstitial or a rewarded video uses that flag up, so each display needs a new load. Listener
 * state sits in shared objects apart from the ad handles, because answers arrive frames later,
 * when a handle may be gone. Interstitials and banners keep their own state, while the rewarded
 * video has one state per run, held by a service.
 */
#include <utility>

#include "engine/ad_networks.h"
#include "engine/settings.h"
#include "platform/sim/ad_simulator.h"

namespace engine::AdMob {

namespace {
using sim::AdOutcome;
using sim::AdSimulator;
constexpr const char* kNetwork = "admob";

AdEventArgs args(const std::string& what) {
  return {"AdMob " + what};
}

AdFailedToLoad failure(const std::string& kind, const std::string& message) {
  return {message, "AdMob " + kind + " failed to load: " + message};
}

// A listener the game left empty is skipped, so callers needn't test each one.
template <class F, class... Args>
void call(const F& listener, Args&&... a) {
  if (listener) listener(std::forward<Args>(a)...);
}

// The rewarded-video object is the SDK's own, one per run.
struct RewardedState {
  RewardedListeners listeners;
  bool loaded = false;
};

class AdMobSim : public Service {
 public:
  explicit AdMobSim(Runtime&) {}
  std::shared_ptr<RewardedState> rewarded = std::make_shared<RewardedState>();
  bool initialized = false;
};

AdMobSim& admob() {
  return Runtime::current().service<AdMobSim>();
}
}  // namespace

void initialize(const std::string& /*appId*/) {
  admob().initialized = true;
}

// Interstitial.

struct InterstitialAd::State {
  InterstitialListeners listeners;
  bool loaded = false;
};

InterstitialAd::InterstitialAd(const std::string& /*unitId*/) : state_(std::make_shared<State>()) {}
InterstitialAd::~InterstitialAd() = default;

void InterstitialAd::setListeners(InterstitialListeners listeners) {
  state_->listeners = std::move(listeners);
}

void InterstitialAd::load(const AdRequest&) {
  AdSimulator::get().load(
      kNetwork, "interstitial",
      [weak = std::weak_ptr<State>(state_)](bool filled, const std::string& error) {
        auto s = weak.lock();
        if (!s) return;
        if (filled) {
          s->loaded = true;
          call(s->listeners.loaded, args("interstitial loaded"));
        } else {
          call(s->listeners.failedToLoad, failure("interstitial", error));
        }
      });
}

bool InterstitialAd::isLoaded() const {
  sim::throwIfAsked(sim::adProfile(kNetwork, "interstitial"), "AdMob interstitial");
  return state_->loaded;
}

void InterstitialAd::show() {
  // The simulated SDK error comes before any change, so a throwing show leaves the loaded ad in
  // place.
  sim::throwIfAsked(sim::adProfile(kNetwork, "interstitial"), "AdMob interstitial");
  if (!state_->loaded) return;
  state_->loaded = false;
  // A display keeps its ad alive until it closes, even when the game releases it at once.
  auto& simulator = AdSimulator::get();
  // Posted ahead of the show so that opened reaches the game before closed, even when the show
  // time is zero.
  simulator.post([s = state_] { call(s->listeners.opened, args("interstitial opened")); });
  simulator.show(kNetwork, "interstitial", "AdMob interstitial", [s = state_](AdOutcome) {
    call(s->listeners.closed, args("interstitial closed"));
  });
}

// Rewarded video.

RewardBasedVideoAd& RewardBasedVideoAd::Instance() {
  static RewardBasedVideoAd facade;
  return facade;
}

void RewardBasedVideoAd::setListeners(RewardedListeners listeners) {
  admob().rewarded->listeners = std::move(listeners);
}

void RewardBasedVideoAd::load(const AdRequest&, const std::string& /*unitId*/) {
  AdSimulator::get().load(kNetwork, "rewarded",
                          [s = admob().rewarded](bool filled, const std::string& error) {
                            if (filled) {
                              s->loaded = true;
                              call(s->listeners.loaded, args("rewarded video loaded"));
                            } else {
                              call(s->listeners.failedToLoad, failure("rewarded video", error));
                            }
                          });
}

bool RewardBasedVideoAd::isLoaded() const {
  sim::throwIfAsked(sim::adProfile(kNetwork, "rewarded"), "AdMob rewarded video");
  return admob().rewarded->loaded;
}

void RewardBasedVideoAd::show() {
  sim::throwIfAsked(sim::adProfile(kNetwork, "rewarded"), "AdMob rewarded video");
  auto s = admob().rewarded;
  if (!s->loaded) return;
  s->loaded = false;
  auto& simulator = AdSimulator::get();
  simulator.post([s] {
    call(s->listeners.opened, args("rewarded video opened"));
    call(s->listeners.started, args("rewarded video started"));
  });
  // The amount is read when the video starts and travels with the callback.
  const Reward reward{Settings::getFloat("ads.admob.rewardAmount", 10), "coins",
                      "AdMob reward earned"};
  simulator.show(kNetwork, "rewarded", "AdMob rewarded video", [s, reward](AdOutcome outcome) {
    // The reward is reported before the close, so a game that resumes on closed already has it.
    // Skipped and failed videos report just the close.
    if (outcome == AdOutcome::Completed) call(s->listeners.rewarded, reward);
    call(s->listeners.closed, args("rewarded video closed"));
  });
}

// Banner.

struct BannerView::State {
  BannerListeners listeners;
  AdPosition position = AdPosition::Bottom;
  bool loaded = false;
  bool wanted = false;  // shown by the game; appears once loaded
  bool destroyed = false;
  // Every change of a banner ends here, and the strip follows from the flags: loaded, wanted and
  // not destroyed together show it, anything else hides it. The position's number must match the
  // numbering in the simulator's bannerAnchor().
  void refresh() const {
    auto& simulator = AdSimulator::get();
    if (!destroyed && loaded && wanted)
      simulator.showBanner("AdMob banner", static_cast<int>(position));
    else
      simulator.hideBanner();
  }
};

BannerView::BannerView(const std::string& /*unitId*/, AdPosition position)
    : state_(std::make_shared<State>()) {
  state_->position = position;
}
BannerView::~BannerView() = default;

void BannerView::setListeners(BannerListeners listeners) {
  state_->listeners = std::move(listeners);
}

void BannerView::loadAd(const AdRequest&) {
  AdSimulator::get().load(
      kNetwork, "banner",
      [weak = std::weak_ptr<State>(state_)](bool filled, const std::string& error) {
        auto s = weak.lock();
        // An answer that comes after destroy() is dropped, so it can't bring the banner back.
        if (!s || s->destroyed) return;
        if (filled) {
          s->loaded = true;
          // The strip is updated before the listener runs, so a listener that calls hide() has the
          // last word.
          s->refresh();
          call(s->listeners.loaded, args("banner loaded"));
        } else {
          call(s->listeners.failedToLoad, failure("banner", error));
        }
      });
}

void BannerView::setPosition(AdPosition position) {
  state_->position = position;
  // Refreshing an unwanted banner would call hideBanner() and take down a strip that another
  // banner may be using; the new position is simply kept for the next show().
  if (state_->wanted) state_->refresh();
}

void BannerView::show() {
  state_->wanted = true;
  state_->refresh();
}

void BannerView::hide() {
  state_->wanted = false;
  state_->refresh();
}

void BannerView::destroy() {
  // Final for this view: the flag is not cleared again, and a later show() takes the hiding branch
  // of refresh().
  state_->destroyed = true;
  state_->refresh();
}

}  // namespace engine::AdMob
