/*
 * Plays the part of the ad networks' SDKs by turning requests into events that arrive in later
 * frames. A load or a show puts an event in timed_; beginFrame() moves the due ones through
 * handOver() into posted_, either directly or by way of the worker thread, and then runs them on
 * the main thread. Shown ads form a stack whose last entry is drawn by the overlay and can be
 * closed by the player. The mutex guards posted_, outbox_ and stopping_; the timers, ads, counters
 * and profiles have no lock and belong to the main thread.
 */
#include "platform/sim/ad_simulator.h"

#include <algorithm>
#include <stdexcept>

#include "engine/log.h"
#include "engine/settings.h"
#include "engine/ui.h"

namespace engine::sim {

namespace {
// Gives "ads.admob.banner.fill" for a named kind and "ads.admob.fill" for an empty one, which is
// how setting() reaches the network-wide value.
std::string key(std::string_view network, std::string_view kind, std::string_view what) {
  std::string k = "ads.";
  k.append(network).append(".");
  if (!kind.empty()) k.append(kind).append(".");
  return k.append(what);
}

// The kind's own setting first, then the network's, then the built-in value.
std::string setting(std::string_view network, std::string_view kind, std::string_view what,
                    const std::string& fallback) {
  return Settings::get(key(network, kind, what), Settings::get(key(network, "", what), fallback));
}

float number(std::string_view network, std::string_view kind, std::string_view what,
             float fallback) {
  // Empty text means unset here. Text that does not start with a number, or one too large for a
  // float, makes std::stof throw and also ends in the fallback.
  const std::string text = setting(network, kind, what, "");
  try {
    return text.empty() ? fallback : std::stof(text);
  } catch (const std::exception&) {
    return fallback;
  }
}

// Unknown text counts as completed, so a misspelt setting behaves like the default.
AdOutcome outcomeOf(const std::string& text) {
  if (text == "skipped") return AdOutcome::Skipped;
  if (text == "failed") return AdOutcome::Failed;
  return AdOutcome::Completed;
}

// Anchors count from the bottom left, so y 1 is the top edge. Position 1, bottom centre, shares
// the default branch with numbers outside the list.
Vec2 bannerAnchor(int position) {
  switch (position) {
    case 0:
      return {0.5f, 1};
    case 2:
      return {0, 1};
    case 3:
      return {1, 1};
    case 4:
      return {0, 0};
    case 5:
      return {1, 0};
    case 6:
      return {0.5f, 0.5f};
    default:
      return {0.5f, 0};
  }
}

std::string counterKey(std::string_view network, std::string_view kind) {
  return std::string(network) + "." + std::string(kind);
}

AdProfile readProfile(std::string_view network, std::string_view kind) {
  AdProfile p;
  const bool onPhone = Runtime::current().config().platform == Platform::Android;
  p.available = setting(network, kind, "enabled", onPhone ? "1" : "0") == "1";
  p.fill = std::clamp(number(network, kind, "fill", 1.0f), 0.0f, 1.0f);
  p.latency = std::max(0.0f, number(network, kind, "latency", 0.5f));
  p.error = setting(network, kind, "error", "No fill");
  p.showSeconds = std::max(0.0f, number(network, kind, "showSeconds", 3.0f));
  // An ad can't ask for a skip time beyond its own end: with showSeconds 1 and the default
  // skipSeconds 2, the skip time becomes 1.
  p.skipSeconds = std::clamp(number(network, kind, "skipSeconds", 2.0f), 0.0f, p.showSeconds);
  p.outcome = outcomeOf(setting(network, kind, "outcome", "completed"));
  p.throws = setting(network, kind, "throws", "0") == "1";
  return p;
}
}  // namespace

const AdProfile& adProfile(std::string_view network, std::string_view kind) {
  return AdSimulator::get().profile(network, kind);
}

void throwIfAsked(const AdProfile& profile, std::string_view what) {
  if (profile.throws) throw std::runtime_error("simulated SDK failure in " + std::string(what));
}

// The generator is seeded from the run's own seed, so the same seed and the same order of loads
// give the same fills. The worker starts in the body, once the members it uses are built and
// reportFromThread_ is set.
AdSimulator::AdSimulator(Runtime& runtime)
    : runtime_(runtime), random_(runtime.config().seed ^ 0xad5eed) {
  reportFromThread_ = Settings::get("ads.callbackThread") == "1";
  if (reportFromThread_) worker_ = std::thread([this] { runWorker(); });
}

AdSimulator::~AdSimulator() {
  if (worker_.joinable()) {
    {
      // Setting the flag under the lock keeps the worker from missing it between testing its
      // condition and going to sleep. The join must finish before the mutex and the condition
      // variable are destroyed.
      std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    outboxReady_.notify_all();
    worker_.join();
  }
}

AdSimulator& AdSimulator::get() {
  return Runtime::current().service<AdSimulator>();
}

void AdSimulator::post(std::function<void()> event) {
  handOver(std::move(event));
}

// timed_ is not locked, so call this from the main thread; post() is the one for other threads.
// The growing order_ keeps events with equal due times in the order they were asked for.
void AdSimulator::after(double seconds, std::function<void()> event) {
  timed_.push_back({runtime_.clock().realTime + seconds, order_++, std::move(event)});
}

// Certain answers at 1 and 0 draw no random number, so such loads don't shift the results of later
// ones.
bool AdSimulator::roll(float chance) {
  if (chance >= 1.0f) return true;
  if (chance <= 0.0f) return false;
  return std::uniform_real_distribution<float>(0.0f, 1.0f)(random_) < chance;
}

void AdSimulator::load(std::string_view network, std::string_view kind,
                       std::function<void(bool, const std::string&)> answered) {
  ++loads_[counterKey(network, kind)];
  const AdProfile& profile = this->profile(network, kind);
  // The result is settled at the request, and only the answer waits for the latency. The load is
  // counted even when it is going to fail.
  const bool filled = profile.available && roll(profile.fill);
  const std::string error =
      profile.available ? profile.error : "Ads are not available on this platform";
  after(profile.latency, [answered = std::move(answered), filled, error] {
    answered(filled, filled ? std::string() : error);
  });
}

void AdSimulator::show(std::string_view network, std::string_view kind, const std::string& title,
                       std::function<void(AdOutcome)> finished) {
  ++shows_[counterKey(network, kind)];
  // The timer and the close button refer to the ad by id, because its place in shown_ can change
  // while other ads open and close.
  const std::uint64_t id = nextAd_++;
  shown_.push_back({id, kind == "rewarded", runtime_.clock().realTime, profile(network, kind),
                    std::move(finished)});
  refreshOverlay();
  Log::info("Simulated ad on screen: " + title);
  after(shown_.back().profile.showSeconds, [this, id] { finishShownAd(id, false); });
}

void AdSimulator::closeShownAd() {
  if (shown_.empty()) return;
  const ShownAd& top = shown_.back();
  // The tiny allowance absorbs rounding in the clock, so a close at exactly the skip time is
  // accepted. With skipSeconds 2, a press at 1.9 seconds does nothing.
  if (runtime_.clock().realTime - top.shownAt + 1e-9 < top.profile.skipSeconds) return;
  // Like every SDK event, the close reaches the game at the start of a frame.
  post([this, id = top.id] { finishShownAd(id, true); });
}

// Both the timer and the player's close end here, and whichever comes second finds no such id and
// returns. That also covers two presses of the button before the next frame.
void AdSimulator::finishShownAd(std::uint64_t id, bool early) {
  auto it =
      std::find_if(shown_.begin(), shown_.end(), [id](const ShownAd& a) { return a.id == id; });
  if (it == shown_.end()) return;  // closed already
  // The ad leaves the stack before its callback runs, so the callback may show another ad without
  // disturbing the entry in use.
  ShownAd ad = std::move(*it);
  shown_.erase(it);
  refreshOverlay();
  // Only a completed rewarded ad changes to skipped when closed early. An interstitial closed
  // early still reports its configured outcome, and a failed one stays failed.
  const bool forfeited = early && ad.rewarded && ad.profile.outcome == AdOutcome::Completed;
  ad.finished(forfeited ? AdOutcome::Skipped : ad.profile.outcome);
}

// There is a single strip for all networks, so the latest call sets its position and hideBanner()
// removes it whoever showed it.
void AdSimulator::showBanner(const std::string& title, int position) {
  bannerVisible_ = true;
  bannerPosition_ = position;
  Log::info("Simulated banner on screen: " + title);
  refreshOverlay();
}

void AdSimulator::hideBanner() {
  bannerVisible_ = false;
  refreshOverlay();
}

// The settings are read at the first request for a pair and kept, so a later change to them has no
// effect on that pair.
const AdProfile& AdSimulator::profile(std::string_view network, std::string_view kind) {
  for (const auto& known : profiles_)
    if (known.network == network && known.kind == kind) return known.profile;
  profiles_.push_back({std::string(network), std::string(kind), readProfile(network, kind)});
  return profiles_.back().profile;
}

int AdSimulator::loads(std::string_view network, std::string_view kind) const {
  auto it = loads_.find(counterKey(network, kind));
  return it == loads_.end() ? 0 : it->second;
}

int AdSimulator::shows(std::string_view network, std::string_view kind) const {
  auto it = shows_.find(counterKey(network, kind));
  return it == shows_.end() ? 0 : it->second;
}

// Covers just the worker's outbox: false doesn't mean idle, as events may still wait in timed_ or
// posted_. Without the worker it stays false.
bool AdSimulator::reportsInFlight() {
  std::lock_guard lock(mutex_);
  return !outbox_.empty();
}

// Due events are handed over before posted_ is emptied, so without the worker they run in this
// same frame; with it they may arrive a frame or more later.
void AdSimulator::beginFrame() {
  if (!shown_.empty()) refreshOverlay();
  deliverDue();
  std::vector<std::function<void()>> ready;
  {
    std::lock_guard lock(mutex_);
    // Swapping the list out lets events run without the lock, so they can call post() themselves.
    // What they post lands in the fresh list and waits for the next frame.
    ready.swap(posted_);
  }
  for (auto& event : ready) {
    try {
      event();
    } catch (const std::exception& error) {
      Log::error(std::string("Ad network listener failed: ") + error.what());
    }
  }
}

void AdSimulator::deliverDue() {
  const double now = runtime_.clock().realTime + 1e-9;
  auto firstLater = std::stable_partition(timed_.begin(), timed_.end(),
                                          [now](const Timed& t) { return t.due <= now; });
  std::vector<Timed> due(std::make_move_iterator(timed_.begin()),
                         std::make_move_iterator(firstLater));
  timed_.erase(timed_.begin(), firstLater);
  // A long frame can make several events due at once. One due at 4.5 goes before one due at 5.0,
  // and two due at 5.0 go in the order they were added.
  std::sort(due.begin(), due.end(), [](const Timed& a, const Timed& b) {
    return a.due != b.due ? a.due < b.due : a.order < b.order;
  });
  for (auto& t : due) handOver(std::move(t.event));
}

void AdSimulator::handOver(std::function<void()> event) {
  std::lock_guard lock(mutex_);
  if (reportFromThread_) {
    outbox_.push_back(std::move(event));
    outboxReady_.notify_one();
  } else {
    posted_.push_back(std::move(event));
  }
}

void AdSimulator::runWorker() {
  std::unique_lock lock(mutex_);
  while (true) {
    // The wait releases the lock while sleeping. Events move one by one from the front, which
    // keeps their order; those still in the outbox at shutdown are dropped.
    outboxReady_.wait(lock, [this] { return stopping_ || !outbox_.empty(); });
    if (stopping_) return;
    posted_.push_back(std::move(outbox_.front()));
    outbox_.pop_front();
  }
}

AdCover& AdSimulator::overlay() {
  // The cover is built at first use, and again if its root object no longer exists.
  if (overlay_ && overlayRoot_) return *overlay_;
  SceneObject& root = runtime_.keptScene().createObject("SimulatedAds");
  root.addComponent<Canvas>().sortOrder = 1000;
  auto& area = root.addComponent<UiRect>();
  area.anchorMin = {0, 0};
  area.anchorMax = {1, 1};
  area.size = {0, 0};
  overlayRoot_ = root;
  overlay_ = std::make_unique<AdCover>(root, [this] { closeShownAd(); });
  return *overlay_;
}

void AdSimulator::refreshOverlay() {
  AdCover& cover = overlay();
  if (shown_.empty()) {
    cover.show(nullptr);
  } else {
    const ShownAd& top = shown_.back();
    // The times are worked out afresh on each call, and beginFrame() calls this while an ad is up,
    // so the countdown moves. After 2.5 seconds of a 3 second ad with skip time 2, secondsToSkip
    // is -0.5 and secondsToEnd is 0.5.
    const auto shownFor = static_cast<float>(runtime_.clock().realTime - top.shownAt);
    AdOnScreen ad;
    ad.rewarded = top.rewarded;
    ad.secondsShown = shownFor;
    ad.secondsToSkip = top.profile.skipSeconds - shownFor;
    ad.secondsToEnd = top.profile.showSeconds - shownFor;
    ad.pays = Settings::get("ads.rewardedPays");
    cover.show(&ad);
  }
  cover.showBanner(bannerVisible_, bannerAnchor(bannerPosition_));
}

}  // namespace engine::sim
