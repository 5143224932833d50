/*
 * Plays the ironSource ad SDK on top of AdSimulator: loads and shows are handed to the simulator,
 * and their outcomes come back to the game through one table of listeners. IronSourceSim is the
 * per-runtime service holding that table and the readiness flags, which the namespace functions
 * read and change. Rewarded video refills itself once init has started it, while an interstitial
 * has to be asked for with loadInterstitial before each show. A show uses up the ready flag first,
 * then posts its events.
 */
#include <utility>

#include "engine/ad_networks.h"
#include "engine/log.h"
#include "engine/settings.h"
#include "platform/sim/ad_simulator.h"

namespace engine::IronSource {

namespace {
using sim::AdOutcome;
using sim::AdSimulator;
constexpr const char* kNetwork = "ironsource";
constexpr int kNoFillCode = 509;
constexpr int kShowFailCode = 520;

class IronSourceSim : public Service {
 public:
  explicit IronSourceSim(Runtime&) {}
  Events events;
  bool rewardedStarted = false;
  bool rewardedAvailable = false;
  bool interstitialReady = false;
  bool paused = false;
};

IronSourceSim& sdk() {
  return Runtime::current().service<IronSourceSim>();
}

// Listeners are looked up when the event is delivered, so a later subscription still hears it.
template <class Member, class... Args>
void emit(Member member, Args... a) {
  // The member pointer and arguments are captured by value, because locals of the caller, such as
  // the placement in finishRewarded, may be gone when the closure runs.
  AdSimulator::get().post([member, a...] {
    const auto& listener = sdk().events.*member;
    if (listener) listener(a...);
  });
}

void setAvailable(bool available) {
  auto& s = sdk();
  // Only a change is announced, so setting the flag to the value it already has emits nothing.
  if (s.rewardedAvailable == available) return;
  s.rewardedAvailable = available;
  emit(&Events::rewardedVideoAvailabilityChanged, available);
}

// The SDK keeps its rewarded video filled by itself, retrying a while after a miss.
void fetchRewarded() {
  AdSimulator::get().load(kNetwork, "rewarded", [](bool filled, const std::string&) {
    if (filled) {
      setAvailable(true);
      return;
    }
    // A miss schedules another fetch, by default 5 seconds later, and this repeats until one is
    // filled. After a fill the next fetch comes from finishRewarded.
    AdSimulator::get().after(Settings::getFloat("ads.ironsource.retrySeconds", 5.0f),
                             [] { fetchRewarded(); });
  });
}

void check(const char* kind, const char* what) {
  sim::throwIfAsked(sim::adProfile(kNetwork, kind), what);
}

// Completed posts ended, rewarded and closed, in that order; Failed posts show failed and closed.
// A skipped video reaches only closed, so it earns no reward. The refill follows for each outcome,
// since showRewardedVideo has cleared the availability.
void finishRewarded(AdOutcome outcome) {
  if (outcome == AdOutcome::Completed) {
    emit(&Events::rewardedVideoAdEnded);
    const Placement placement{"DefaultRewardedVideo", "coins",
                              Settings::getInt("ads.ironsource.rewardAmount", 10)};
    emit(&Events::rewardedVideoAdRewarded, placement);
  } else if (outcome == AdOutcome::Failed) {
    emit(&Events::rewardedVideoAdShowFailed, Error{kShowFailCode, "Video ended with an error"});
  }
  emit(&Events::rewardedVideoAdClosed);
  fetchRewarded();
}
}  // namespace

std::string Error::text() const {
  return "code: " + std::to_string(code) + ", description: " + description;
}

std::string Placement::text() const {
  return "placement name: " + name + ", reward name: " + rewardName +
         ", reward amount: " + std::to_string(rewardAmount);
}

void init(const std::string& /*appKey*/, AdUnit unit) {
  auto& s = sdk();
  // The flag keeps a repeated init from starting a second fetch loop beside the first.
  if (unit == AdUnit::RewardedVideo && !s.rewardedStarted) {
    s.rewardedStarted = true;
    fetchRewarded();
  }
}

void setEvents(Events events) {
  sdk().events = std::move(events);
}

void validateIntegration() {
  Log::info("IronSource integration check: stand-in SDK, adapters verified");
}

void onApplicationPause(bool paused) {
  sdk().paused = paused;
}

void loadInterstitial() {
  AdSimulator::get().load(kNetwork, "interstitial", [](bool filled, const std::string& error) {
    if (filled) {
      // Set before the event is posted, so that a listener can show the ad straight away.
      sdk().interstitialReady = true;
      emit(&Events::interstitialAdReady);
    } else {
      emit(&Events::interstitialAdLoadFailed, Error{kNoFillCode, error});
    }
  });
}

bool isInterstitialReady() {
  check("interstitial", "ironSource interstitial");
  return sdk().interstitialReady;
}

void showInterstitial() {
  // Runs before any flag changes, so if it throws, a loaded ad is still marked ready.
  check("interstitial", "ironSource interstitial");
  auto& s = sdk();
  if (!s.interstitialReady) {
    emit(&Events::interstitialAdShowFailed, Error{kShowFailCode, "No interstitial to show"});
    return;
  }
  // The ad is spent before it is shown: another call gets the show-failed event until a new load
  // has been filled.
  s.interstitialReady = false;
  emit(&Events::interstitialAdOpened);
  emit(&Events::interstitialAdShowSucceeded);
  AdSimulator::get().show(kNetwork, "interstitial", "ironSource interstitial",
                          [](AdOutcome) { emit(&Events::interstitialAdClosed); });
}

bool isRewardedVideoAvailable() {
  check("rewarded", "ironSource rewarded video");
  return sdk().rewardedAvailable;
}

void showRewardedVideo() {
  check("rewarded", "ironSource rewarded video");
  if (!sdk().rewardedAvailable) {
    emit(&Events::rewardedVideoAdShowFailed, Error{kShowFailCode, "No rewarded video to show"});
    return;
  }
  // The loss of availability is posted ahead of the opened event, and the flag stays false until a
  // fetch begun by finishRewarded is filled.
  setAvailable(false);
  emit(&Events::rewardedVideoAdOpened);
  emit(&Events::rewardedVideoAdStarted);
  AdSimulator::get().show(kNetwork, "rewarded", "ironSource rewarded video", finishRewarded);
}

}  // namespace engine::IronSource
