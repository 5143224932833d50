#pragma once

#include <string>

#include "engine/component.h"

// The ad unit and app identifiers every adapter and the native billboard read; the first copy
// stays, later ones remove themselves.
class AdIds : public engine::Component {
 public:
  static inline engine::Ref<AdIds> _instance;

  std::string AdmobAppId;
  std::string AdmobBannerId;
  std::string AdmobInterstitialId;
  std::string AdmobRewardedVideoId;
  std::string AdmobNativeId;
  std::string VexoAdId;
  std::string IronSourceAdId;
  std::string FacebookInterstitialAdID;
  std::string FacebookRewardedAdID;

  void onCreated() override;
};
