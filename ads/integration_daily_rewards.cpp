/*
 * Subscribes to daily claims on enable and unsubscribes on disable; each claim's day is looked up
 * as a reward and passed to RecordClaimedReward.
 */
#include "ads/integration_daily_rewards.h"

#include "ads/claimed_reward.h"
#include "engine/daily_rewards.h"

void IntegrationDailyRewards::onEnabled() {
  subscription_ = engine::DailyRewards::subscribeDaily(
      [self = engine::Ref<IntegrationDailyRewards>(this)](int day) {
        if (self) self->OnClaimPrizeDailyRewards(day);
      });
}

void IntegrationDailyRewards::onDisabled() {
  engine::DailyRewards::unsubscribeDaily(subscription_);
  // Zero is the same value as before the first subscription.
  subscription_ = 0;
}

void IntegrationDailyRewards::OnClaimPrizeDailyRewards(int day) {
  RecordClaimedReward(engine::DailyRewards::dailyReward(day));
}
