#pragma once

#include "engine/component.h"

// Pays what the rewarded placements left pending once any network reports a watched video.
class OnRewardedComplete : public engine::Component {
 public:
  static inline engine::Ref<OnRewardedComplete> instance;
  static constexpr int kCoinsPerReward = 100;

  void onCreated() override;
  void GiveReward();
};
