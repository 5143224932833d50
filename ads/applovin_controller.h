#pragma once

#include <string>

#include "engine/component.h"

// The AppLovin adapter. The plugin speaks to it in event texts; a reward approval with the
// internet reachable pays.
class ApplovinController : public engine::Component {
 public:
  bool IsPreloadingRewardedVideo = false;
  static inline engine::Ref<ApplovinController> instance;

  void onStart() override;

  bool TryShowInterstitial();
  bool TryShowRewardedInterstitial();
  void onAppLovinEventReceived(const std::string& ev);
};
