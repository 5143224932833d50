// The AppLovin plugin's event text, checked for an approved reward that names its amount.
#include "ads/applovin_reward_text.h"
#include "fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = FuzzInput::text(data, size);
  if (AppLovinRewardText::IsApprovedReward(text) &&
      text.find(AppLovinRewardText::kRewardApproved) == std::string_view::npos)
    __builtin_trap();
  return 0;
}
