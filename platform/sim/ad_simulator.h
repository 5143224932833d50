#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <random>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/ref.h"
#include "engine/scene_object.h"
#include "platform/runtime.h"
#include "platform/sim/ad_cover.h"

namespace engine::sim {

enum class AdOutcome { Completed, Skipped, Failed };

// How one network behaves for one kind of ad ("interstitial", "rewarded", "banner",
// "native"), from the settings "ads.<network>.<kind>.<what>", falling back to
// "ads.<network>.<what>" and then to a network that always fills.
struct AdProfile {
  bool available = true;  // false off the phone: every load fails
  float fill = 1;         // chance that a load finds an ad
  float latency = 0.5f;   // seconds of real time from a load request to its answer
  std::string error = "No fill";
  float showSeconds = 3;
  // When the player may close it early (a rewarded video closed early pays nothing).
  float skipSeconds = 2;
  AdOutcome outcome = AdOutcome::Completed;
  bool throws = false;  // the SDK raises an error on every show and readiness question
};
// Read once per run and kept: settings do not change while the game runs.
const AdProfile& adProfile(std::string_view network, std::string_view kind);
// Raises the SDK error a throwing profile asks for.
void throwIfAsked(const AdProfile& profile, std::string_view what);

// The machinery shared by the four ad network stand-ins: timed answers to loads, the overlay of
// a shown ad and the banner strip, and the hand-over of every SDK event to the main thread.
class AdSimulator : public Service {
 public:
  explicit AdSimulator(Runtime& runtime);
  ~AdSimulator() override;
  static AdSimulator& get();

  // Hands an SDK event to the main thread; it runs at the start of a later frame. Safe from
  // any thread.
  void post(std::function<void()> event);
  // Runs an SDK event once `seconds` of real time have passed.
  void after(double seconds, std::function<void()> event);
  bool roll(float chance);
  const AdProfile& profile(std::string_view network, std::string_view kind);

  // Starts a load; after the profile's latency `answered(filled, error)` runs on the main thread.
  void load(std::string_view network, std::string_view kind,
            std::function<void(bool filled, const std::string& error)> answered);
  // Covers the game with a full-screen ad; `finished` runs when it closes, by itself after the
  // profile's show time or at the player's close once the skip time has passed.
  void show(std::string_view network, std::string_view kind, const std::string& title,
            std::function<void(AdOutcome)> finished);
  bool covering() const { return !shown_.empty(); }
  // The player's close button on the ad on top; nothing before its skip time.
  void closeShownAd();

  void showBanner(const std::string& title, int position);
  void hideBanner();
  bool bannerVisible() const { return bannerVisible_; }
  int bannerPosition() const { return bannerPosition_; }

  // True while events reported from the networks' own thread have not reached the main
  // thread's queue yet.
  bool reportsInFlight();

  // What has been asked of each network and kind, for tests.
  int loads(std::string_view network, std::string_view kind) const;
  int shows(std::string_view network, std::string_view kind) const;

  void beginFrame() override;

 private:
  struct Timed {
    double due;
    std::uint64_t order;
    std::function<void()> event;
  };
  void deliverDue();
  void handOver(std::function<void()> event);
  void runWorker();
  struct ShownAd {
    std::uint64_t id;
    bool rewarded;
    double shownAt;
    AdProfile profile;
    std::function<void(AdOutcome)> finished;
  };
  void finishShownAd(std::uint64_t id, bool early);
  void refreshOverlay();
  AdCover& overlay();

  Runtime& runtime_;
  std::mt19937_64 random_;
  std::vector<Timed> timed_;
  std::uint64_t order_ = 0;
  struct KnownProfile {
    std::string network;
    std::string kind;
    AdProfile profile;
  };
  std::deque<KnownProfile> profiles_;  // stable addresses: callers keep references
  std::map<std::string, int, std::less<>> loads_;
  std::map<std::string, int, std::less<>> shows_;
  std::vector<ShownAd> shown_;
  std::uint64_t nextAd_ = 0;
  bool bannerVisible_ = false;
  int bannerPosition_ = 1;
  Ref<SceneObject> overlayRoot_;
  std::unique_ptr<AdCover> overlay_;

  std::mutex mutex_;
  std::vector<std::function<void()>> posted_;
  // When "ads.callbackThread" is 1 the networks report from a thread of their own, as phone
  // SDKs do; the events still reach the game on the main thread.
  bool reportFromThread_ = false;
  std::deque<std::function<void()>> outbox_;
  std::condition_variable outboxReady_;
  bool stopping_ = false;
  std::thread worker_;
};

}  // namespace engine::sim
