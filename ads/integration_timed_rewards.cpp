#include "ads/integration_timed_rewards.h"

#include "core/pref_keys.h"
#include "engine/daily_rewards.h"
#include "engine/log.h"
#include "engine/preferences.h"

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
  const auto reward = engine::DailyRewards::timedReward(index);
  engine::Log::info(reward.unit);
  engine::Log::info(std::to_string(reward.reward));
  engine::Preferences::setInt(
      PrefKeys::kMyRewardKey,
      engine::Preferences::getInt(PrefKeys::kMyRewardKey, 0) + reward.reward);
  engine::Preferences::flush();
}
