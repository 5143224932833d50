/*
 * Pays out daily and timed rewards and tells subscribed listeners about each claim. Amounts come
 * from settings, with built-in tables behind them. A daily claim also adds to a total kept in the
 * preferences, while a timed claim only notifies, leaving the payment to its listeners. The panel
 * classes at the end forward their calls to these functions or to hooks set by the game.
 */
#include "engine/daily_rewards.h"

#include <array>
#include <exception>
#include <map>

#include "engine/log.h"
#include "engine/preferences.h"
#include "engine/settings.h"
#include "platform/runtime.h"

namespace engine::DailyRewards {

namespace {
// Indexed from 0, while days count from 1: day 1 pays 10 and day 7 pays 200.
constexpr std::array<int, 7> kDailyAmounts{10, 20, 50, 75, 100, 150, 200};
constexpr std::array<int, 4> kTimedAmounts{10, 25, 50, 100};
constexpr const char* kTotalEarning = "TotalEarning";

class DailyRewardsSim : public Service {
 public:
  explicit DailyRewardsSim(Runtime&) {}
  std::map<int, ClaimListener> daily;
  std::map<int, ClaimListener> timed;
  int nextSubscription = 1;
};

DailyRewardsSim& package() {
  return Runtime::current().service<DailyRewardsSim>();
}

template <std::size_t N>
int tableAmount(const std::array<int, N>& table, int index) {
  // The sign is tested before the cast, which would turn a negative index into a huge one. Day 0
  // or day 8 gives 0.
  return index >= 0 && static_cast<std::size_t>(index) < N ? table[index] : 0;
}

// A listener may unsubscribe while the event runs, so the event walks a copy.
void fire(std::map<int, ClaimListener> listeners, int value) {
  // Runs in order of subscription, as ids grow and the map is sorted by them. A listener removed
  // during the event is still called this once.
  for (auto& [id, listener] : listeners)
    if (listener) listener(value);
}

int subscribe(std::map<int, ClaimListener>& to, ClaimListener listener) {
  // Daily and timed subscriptions draw on one counter, so an id is not reused between them, but it
  // must go back to the matching unsubscribe function.
  const int id = package().nextSubscription++;
  to[id] = std::move(listener);
  return id;
}
}  // namespace

int subscribeDaily(ClaimListener listener) {
  return subscribe(package().daily, std::move(listener));
}

void unsubscribeDaily(int subscription) {
  package().daily.erase(subscription);
}

Reward dailyReward(int day) {
  // The setting is looked up for any day, so it can also give an amount to days beyond the table.
  const int amount = Settings::getInt("dailyRewards.day" + std::to_string(day),
                                      tableAmount(kDailyAmounts, day - 1));
  return {Settings::get("dailyRewards.unit", "coins"), amount};
}

void claimDaily(int day) {
  // Listeners run before the total is raised, so one that reads TotalEarning sees the old value.
  // If a listener throws, the total stays unchanged.
  fire(package().daily, day);
  Preferences::setInt(kTotalEarning, Preferences::getInt(kTotalEarning) + dailyReward(day).reward);
}

void startDailyPanel() {
  Log::info("Start Prize = " + std::to_string(Preferences::getInt(kTotalEarning)));
}

int subscribeTimed(ClaimListener listener) {
  return subscribe(package().timed, std::move(listener));
}

void unsubscribeTimed(int subscription) {
  package().timed.erase(subscription);
}

Reward timedReward(int index) {
  // Unlike days, timed rewards count from 0: index 0 pays 10 and index 3 pays 100.
  const int amount = Settings::getInt("timedRewards.reward" + std::to_string(index),
                                      tableAmount(kTimedAmounts, index));
  return {Settings::get("timedRewards.unit", "coins"), amount};
}

void claimTimed(int index) {
  fire(package().timed, index);
}

}  // namespace engine::DailyRewards

namespace engine {

namespace {
// An unset hook does nothing, and a standard exception from one is logged here instead of reaching
// the panel's caller.
void runHook(const std::function<void()>& hook, const char* what) {
  if (!hook) return;
  try {
    hook();
  } catch (const std::exception& error) {
    Log::error(std::string(what) + " failed: " + error.what());
  }
}
}  // namespace

void DailyRewardsPanel::onStart() {
  DailyRewards::startDailyPanel();
}

void DailyRewardsPanel::Claim(int day) {
  DailyRewards::claimDaily(day);
}

void DailyRewardsPanel::DoubleReward() {
  runHook(onDoubleReward, "Double reward");
}

void TimedRewardsPanel::Claim(int index) {
  DailyRewards::claimTimed(index);
}

void TimedRewardsPanel::Reload() {
  runHook(onReload, "Timed rewards reload");
}

}  // namespace engine
