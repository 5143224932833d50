#pragma once

#include "engine/component.h"

// Hears the timed-rewards package's claims while enabled and keeps the running total of
// claimed amounts.
class IntegrationTimedRewards : public engine::Component {
 public:
  void onEnabled() override;
  void onDisabled() override;
  void OnClaimPrizeTimedRewards(int index);

 private:
  int subscription_ = 0;
};
