/*
 * Pays coins for pending flags: each flag equal to 1 adds 100 and returns to 0, so both together
 * pay 200 and a repeated call pays nothing until one is set again.
 */
#include "ads/on_rewarded_complete.h"

#include "core/pref_keys.h"
#include "engine/preferences.h"

using engine::Preferences::getInt;
using engine::Preferences::setInt;

void OnRewardedComplete::onCreated() {
  if (instance) {
    engine::destroy(object());
    return;
  }
  instance = this;
}

void OnRewardedComplete::GiveReward() {
  if (getInt(PrefKeys::kFreeCash, 0) == 1) {
    setInt(PrefKeys::kFreeCash, 0);
    setInt(PrefKeys::kCoins, getInt(PrefKeys::kCoins) + kCoinsPerReward);
  }
  if (getInt(PrefKeys::kDoubleDailyReward, 0) == 1) {
    setInt(PrefKeys::kCoins, getInt(PrefKeys::kCoins) + kCoinsPerReward);
    setInt(PrefKeys::kDoubleDailyReward, 0);
  }
}
