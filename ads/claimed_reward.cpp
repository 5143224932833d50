/*
 * Logs a claimed reward, adds its amount to the stored total, where a missing total counts as 0,
 * and flushes the preferences.
 */
#include "ads/claimed_reward.h"

#include <string>

#include "core/pref_keys.h"
#include "engine/log.h"
#include "engine/preferences.h"

void RecordClaimedReward(const engine::DailyRewards::Reward& reward) {
  engine::Log::info(reward.unit);
  engine::Log::info(std::to_string(reward.reward));
  engine::Preferences::setInt(
      PrefKeys::kMyRewardKey,
      engine::Preferences::getInt(PrefKeys::kMyRewardKey, 0) + reward.reward);
  engine::Preferences::flush();
}
