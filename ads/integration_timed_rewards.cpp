/*
 * Subscribes to timed claims on enable and unsubscribes on disable; the claimed index is looked up
 * as a timed reward and recorded in the same total as daily ones.
 */
#include "ads/integration_timed_rewards.h"

#include "ads/claimed_reward.h"
#include "engine/daily_rewards.h"

void IntegrationTimedRewards::onEnabled() {
  subscription_ = engine::DailyRewards::subscribeTimed(
      [self = engine::Ref<IntegrationTimedRewards>(this)](int index) {
        if (self) self->OnClaimPrizeTimedRewards(index);
      });
}

void IntegrationTimedRewards::onDisabled() {
  engine::DailyRewards::unsubscribeTimed(subscription_);
  subscription_ = 0;
}

void IntegrationTimedRewards::OnClaimPrizeTimedRewards(int index) {
  RecordClaimedReward(engine::DailyRewards::timedReward(index));
}
