#include "ads/integration_daily_rewards.h"

#include "core/pref_keys.h"
#include "engine/daily_rewards.h"
#include "engine/log.h"
#include "engine/preferences.h"

void IntegrationDailyRewards::onEnabled() {
  subscription_ = engine::DailyRewards::subscribeDaily(
      [self = engine::Ref<IntegrationDailyRewards>(this)](int day) {
        if (self) self->OnClaimPrizeDailyRewards(day);
      });
}

void IntegrationDailyRewards::onDisabled() {
  engine::DailyRewards::unsubscribeDaily(subscription_);
  subscription_ = 0;
}

void IntegrationDailyRewards::OnClaimPrizeDailyRewards(int day) {
  const auto reward = engine::DailyRewards::dailyReward(day);
  engine::Log::info(reward.unit);
  engine::Log::info(std::to_string(reward.reward));
  engine::Preferences::setInt(
      PrefKeys::kMyRewardKey,
      engine::Preferences::getInt(PrefKeys::kMyRewardKey, 0) + reward.reward);
  engine::Preferences::flush();
}
