#pragma once

#include "engine/component.h"

// Hears the daily-rewards package's claims while enabled and keeps the running total of
// claimed amounts.
class IntegrationDailyRewards : public engine::Component {
 public:
  void onEnabled() override;
  void onDisabled() override;
  void OnClaimPrizeDailyRewards(int day);

 private:
  int subscription_ = 0;
};
