#pragma once

#include <string_view>

// The AppLovin plugin's event text for an approved reward: "REWARDAPPROVEDINFO|<amount>|..."
// with a finite decimal amount in its second "|" field.
namespace AppLovinRewardText {

inline constexpr std::string_view kRewardApproved = "REWARDAPPROVEDINFO";

// Whether the event text announces an approved reward that names its amount.
bool IsApprovedReward(std::string_view ev);

}  // namespace AppLovinRewardText
