#pragma once

#include <functional>
#include <string>

#include "engine/component.h"

// The daily and timed rewards package: its panels, reward tables and claim events.
namespace engine::DailyRewards {

struct Reward {
  std::string unit;
  int reward = 0;
};

using ClaimListener = std::function<void(int)>;

// Daily rewards, by day counted from 1. A claim fires the claim event, then adds the day's
// amount to the package's running total "TotalEarning".
int subscribeDaily(ClaimListener listener);
void unsubscribeDaily(int subscription);
Reward dailyReward(int day);
void claimDaily(int day);
// The panel's start: reports the running total on the console.
void startDailyPanel();

// Timed rewards, by index counted from 0.
int subscribeTimed(ClaimListener listener);
void unsubscribeTimed(int subscription);
Reward timedReward(int index);
void claimTimed(int index);

}  // namespace engine::DailyRewards

namespace engine {

// The package's daily-rewards panel. The scene binds its double-reward button to the game.
class DailyRewardsPanel : public Component {
 public:
  std::function<void()> onDoubleReward;
  void onStart() override;
  void Claim(int day);
  // What the game does with the button is the game's affair; an error it raises is logged and
  // the panel stays usable.
  void DoubleReward();
};

// The package's timed-rewards panel; the scene binds its reload button to the game.
class TimedRewardsPanel : public Component {
 public:
  std::function<void()> onReload;
  void Claim(int index);
  void Reload();
};

}  // namespace engine
